# What `cmake --install` puts in place: the programs, their desktop entries and icon, the
# manual page and an example udev rules file.
include(GNUInstallDirs)

set(quintarel_window_programs)
foreach(program IN ITEMS programmer programmer_ru)
  if(TARGET ${program})
    list(APPEND quintarel_window_programs ${program})
  endif()
endforeach()

set(quintarel_programs ${quintarel_window_programs})
if(TARGET programmer-cli)
  list(APPEND quintarel_programs programmer-cli)
endif()
install(TARGETS ${quintarel_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(quintarel_desktop ${PROJECT_SOURCE_DIR}/desktop)
foreach(program IN LISTS quintarel_window_programs)
  install(FILES ${quintarel_desktop}/${program}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endforeach()
if(quintarel_window_programs)
  foreach(size IN ITEMS 16 24 32 48 64 128 256)
    install(FILES ${quintarel_desktop}/icons/quintarel-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME quintarel.png)
  endforeach()
  install(FILES ${quintarel_desktop}/quintarel.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

if(EXISTS ${PROJECT_SOURCE_DIR}/docs/programmer-cli.1)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/programmer-cli.1
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# An example only: its device IDs are placeholders that the README explains how to fill in.
install(FILES ${quintarel_desktop}/60-quintarel-programmer.rules
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
