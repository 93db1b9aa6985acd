# The Debian package of what `cmake --install` installs: `cpack -G DEB` in the build folder writes
# gearcap_VERSION_ARCH.deb (tools/check-package builds it, installs it and tries it).
set(CPACK_PACKAGE_NAME gearcap)
set(CPACK_PACKAGE_VENDOR gearcap)
set(CPACK_PACKAGE_CONTACT "gearcap developers <gearcap@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "load capacity of a cylindrical gear pair by ISO 6336")
# The long description in lines of a control file's width.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "gearcap calculates the load capacity of one cylindrical gear pair by ISO 6336"
  "(2019): spur or helical, external or internal gearing, one load level or a load"
  "spectrum of 2 to 20 levels, with the safety factors against pitting and tooth"
  "breakage, equivalent loads, damage sums and service life."
  "The package holds the desktop program gearcap and gearcap-cli, the same"
  "calculation without a window for scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_STRIP_FILES ON)
# The libraries (Qt 6, the C++ runtime) as dpkg-shlibdeps finds them in the programs; besides them the
# fonts the windows are drawn with, which no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Qt's native platform plugin for Wayland desktops; without it the windows go through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
