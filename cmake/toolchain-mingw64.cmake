# SPDX-License-Identifier: GPL-3.0-or-later
# 64-bit Windows with the mingw-w64 cross compilers of Debian
# (g++-mingw-w64-x86-64). The builds the tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TARNWICK_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
