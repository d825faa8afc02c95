# SPDX-License-Identifier: GPL-3.0-or-later
# golden_text.cmake on a file made for each case, in FOLDER: the texts every
# reader may trust are accepted whole, the others refused with their reason.
# Usage: cmake -DFOLDER=DIR -P golden_text_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/golden_text.cmake)
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})

# CONTENT is written as the case's file, unless the case is a missing file.
function(expect name content refusal_expected)
  set(file ${FOLDER}/${name}.txt)
  if(NOT name STREQUAL "missing")
    file(WRITE ${file} "${content}")
  endif()
  masse_read_golden(${file} text refusal)
  if(NOT refusal STREQUAL refusal_expected)
    message(SEND_ERROR "${name}: refused as \"${refusal}\", expected \"${refusal_expected}\"")
  elseif(NOT refusal AND NOT text STREQUAL content)
    message(SEND_ERROR "${name}: read as \"${text}\"")
  else()
    message(STATUS "${name}: as expected")
  endif()
endfunction()

expect(two_lines "a\nb\n" "")
expect(blanks_kept " a \n\n b\n" "")
expect(one_empty_line "\n" "")
expect(last_line_break_lost "a\nb" "is empty or its last line has lost its line break")
expect(no_line_break "a" "is empty or its last line has lost its line break")
expect(empty "" "is empty or its last line has lost its line break")
expect(missing "" "is missing")
expect(literal_end "a )golden\" b\n" "holds )golden\", which ends the C++ literal it goes into")
