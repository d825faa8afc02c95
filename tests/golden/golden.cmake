# SPDX-License-Identifier: GPL-3.0-or-later
# The texts the tests expect, each written once as a file of this folder: the
# C++ tests and fuzz targets get them compiled in (golden_texts.h, read through
# golden.h), the page's tests read them with golden.mjs and the Windows
# program's test with the shell. A file golden_text.cmake refuses stops the
# configuration, naming it.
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
include(${CMAKE_CURRENT_LIST_DIR}/golden_text.cmake)
set(golden_files closing_block initial_formula reset after_reset overflow_multiplier_2 overflow_multiplier_5)
set(golden_dir ${PROJECT_BINARY_DIR}/tests/generated)
set(golden_entries)
foreach(name IN LISTS golden_files)
  set(file ${CMAKE_CURRENT_LIST_DIR}/${name}.txt)
  masse_read_golden(${file} text refusal)
  if(refusal)
    message(FATAL_ERROR "tests/golden/${name}.txt ${refusal}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  string(APPEND golden_entries
    "inline constexpr GoldenFile ${name}{\"tests/golden/${name}.txt\", R\"golden(${text})golden\"};\n")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/golden_texts.h.in ${golden_dir}/golden_texts.h @ONLY)
include_directories(${golden_dir})
