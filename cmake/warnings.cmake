# SPDX-License-Identifier: GPL-3.0-or-later
# The project's warnings. They are errors only where we decide so: the presets
# and CI turn TARNWICK_WERROR on; a plain build, as a distribution or a user
# with another compiler makes it, reports them and goes on.
option(TARNWICK_WERROR "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(TARNWICK_WERROR)
  add_compile_options(-Werror)
endif()
