# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer: `cpack -G NSIS` in a Windows build folder makes
# tarnwick-<version>-win64-setup.exe (win32 for the 32-bit build) with the
# programs, the Qt libraries and plugins the window needs, the compiler's
# runtime libraries, a Start-menu entry for the window and an uninstaller.

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(tarnwick_windows_bits win64)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  # A 64-bit installer as well (NSIS makes 32-bit ones unless told): it runs
  # where the program runs, Wine without 32-bit support included. CPack has
  # no setting of its own for it; the compressor's line comes early enough.
  set(CPACK_NSIS_COMPRESSOR "lzma\n  Target amd64-unicode")
else()
  set(tarnwick_windows_bits win32)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
endif()

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME "Tarnwick")
set(CPACK_PACKAGE_VENDOR "${TARNWICK_COMPANY}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Tarnwick")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Tarnwick")
set(CPACK_PACKAGE_FILE_NAME "tarnwick-${PROJECT_VERSION}-${tarnwick_windows_bits}-setup")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_NSIS_DISPLAY_NAME "Tarnwick ${PROJECT_VERSION}")
set(CPACK_NSIS_PACKAGE_NAME "Tarnwick")
set(CPACK_NSIS_URL_INFO_ABOUT "${TARNWICK_WEBSITE}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY bin)
if(TARGET tarnwick)
  # The Start-menu entry: bin\tarnwick.exe, shown as "Tarnwick".
  set(CPACK_PACKAGE_EXECUTABLES tarnwick Tarnwick)
  set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\tarnwick.exe")
endif()
# The installer and its uninstaller show the program's own icon where there is one.
if(EXISTS "${PROJECT_BINARY_DIR}/tarnwick.ico")
  set(CPACK_NSIS_MUI_ICON "${PROJECT_BINARY_DIR}/tarnwick.ico")
  set(CPACK_NSIS_MUI_UNIICON "${PROJECT_BINARY_DIR}/tarnwick.ico")
endif()

# The Qt libraries and plugins and the compiler's runtime libraries are
# installed by cmake/windows-qt.cmake.

include(CPack)
