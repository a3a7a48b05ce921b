# cmake -DBUILD_DIR=... -DROOT=... -DVERSION=1.80 -DGUI=ON|OFF -P check_install.cmake
# Installs the build under ROOT/usr, as the package lays it out, and checks
# what a Debian system and a desktop read there: the manual pages, the bash
# completion, the copyright and changelog, and with the windows the icon in
# the theme's sizes, the reading file type and the AppStream metadata.
file(REMOVE_RECURSE "${ROOT}")
set(usr "${ROOT}/usr")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${usr}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

function(require path)
  if(NOT EXISTS "${usr}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endfunction()

# A compressed document: gzip must read it whole, and it must be the page or
# file the build wrote.
function(require_gzip path expected_file)
  require(${path})
  execute_process(COMMAND gzip -dc "${usr}/${path}" RESULT_VARIABLE failed
                  OUTPUT_VARIABLE unpacked)
  if(failed)
    message(FATAL_ERROR "${path} is not a whole gzip file")
  endif()
  file(READ "${expected_file}" expected)
  if(NOT unpacked STREQUAL expected)
    message(FATAL_ERROR "${path} is not ${expected_file}")
  endif()
endfunction()

require(bin/gunamela-cli)
require_gzip(share/man/man1/gunamela-cli.1.gz "${BUILD_DIR}/cli/gunamela-cli.1")
require(share/bash-completion/completions/gunamela-cli)
file(READ "${usr}/share/bash-completion/completions/gunamela-cli" completion)
if(NOT completion MATCHES "\ncomplete -F _gunamela_cli gunamela-cli\n")
  message(FATAL_ERROR "the bash completion does not register gunamela-cli")
endif()

require(share/doc/gunamela/copyright)
file(STRINGS "${usr}/share/doc/gunamela/copyright" format LIMIT_COUNT 1)
if(NOT format STREQUAL "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
  message(FATAL_ERROR "the copyright file is not in Debian's machine-readable format: ${format}")
endif()
require_gzip(share/doc/gunamela/changelog.Debian.gz "${BUILD_DIR}/packaging/changelog.Debian")
file(STRINGS "${BUILD_DIR}/packaging/changelog.Debian" entry LIMIT_COUNT 1)
if(NOT entry MATCHES "^gunamela \\(${VERSION}-[0-9]+\\) ")
  message(FATAL_ERROR "the changelog's entry is not for version ${VERSION}: ${entry}")
endif()

if(GUI)
  require(bin/gunamela)
  require_gzip(share/man/man1/gunamela.1.gz "${BUILD_DIR}/packaging/gunamela.1")

  # Each size a real PNG of that many pixels square (the width and height
  # stand at bytes 16 and 20 of the file).
  foreach(size 16 22 24 32 48 64 128 256)
    set(png share/icons/hicolor/${size}x${size}/apps/gunamela.png)
    require(${png})
    file(READ "${usr}/${png}" head HEX LIMIT 24)
    string(SUBSTRING "${head}" 0 16 signature)
    string(SUBSTRING "${head}" 32 8 width)
    string(SUBSTRING "${head}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
      message(FATAL_ERROR "${png} is not a ${size}x${size} PNG picture (${width}x${height})")
    endif()
  endforeach()
  require(share/icons/hicolor/scalable/apps/gunamela.svg)

  # The file type as the desktop's MIME database takes it: *.kun is a reading.
  require(share/mime/packages/gunamela.xml)
  find_program(UPDATE_MIME_DATABASE update-mime-database)
  if(UPDATE_MIME_DATABASE)
    # Told that the tree is a data folder, it has nothing to say but errors.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${usr}/share
                            ${UPDATE_MIME_DATABASE} "${usr}/share/mime"
                    RESULT_VARIABLE failed ERROR_VARIABLE said)
    file(READ "${usr}/share/mime/globs2" globs)
    if(failed OR said OR NOT globs MATCHES "\n[0-9]+:application/x-gunamela-reading:\\*\\.kun\n")
      message(FATAL_ERROR "the MIME database does not take *.kun as a reading: ${said}")
    endif()
  endif()

  # And a file manager, asking which program opens a reading, finds ours.
  find_program(UPDATE_DESKTOP_DATABASE update-desktop-database)
  if(UPDATE_DESKTOP_DATABASE)
    execute_process(COMMAND ${UPDATE_DESKTOP_DATABASE} "${usr}/share/applications"
                    RESULT_VARIABLE failed ERROR_VARIABLE said)
    file(READ "${usr}/share/applications/mimeinfo.cache" handlers)
    if(failed OR NOT handlers MATCHES "
application/x-gunamela-reading=gunamela.desktop;")
      message(FATAL_ERROR "no launcher opens a reading: ${said}${handlers}")
    endif()
  endif()

  set(metainfo share/metainfo/org.gunamela.Gunamela.metainfo.xml)
  require(${metainfo})
  file(READ "${usr}/${metainfo}" component)
  if(NOT component MATCHES "<release version=\"${VERSION}\" date=\"[0-9]+-[0-9]+-[0-9]+\"")
    message(FATAL_ERROR "the AppStream metadata's release is not version ${VERSION}")
  endif()
  if(NOT component MATCHES "<launchable type=\"desktop-id\">gunamela.desktop</launchable>")
    message(FATAL_ERROR "the AppStream metadata does not name the installed launcher")
  endif()
  find_program(APPSTREAMCLI appstreamcli)
  if(APPSTREAMCLI)
    # The metadata, and the tree: the launcher and icon it names must be there.
    foreach(check "validate;${usr}/${metainfo}" "validate-tree;${ROOT}")
      execute_process(COMMAND ${APPSTREAMCLI} ${check} --no-net RESULT_VARIABLE failed
                      OUTPUT_VARIABLE said ERROR_VARIABLE said)
      if(failed OR said MATCHES "\nE: |^E: ")
        message(FATAL_ERROR "appstreamcli ${check}:\n${said}")
      endif()
    endforeach()
  endif()
endif()
file(REMOVE_RECURSE "${ROOT}")
