# SPDX-License-Identifier: GPL-3.0-or-later
# The window's pictures as PNGs for a Qt without its SVG module (the Windows
# build): each SVG of ui/resources/pictures rendered on the build machine at
# the scales Windows uses, packed as pictures.qrc (:/pictures/NAME-PIXELS.png),
# the resource name the SVG build uses too.
#
#   tarnwick_png_pictures(TARGET) adds the rendered pictures to TARGET

include(ExternalProject)

# Logical sizes by picture; each is rendered at 100%, 125%, 150%, 175%, 200%,
# 250% and 300% of them. The program icon also gets the sizes Windows asks of
# an application icon (title bar, task bar, Alt+Tab, Explorer's views).
set(tarnwick_picture_sizes
    abort:24 cross:16 delete:24 exit:24 save:24 scan:24 tick:16 unhide:24
    tarnwick:16,20,24,32,40,48,64,96,128,256)
set(tarnwick_picture_scales 100 125 150 175 200 250 300)

function(tarnwick_png_pictures target)
  if(CMAKE_CROSSCOMPILING)
    # The renderer runs here, so it is built with this machine's compiler and Qt.
    set(host_dir ${CMAKE_BINARY_DIR}/host-tools)
    set(renderer ${host_dir}/tarnwick_svg_to_png)
    ExternalProject_Add(tarnwick_host_tools
      SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/host-tools
      BINARY_DIR ${host_dir}
      CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DTARNWICK_SOURCE_DIR=${PROJECT_SOURCE_DIR}
      BUILD_BYPRODUCTS ${renderer}
      INSTALL_COMMAND ""
      BUILD_ALWAYS OFF)
    set(renderer_target tarnwick_host_tools)
  else()
    find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
    add_executable(tarnwick_ui_svg_to_png ${PROJECT_SOURCE_DIR}/packaging/svg_to_png.cpp)
    target_link_libraries(tarnwick_ui_svg_to_png PRIVATE Qt6::Gui Qt6::Svg)
    set(renderer $<TARGET_FILE:tarnwick_ui_svg_to_png>)
    set(renderer_target tarnwick_ui_svg_to_png)
  endif()

  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
  set(pngs)
  set(qrc_lines)
  foreach(entry IN LISTS tarnwick_picture_sizes)
    string(REPLACE ":" ";" entry "${entry}")
    list(GET entry 0 name)
    list(GET entry 1 logical_sizes)
    string(REPLACE "," ";" logical_sizes "${logical_sizes}")
    set(svg ${PROJECT_SOURCE_DIR}/ui/resources/pictures/${name}.svg)
    set(pixel_sizes)
    foreach(logical IN LISTS logical_sizes)
      foreach(scale IN LISTS tarnwick_picture_scales)
        math(EXPR pixels "(${logical} * ${scale} + 50) / 100")
        list(APPEND pixel_sizes ${pixels})
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES pixel_sizes)
    foreach(pixels IN LISTS pixel_sizes)
      set(png ${out_dir}/${name}-${pixels}.png)
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
        COMMAND ${renderer} ${svg} ${pixels} ${png}
        DEPENDS ${renderer_target} ${svg}
        VERBATIM)
      list(APPEND pngs ${png})
      string(APPEND qrc_lines "    <file alias=\"${name}-${pixels}.png\">${png}</file>\n")
    endforeach()
  endforeach()

  # Named pictures.qrc, as in the SVG build, so Q_INIT_RESOURCE(pictures) serves both.
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/pictures.qrc)
  file(WRITE ${qrc}.in "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/pictures\">\n"
                       "${qrc_lines}  </qresource>\n</RCC>\n")
  configure_file(${qrc}.in ${qrc} COPYONLY)
  set(rcc_options)
  if(CMAKE_CROSSCOMPILING)
    # The host's rcc packs with zstd, which the Qt built for the target may not unpack.
    set(rcc_options OPTIONS --no-zstd)
  endif()
  qt6_add_resources(picture_sources ${qrc} ${rcc_options})
  target_sources(${target} PRIVATE ${picture_sources})
endfunction()
