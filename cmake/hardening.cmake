# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening that Debian asks of packaged programs: position-independent
# executables, a stack protector, fortified C library calls where the code is
# optimised, and a read-only relocation table bound at start-up.
#
# Off for sanitiser builds (the sanitisers bring their own checks) and on
# Windows (mingw's stack protector needs libssp). A distribution that passes
# its own _FORTIFY_SOURCE keeps it.
option(TARNWICK_HARDENING "Build hardened programs (PIE, stack protector, fortify, RELRO, BIND_NOW)" ON)

if(TARNWICK_HARDENING AND NOT TARNWICK_SANITIZE AND NOT WIN32)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)

  add_compile_options(-fstack-protector-strong)
  if(NOT "${CMAKE_CXX_FLAGS} $ENV{CPPFLAGS}" MATCHES "_FORTIFY_SOURCE")
    # glibc fortifies only optimised code, and warns when asked to at -O0.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  endif()
  add_link_options(-Wl,-z,relro,-z,now)
endif()
