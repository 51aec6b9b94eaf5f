# SPDX-License-Identifier: GPL-3.0-or-later
# What the two mingw-w64 toolchain files share; they set TARNWICK_MINGW_TRIPLE first.
#
# The "-posix" compilers are the ones whose C++ library has std::thread and
# std::mutex (GoogleTest needs them); everything is linked statically, so the
# programs need no DLL of the compiler's beside them.
foreach(suffix -posix "")
  find_program(TARNWICK_MINGW_CXX_${TARNWICK_MINGW_TRIPLE} NAMES ${TARNWICK_MINGW_TRIPLE}-g++${suffix})
  if(TARNWICK_MINGW_CXX_${TARNWICK_MINGW_TRIPLE})
    break()
  endif()
endforeach()
if(NOT TARNWICK_MINGW_CXX_${TARNWICK_MINGW_TRIPLE})
  message(FATAL_ERROR "${TARNWICK_MINGW_TRIPLE}-g++ not found: install the Debian package "
                      "g++-mingw-w64-${CMAKE_SYSTEM_PROCESSOR} (scripts/setup.sh does)")
endif()
set(CMAKE_CXX_COMPILER ${TARNWICK_MINGW_CXX_${TARNWICK_MINGW_TRIPLE}})
string(REGEX REPLACE "g\\+\\+(-posix)?$" "gcc\\1" TARNWICK_MINGW_CC "${CMAKE_CXX_COMPILER}")
set(CMAKE_C_COMPILER ${TARNWICK_MINGW_CC})
set(CMAKE_RC_COMPILER ${TARNWICK_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TARNWICK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
