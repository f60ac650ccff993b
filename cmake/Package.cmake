# The Debian package: `cpack -G DEB` in the build folder. dpkg-shlibdeps works out the
# libraries' packages (Qt 6 among them) from the installed programs.
set(CPACK_PACKAGE_NAME quintarel)
set(CPACK_PACKAGE_VENDOR "Quintarel maintainers")
set(CPACK_PACKAGE_CONTACT "Quintarel maintainers <maintainers@quintarel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "AVR microcontroller programmer for a USB serial in-system programmer")
set(CPACK_PACKAGE_DESCRIPTION
  "Detects, reads, writes and verifies ATtiny and ATmega chips (flash, EEPROM, fuses, lock byte) \
through a USB CDC in-system programmer. Two window programs, programmer (English) and \
programmer_ru (Russian edition), and the command-line tool programmer-cli.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window programs draw through a platform plugin that no library links against.
if(TARGET programmer OR TARGET programmer_ru)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
endif()

include(CPack)
