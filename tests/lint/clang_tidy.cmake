# SPDX-License-Identifier: GPL-3.0-or-later
# clang-tidy on each unit of the targets made while CMAKE_CXX_CLANG_TIDY is
# set, as it compiles: a finding fails that unit's build, shown as
# FILE:LINE:COLUMN: what [check], and ninja's own dependency tracking checks
# again exactly the units whose source or headers changed. The project's
# headers are checked with the units that include them; generated ones are not.
# Each clang-tidy version checks differently: the one clang-version names.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/clang-version masse_clang_version)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/clang-version)
find_program(MASSE_CLANG_TIDY clang-tidy-${masse_clang_version} NO_CACHE)
if(NOT MASSE_CLANG_TIDY)
  message(FATAL_ERROR "clang-tidy-${masse_clang_version} is missing: it comes with Debian's package "
                      "clang-tidy-${masse_clang_version} (scripts/install-deps release installs it)")
endif()
# clang-tidy takes the configuration nearest to each unit; without the
# project's, it would check with its defaults.
if(NOT EXISTS ${CMAKE_SOURCE_DIR}/.clang-tidy)
  message(FATAL_ERROR "${CMAKE_SOURCE_DIR}/.clang-tidy is missing")
endif()
# The source folder's path as a pattern matching itself alone.
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" masse_source_pattern "${CMAKE_SOURCE_DIR}")
set(CMAKE_CXX_CLANG_TIDY ${MASSE_CLANG_TIDY} --quiet --warnings-as-errors=*
    "--header-filter=^${masse_source_pattern}/(calc|design|ui)/")
