# SPDX-License-Identifier: GPL-3.0-or-later
# The version resource that Windows shows in a program file's properties, and
# that the desktop program reads its caption from.
function(tarnwick_version_resource target)
  if(NOT WIN32)
    return()
  endif()
  enable_language(RC)
  set(TARNWICK_RC_FILENAME "${target}.exe")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version-resource.rc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()
