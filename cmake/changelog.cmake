# The versions of CHANGELOG.md, made into what the metainfo and the Debian
# package say of them.  A version is a "## VERSION (YYYY-MM-DD)" heading,
# each change a "- " line; an indented line goes on with the change above.

# Each version's lines, newest first: CHANGELOG_VERSIONS, and for each
# version V, CHANGELOG_DATE_V and CHANGELOG_CHANGES_V (one entry a change,
# its lines joined by "\n").
function(read_changelog file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  # A semicolon would split CMake's lists: it stays a mark until written.
  file(READ ${file} text)
  string(REPLACE ";" "@SEMICOLON@" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(versions "")
  set(version "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([0-9.]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
      set(version ${CMAKE_MATCH_1})
      list(APPEND versions ${version})
      set(date_${version} ${CMAKE_MATCH_2})
      set(changes_${version} "")
    elseif(version AND line MATCHES "^- (.*)$")
      list(APPEND changes_${version} "${CMAKE_MATCH_1}")
    elseif(version AND line MATCHES "^  +(.*)$")
      list(POP_BACK changes_${version} change)
      list(APPEND changes_${version} "${change}\n${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT versions)
    message(FATAL_ERROR "${file} names no version")
  endif()
  set(CHANGELOG_VERSIONS ${versions} PARENT_SCOPE)
  foreach(version IN LISTS versions)
    set(CHANGELOG_DATE_${version} ${date_${version}} PARENT_SCOPE)
    set(CHANGELOG_CHANGES_${version} "${changes_${version}}" PARENT_SCOPE)
  endforeach()
endfunction()

function(xml_escaped text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The metainfo's <release> elements, indented for its <releases>.
function(metainfo_releases out)
  set(xml "")
  foreach(version IN LISTS CHANGELOG_VERSIONS)
    string(APPEND xml "    <release version=\"${version}\" date=\"${CHANGELOG_DATE_${version}}\">\n"
                      "      <description>\n        <ul>\n")
    foreach(change IN LISTS CHANGELOG_CHANGES_${version})
      string(REPLACE "\n" " " change "${change}")
      xml_escaped("${change}" change)
      string(APPEND xml "          <li>${change}</li>\n")
    endforeach()
    string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
  endforeach()
  string(REGEX REPLACE "\n$" "" xml "${xml}")
  string(REPLACE "@SEMICOLON@" ";" xml "${xml}")
  set(${out} "${xml}" PARENT_SCOPE)
endfunction()

# "Thu, 24 Dec 2026 00:00:00 +0000" for "2026-12-24", as a Debian
# changelog dates its versions.
function(rfc2822_date date out)
  execute_process(COMMAND date -u -R -d "${date}" OUTPUT_VARIABLE rfc2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${rfc2822}" PARENT_SCOPE)
endfunction()

# The Debian changelog of `package`, signed by `maintainer` ("Name <address>").
function(debian_changelog package maintainer out)
  set(text "")
  foreach(version IN LISTS CHANGELOG_VERSIONS)
    string(APPEND text "${package} (${version}) unstable; urgency=medium\n\n")
    foreach(change IN LISTS CHANGELOG_CHANGES_${version})
      string(REPLACE "\n" "\n    " change "${change}")
      string(APPEND text "  * ${change}\n")
    endforeach()
    rfc2822_date(${CHANGELOG_DATE_${version}} date)
    string(APPEND text "\n -- ${maintainer}  ${date}\n\n")
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" text "${text}")
  string(REPLACE "@SEMICOLON@" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The newest version's day, the release date of this one.
function(release_date out)
  read_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md)
  list(GET CHANGELOG_VERSIONS 0 newest)
  if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md tells of ${newest} last, not of this version, ${PROJECT_VERSION}")
  endif()
  set(${out} ${CHANGELOG_DATE_${newest}} PARENT_SCOPE)
endfunction()
