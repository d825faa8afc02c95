# SPDX-License-Identifier: GPL-3.0-or-later
# What makes a file of this folder a text the tests may read, said once for
# every reader: the C++ tests' (golden.h), the page's (golden.mjs) and the
# Windows program's (drive_program.sh) read the files this has accepted when
# the tests were configured. A file that is missing, empty or whose last line
# has lost its line break would pass for a shorter log; a file holding
# )golden" would end the C++ literal it goes into early.

# Sets TEXT_VARIABLE to the file's text and REFUSAL_VARIABLE to why it is
# refused, or to nothing.
function(masse_read_golden file text_variable refusal_variable)
  set(refusal)
  set(text)
  if(NOT EXISTS ${file})
    set(refusal "is missing")
  else()
    file(READ ${file} text)
    if(NOT text MATCHES "\n$")
      set(refusal "is empty or its last line has lost its line break")
    else()
      string(FIND "${text}" ")golden\"" delimiter)
      if(NOT delimiter EQUAL -1)
        set(refusal "holds )golden\", which ends the C++ literal it goes into")
      endif()
    endif()
  endif()
  set(${text_variable} "${text}" PARENT_SCOPE)
  set(${refusal_variable} "${refusal}" PARENT_SCOPE)
endfunction()
