# cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
# Installs the build under PREFIX and checks that the programs, the launcher
# and its icon land where a Linux desktop looks for them.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

foreach(expected
    bin/gunamela
    bin/gunamela-cli
    share/applications/gunamela.desktop
    share/icons/hicolor/scalable/apps/gunamela.svg)
  if(NOT EXISTS "${PREFIX}/${expected}")
    message(FATAL_ERROR "not installed: ${expected}")
  endif()
endforeach()
file(READ "${PREFIX}/share/applications/gunamela.desktop" entry)
foreach(line "Type=Application" "Name=Gunamela" "Exec=gunamela %f" "Icon=gunamela"
             "MimeType=application/x-gunamela-reading;")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the launcher lacks the line ${line}")
  endif()
endforeach()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} "${PREFIX}/share/applications/gunamela.desktop"
                  RESULT_VARIABLE valid OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT valid EQUAL 0 OR said MATCHES "error")
    message(FATAL_ERROR "desktop-file-validate: ${said}")
  endif()
endif()

file(READ "${PREFIX}/share/icons/hicolor/scalable/apps/gunamela.svg" icon LIMIT 400)
if(NOT icon MATCHES "<svg")
  message(FATAL_ERROR "the icon is not an SVG picture")
endif()
file(REMOVE_RECURSE "${PREFIX}")
