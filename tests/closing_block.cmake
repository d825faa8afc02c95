# SPDX-License-Identifier: GPL-3.0-or-later
# The texts the tests expect, closing_block.h's among them, for the fuzz
# targets, which include this by its name.
include(${CMAKE_CURRENT_LIST_DIR}/golden/golden.cmake)
