# SPDX-License-Identifier: MIT
# What `cmake --install` puts in place, in two components that become the two Debian packages:
# `cli` (programmer-cli, its manual page, bash completion and the example udev rules; no Qt)
# and `gui` (the window programs, their manual pages, desktop entries, AppStream metadata and
# icon). Each component has its own documentation folder with the copyright and changelog.
include(GNUInstallDirs)

set(quintarel_window_programs)
foreach(program IN ITEMS programmer programmer_ru)
  if(TARGET ${program})
    list(APPEND quintarel_window_programs ${program})
  endif()
endforeach()

# A Windows build installs the programs alone: the rest is for a Unix desktop.
if(NOT UNIX)
  foreach(program IN LISTS quintarel_window_programs ITEMS programmer-cli)
    if(TARGET ${program})
      install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
  endforeach()
  return()
endif()

set(quintarel_cli_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/quintarel-cli)
set(quintarel_gui_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/quintarel)
set(quintarel_desktop ${PROJECT_SOURCE_DIR}/desktop)
set(quintarel_docs ${PROJECT_SOURCE_DIR}/docs)

# Debian wants manual pages and changelogs compressed with `gzip -9n` (no name or time stamp in
# the header, so that a rebuild gives the same bytes).
find_program(QUINTAREL_GZIP gzip REQUIRED)
set(quintarel_compressed ${CMAKE_BINARY_DIR}/compressed)
set(quintarel_compressed_files)
function(quintarel_gzip source name)
  set(copy ${quintarel_compressed}/${name})
  get_filename_component(folder ${copy} DIRECTORY)
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${QUINTAREL_GZIP} -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
  set(quintarel_compressed_files ${quintarel_compressed_files} ${copy}.gz PARENT_SCOPE)
endfunction()

# Strips what Debian's own packaging strips besides the symbols: the compiler's version notes.
# Runs only when installing stripped (`cmake --install --strip`, or CPack).
function(quintarel_strip_notes program component)
  if(NOT CMAKE_OBJCOPY)
    return()
  endif()
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT ${component})
endfunction()

macro(quintarel_install_package_docs component)
  quintarel_gzip(${PROJECT_SOURCE_DIR}/debian/changelog ${component}/changelog)
  install(FILES ${quintarel_compressed}/${component}/changelog.gz
    ${PROJECT_SOURCE_DIR}/debian/copyright
    DESTINATION ${quintarel_${component}_docdir} COMPONENT ${component})
endmacro()

if(TARGET programmer-cli)
  quintarel_install_package_docs(cli)
  install(TARGETS programmer-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT cli)
  quintarel_strip_notes(programmer-cli cli)
  quintarel_gzip(${quintarel_docs}/programmer-cli.1 programmer-cli.1)
  install(FILES ${quintarel_compressed}/programmer-cli.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT cli)
  install(FILES ${quintarel_desktop}/programmer-cli.bash-completion
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
    RENAME programmer-cli COMPONENT cli)
  # An example only: its device IDs are placeholders that the README explains how to fill in.
  install(FILES ${quintarel_desktop}/60-quintarel-programmer.rules
    DESTINATION ${quintarel_cli_docdir}/examples COMPONENT cli)
endif()

foreach(program IN LISTS quintarel_window_programs)
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT gui)
  quintarel_strip_notes(${program} gui)
  quintarel_gzip(${quintarel_docs}/${program}.1 ${program}.1)
  install(FILES ${quintarel_compressed}/${program}.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT gui)
  install(FILES ${quintarel_desktop}/${program}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT gui)
  install(FILES ${quintarel_desktop}/org.example.quintarel.${program}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT gui)
endforeach()
if(quintarel_window_programs)
  quintarel_install_package_docs(gui)
  foreach(size IN ITEMS 16 24 32 48 64 128 256)
    install(FILES ${quintarel_desktop}/icons/quintarel-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME quintarel.png COMPONENT gui)
  endforeach()
  install(FILES ${quintarel_desktop}/quintarel.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT gui)
endif()

add_custom_target(quintarel_compressed_docs ALL DEPENDS ${quintarel_compressed_files})
