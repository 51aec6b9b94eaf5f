# SPDX-License-Identifier: GPL-3.0-or-later
# Qt for the window on Windows. Debian has no Qt for mingw-w64:
# scripts/build-qt-mingw.sh builds one from Debian's Qt source into a cache,
# whose place it prints with --print-prefix; TARNWICK_QT_MINGW_PREFIX names
# another. The host's moc, rcc and uic (/usr) serve the cross build.

set(TARNWICK_QT_MINGW_PREFIX "" CACHE PATH
    "Qt built for mingw-w64 (empty: the cache of scripts/build-qt-mingw.sh)")
set(tarnwick_qt_prefix "${TARNWICK_QT_MINGW_PREFIX}")
if(NOT tarnwick_qt_prefix)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-qt-mingw.sh --print-prefix
                  OUTPUT_VARIABLE tarnwick_qt_prefix OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE tarnwick_qt_status)
  if(NOT tarnwick_qt_status EQUAL 0)
    set(tarnwick_qt_prefix "")
  endif()
endif()
if(NOT EXISTS "${tarnwick_qt_prefix}/lib/cmake/Qt6/Qt6Config.cmake")
  message(FATAL_ERROR "No Qt for mingw-w64 in '${tarnwick_qt_prefix}': run "
                      "scripts/build-qt-mingw.sh, or configure with -DTARNWICK_BUILD_UI=OFF")
endif()
message(STATUS "Qt for mingw-w64: ${tarnwick_qt_prefix}")

# The toolchain searches packages only below its find roots.
list(APPEND CMAKE_FIND_ROOT_PATH "${tarnwick_qt_prefix}")
list(APPEND CMAKE_PREFIX_PATH "${tarnwick_qt_prefix}")
set(QT_HOST_PATH /usr CACHE PATH "Where the host's Qt tools are")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake CACHE PATH
    "Where the host's Qt CMake packages are")

# What windeployqt would put beside the program: the libraries, and the
# plugins in folders named as Qt looks for them next to the program.
install(FILES ${tarnwick_qt_prefix}/bin/Qt6Core.dll ${tarnwick_qt_prefix}/bin/Qt6Gui.dll
              ${tarnwick_qt_prefix}/bin/Qt6Widgets.dll ${tarnwick_qt_prefix}/bin/Qt6Svg.dll
        DESTINATION bin)
foreach(plugin platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qsvg.dll
               imageformats/qico.dll iconengines/qsvgicon.dll)
  if(EXISTS ${tarnwick_qt_prefix}/plugins/${plugin})
    get_filename_component(plugin_folder ${plugin} DIRECTORY)
    install(FILES ${tarnwick_qt_prefix}/plugins/${plugin} DESTINATION bin/${plugin_folder})
  endif()
endforeach()
