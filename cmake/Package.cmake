# SPDX-License-Identifier: MIT
# The Debian packages: `cpack -G DEB` in the build folder makes one per install component.
# quintarel-cli holds the command-line programmer and needs no Qt, so that a build server
# installs it without Qt and X; quintarel holds the window programs and depends on it.
# dpkg-shlibdeps works out each package's libraries (Qt 6 among them) from its programs.
set(CPACK_PACKAGE_NAME quintarel)
set(CPACK_PACKAGE_VENDOR "The Quintarel developers")
set(CPACK_PACKAGE_CONTACT "Quintarel maintainers <maintainers@quintarel.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL)
if(TARGET programmer-cli)
  list(APPEND CPACK_COMPONENTS_ALL cli)
endif()
if(TARGET programmer OR TARGET programmer_ru)
  list(APPEND CPACK_COMPONENTS_ALL gui)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Component dependencies become Depends with the exact version.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

# The first line of a description is the package's synopsis; the others stay within 80 columns.
set(CPACK_DEBIAN_CLI_PACKAGE_NAME quintarel-cli)
set(CPACK_DEBIAN_CLI_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_CLI_DESCRIPTION "AVR microcontroller programmer for the command line
Detects, reads, writes and verifies ATtiny and ATmega chips (signature,
calibration bytes, fuses, lock byte, flash and EEPROM with Intel HEX files)
through a USB CDC in-system programmer, from a shell, a Makefile or a CI job.

The package holds programmer-cli, its manual page and bash completion, and an
example udev rules file for the programmer's port. An emulated programmer lets
it run without hardware. It needs no Qt and no display.")

set(CPACK_DEBIAN_GUI_PACKAGE_NAME quintarel)
set(CPACK_DEBIAN_GUI_PACKAGE_SECTION electronics)
set(CPACK_COMPONENT_GUI_DEPENDS cli)
# The windows draw through a platform plugin that no library links against.
set(CPACK_DEBIAN_GUI_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_GUI_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_GUI_DESCRIPTION "AVR microcontroller programmer with Qt windows
Detects, reads, writes and verifies ATtiny and ATmega chips (signature,
calibration bytes, fuses, lock byte, flash and EEPROM with Intel HEX files)
through a USB CDC in-system programmer. Fuse and lock bits are edited one by
one, each with what it does.

The package holds two window programs: programmer, in English, and
programmer_ru, the earlier Russian edition with fewer features. The
command-line programmer comes with quintarel-cli.")

include(CPack)
