# SPDX-License-Identifier: GPL-3.0-or-later
# The release notes in NEWS.md, read once at configure time, as the two forms
# the package carries: the Debian changelog and the AppStream <releases>.
#
# tarnwick_release_notes(NEWS_FILE CHANGELOG_OUT RELEASES_XML_VAR MAINTAINER)
#   writes the Debian changelog (uncompressed) to CHANGELOG_OUT and sets
#   RELEASES_XML_VAR to the <release> elements, newest first. The newest
#   release must be PROJECT_VERSION, so that a new version cannot be built
#   into a package without its notes.

# Day of the week of YYYY-MM-DD in RFC 2822 form (Sakamoto's method).
function(_tarnwick_weekday out year month day)
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(names Sun Mon Tue Wed Thu Fri Sat)
  list(GET names ${weekday} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

function(_tarnwick_xml_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(tarnwick_release_notes news_file changelog_out releases_xml_var maintainer)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news_file})
  file(STRINGS ${news_file} lines ENCODING UTF-8)

  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(changelog "")
  set(xml "")
  set(versions "")
  set(note "")         # the note being read, its lines joined by spaces
  set(note_lines "")   # the same note as the changelog's lines
  set(in_release FALSE)

  # A release's end (or a note's) is written out when the next one begins;
  # a trailing "##" line closes the last one.
  list(APPEND lines "## END")
  foreach(line IN LISTS lines)
    if(line MATCHES "^- (.*)$" OR line MATCHES "^## " OR line STREQUAL "")
      if(NOT note STREQUAL "")
        _tarnwick_xml_escape(escaped "${note}")
        string(APPEND xml "          <li>${escaped}</li>\n")
        string(APPEND changelog "${note_lines}")
        set(note "")
        set(note_lines "")
      endif()
    endif()

    if(line MATCHES "^## ")
      if(in_release)
        string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
        string(APPEND changelog "\n -- ${maintainer}  ${date_rfc2822}\n\n")
        set(in_release FALSE)
      endif()
      if(line STREQUAL "## END")
        break()
      endif()
      if(NOT line MATCHES "^## ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
        message(FATAL_ERROR "${news_file}: a release heading is '## VERSION (YYYY-MM-DD)', not '${line}'")
      endif()
      set(version ${CMAKE_MATCH_1})
      set(year ${CMAKE_MATCH_2})
      set(month ${CMAKE_MATCH_3})
      set(day ${CMAKE_MATCH_4})
      list(APPEND versions ${version})
      # Leading zeros would read as octal to nobody here, but math() wants plain numbers.
      string(REGEX REPLACE "^0" "" month_number "${month}")
      string(REGEX REPLACE "^0" "" day_number "${day}")
      _tarnwick_weekday(weekday ${year} ${month_number} ${day_number})
      math(EXPR month_index "${month_number} - 1")
      list(GET months ${month_index} month_name)
      set(date_rfc2822 "${weekday}, ${day} ${month_name} ${year} 00:00:00 +0000")
      string(APPEND changelog "tarnwick (${version}) unstable; urgency=medium\n\n")
      string(APPEND xml "    <release version=\"${version}\" date=\"${year}-${month}-${day}\">\n"
                        "      <description>\n        <ul>\n")
      set(in_release TRUE)
    elseif(in_release AND line MATCHES "^- (.*)$")
      set(note "${CMAKE_MATCH_1}")
      set(note_lines "  * ${CMAKE_MATCH_1}\n")
    elseif(in_release AND NOT note STREQUAL "" AND line MATCHES "^  +(.*)$")
      string(APPEND note " ${CMAKE_MATCH_1}")
      string(APPEND note_lines "    ${CMAKE_MATCH_1}\n")
    elseif(in_release AND NOT line STREQUAL "")
      message(FATAL_ERROR "${news_file}: in a release, a line is a note ('- ...'), "
                          "its continuation (indented) or empty, not '${line}'")
    endif()
  endforeach()

  list(LENGTH versions count)
  if(count EQUAL 0)
    message(FATAL_ERROR "${news_file} has no release")
  endif()
  list(GET versions 0 newest)
  if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${news_file}: the newest release is ${newest}, the project is "
                        "${PROJECT_VERSION}; write the notes of ${PROJECT_VERSION} first")
  endif()

  # The last entry ends with its trailer line alone.
  string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}")
  # Written only when it changes, so that the package parts built from it are
  # not rebuilt on every configure.
  set(old "")
  if(EXISTS ${changelog_out})
    file(READ ${changelog_out} old)
  endif()
  if(NOT old STREQUAL changelog)
    file(WRITE ${changelog_out} "${changelog}")
  endif()
  set(${releases_xml_var} "${xml}" PARENT_SCOPE)
endfunction()
