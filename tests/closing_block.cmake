# SPDX-License-Identifier: GPL-3.0-or-later
# The block that ends every run's log, as the C++ tests and fuzz targets read
# it (closing_block.h); the page's and the Windows program's tests read
# closing_block.txt itself.
set(closing_block_dir ${PROJECT_BINARY_DIR}/tests/generated)
file(READ ${CMAKE_CURRENT_LIST_DIR}/closing_block.txt closing_block_text)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/closing_block.txt)
configure_file(${CMAKE_CURRENT_LIST_DIR}/closing_block_text.h.in ${closing_block_dir}/closing_block_text.h @ONLY)
include_directories(${closing_block_dir})
