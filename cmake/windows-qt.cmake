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

# What windeployqt would put beside the program: the libraries, the
# compiler's runtime libraries they need (the programs themselves are linked
# statically), and the plugins in folders named as Qt looks for them next to
# the program. The offscreen platform plugin lets the program run headless.
set(TARNWICK_QT_DLLS)
foreach(library Qt6Core Qt6Gui Qt6Widgets)
  list(APPEND TARNWICK_QT_DLLS ${tarnwick_qt_prefix}/bin/${library}.dll)
endforeach()
set(TARNWICK_QT_PLUGINS)
foreach(plugin platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll
               imageformats/qico.dll)
  if(EXISTS ${tarnwick_qt_prefix}/plugins/${plugin})
    list(APPEND TARNWICK_QT_PLUGINS ${plugin})
  endif()
endforeach()
set(TARNWICK_MINGW_RUNTIME_DLLS)
set(tarnwick_runtime_names libstdc++-6.dll libwinpthread-1.dll)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  list(APPEND tarnwick_runtime_names libgcc_s_seh-1.dll)
else()
  list(APPEND tarnwick_runtime_names libgcc_s_dw2-1.dll)
endif()
foreach(dll IN LISTS tarnwick_runtime_names)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${dll_path}" OR NOT EXISTS "${dll_path}")
    message(FATAL_ERROR "The compiler's ${dll} was not found (${dll_path})")
  endif()
  list(APPEND TARNWICK_MINGW_RUNTIME_DLLS ${dll_path})
endforeach()

install(FILES ${TARNWICK_QT_DLLS} ${TARNWICK_MINGW_RUNTIME_DLLS} DESTINATION bin)
foreach(plugin IN LISTS TARNWICK_QT_PLUGINS)
  get_filename_component(plugin_folder ${plugin} DIRECTORY)
  install(FILES ${tarnwick_qt_prefix}/plugins/${plugin} DESTINATION bin/${plugin_folder})
endforeach()

# The same files beside a program of this build, so that it runs (under Wine
# too) as it would installed; further Qt libraries it needs (Qt6Test for a
# test runner) are named after the target.
function(tarnwick_deploy_qt target)
  set(commands)
  set(extra_dlls)
  foreach(library IN LISTS ARGN)
    list(APPEND extra_dlls ${tarnwick_qt_prefix}/bin/${library}.dll)
  endforeach()
  foreach(file IN LISTS TARNWICK_QT_DLLS TARNWICK_MINGW_RUNTIME_DLLS extra_dlls)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file}
                                 $<TARGET_FILE_DIR:${target}>)
  endforeach()
  foreach(plugin IN LISTS TARNWICK_QT_PLUGINS)
    get_filename_component(plugin_folder ${plugin} DIRECTORY)
    list(APPEND commands
         COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>/${plugin_folder}
         COMMAND ${CMAKE_COMMAND} -E copy_if_different ${tarnwick_qt_prefix}/plugins/${plugin}
                 $<TARGET_FILE_DIR:${target}>/${plugin_folder})
  endforeach()
  add_custom_target(${target}_qt_runtime ${commands} VERBATIM)
  add_dependencies(${target} ${target}_qt_runtime)
endfunction()
