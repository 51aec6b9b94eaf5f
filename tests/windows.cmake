# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's tests: GoogleTest built from Debian's sources (package
# googletest) by the Windows compiler, and every runner started under Wine.

if(CMAKE_CROSSCOMPILING AND CMAKE_SIZEOF_VOID_P EQUAL 4)
  message(FATAL_ERROR "32-bit Windows test runners cannot run under wine64 here: configure "
                      "with -DTARNWICK_BUILD_TESTS=OFF, as the windows-x86 preset does")
endif()

set(TARNWICK_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest's sources, built with the Windows compiler")
if(NOT EXISTS ${TARNWICK_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${TARNWICK_GOOGLETEST_SOURCE}: install the "
                      "Debian package googletest (scripts/setup.sh does)")
endif()
# GoogleTest keeps its own warning flags; the project's -Werror is for the project's code.
get_directory_property(tarnwick_compile_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${TARNWICK_GOOGLETEST_SOURCE} ${CMAKE_CURRENT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${tarnwick_compile_options}")

# Every Windows program of the tests runs under 64-bit Wine in a prefix of
# this build's own, made headless on first use by cmake/wine-run.sh.
set(TARNWICK_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh ${TARNWICK_WINE_PREFIX})
endif()

# How a Windows program names a file of this build: under Wine the Linux root
# is drive Z: (forward slashes are delimiters to Windows as well).
function(tarnwick_windows_path out path)
  if(CMAKE_HOST_WIN32)
    set(${out} "${path}" PARENT_SCOPE)
  else()
    set(${out} "Z:${path}" PARENT_SCOPE)
  endif()
endfunction()

# The Windows platform suite, and the two stand-ins for the Security Center
# library that it binds: one complete, one without the health query.
function(tarnwick_windows_suites)
  foreach(double wscapi_double wscapi_without_health)
    add_library(${double} SHARED platform_win32/security_center_library/${double}.cpp)
    set_target_properties(${double} PROPERTIES
      OUTPUT_NAME WSCAPI PREFIX ""
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${double}
      ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${double})
    target_include_directories(${double} PRIVATE ${PROJECT_SOURCE_DIR})
    # Exported by their plain names, as the system library exports them.
    target_link_options(${double} PRIVATE -Wl,--kill-at)
  endforeach()

  tarnwick_test_suite(platform_win32_tests platform_win32 support/temp_tree_win32.cpp)
  target_link_libraries(platform_win32_tests PRIVATE tarnwick_platform GTest::gtest_main GTest::gmock)
  tarnwick_windows_path(scan_exe ${PROJECT_BINARY_DIR}/cli/tarnwick-scan.exe)
  tarnwick_windows_path(double_dir ${CMAKE_CURRENT_BINARY_DIR}/wscapi_double)
  tarnwick_windows_path(partial_dir ${CMAKE_CURRENT_BINARY_DIR}/wscapi_without_health)
  target_compile_definitions(platform_win32_tests PRIVATE
    TARNWICK_SCAN_EXE="${scan_exe}"
    TARNWICK_WSC_DOUBLE="${double_dir}/WSCAPI.dll"
    TARNWICK_WSC_WITHOUT_HEALTH="${partial_dir}/WSCAPI.dll"
    TARNWICK_VERSION="${TARNWICK_VERSION_STRING}"
    TARNWICK_COPYRIGHT="${TARNWICK_COPYRIGHT}"
    TARNWICK_WEBSITE="${TARNWICK_WEBSITE}"
    TARNWICK_COMPANY="${TARNWICK_COMPANY}"
    TARNWICK_LICENSE="${TARNWICK_LICENSE}"
    TARNWICK_LICENSE_NOTE="${TARNWICK_LICENSE_NOTE}")
  add_dependencies(platform_win32_tests tarnwick-scan wscapi_double wscapi_without_health)

  # The installer made from this build, installed, started and uninstalled.
  find_program(TARNWICK_MAKENSIS makensis)
  if(CMAKE_CROSSCOMPILING AND CMAKE_SIZEOF_VOID_P EQUAL 8 AND TARNWICK_MAKENSIS)
    add_test(NAME installer_round_trip
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/installer/round_trip.sh ${PROJECT_BINARY_DIR}
                     ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh ${TARNWICK_WINE_PREFIX})
    set_tests_properties(installer_round_trip PROPERTIES TIMEOUT 600)
  endif()
endfunction()
