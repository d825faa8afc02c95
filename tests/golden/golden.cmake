# SPDX-License-Identifier: GPL-3.0-or-later
# The texts the tests expect, each written once as a file of this folder: the
# C++ tests and fuzz targets get them compiled in (golden_texts.h, read through
# golden.h), the page's tests read them with golden.mjs and the Windows
# program's test with the shell. A file that is missing, empty or whose last
# line has lost its line break stops the configuration, naming it, rather than
# being read as a shorter log.
# Each holds lines of the log as shown, numbers written with "." (a test puts
# its own separator):
#   closing_block           the five lines that end every run's, {result}
#                           standing for the result field's text
#   initial_formula         VALIDER on the window's first formula, Cu S O4 (H2 O)5
#   reset                   "commencer un calcul"
#   after_reset             VALIDER on the formula the reset leaves
#   overflow_multiplier_2   VALIDER on the first formula with 2147483647 H and
#   overflow_multiplier_5   the multiplier 2, or 5 as it is: the H slot fails
#                           ("attention erreur") and the run goes on
set(golden_files closing_block initial_formula reset after_reset overflow_multiplier_2 overflow_multiplier_5)
set(golden_dir ${PROJECT_BINARY_DIR}/tests/generated)
set(golden_entries)
foreach(name IN LISTS golden_files)
  set(file ${CMAKE_CURRENT_LIST_DIR}/${name}.txt)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "tests/golden/${name}.txt is missing")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} text)
  if(NOT text MATCHES "\n$")
    message(FATAL_ERROR "tests/golden/${name}.txt is empty or its last line has lost its line break")
  endif()
  # Each text goes into a raw string literal, which this would end early.
  string(FIND "${text}" ")golden\"" delimiter)
  if(NOT delimiter EQUAL -1)
    message(FATAL_ERROR "tests/golden/${name}.txt holds )golden\", which ends the C++ literal it goes into")
  endif()
  string(APPEND golden_entries
    "inline constexpr GoldenFile ${name}{\"tests/golden/${name}.txt\", R\"golden(${text})golden\"};\n")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/golden_texts.h.in ${golden_dir}/golden_texts.h @ONLY)
include_directories(${golden_dir})
