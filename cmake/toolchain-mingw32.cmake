# SPDX-License-Identifier: GPL-3.0-or-later
# 32-bit Windows with the mingw-w64 cross compilers of Debian
# (g++-mingw-w64-i686): the release target. Compiled and linked here, not run.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(TARNWICK_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
