# The Debian packages of what `cmake --install` installs, one per component: `cpack -G DEB` in the build
# folder writes gearcap_VERSION_ARCH.deb (the programs) and python3-gearcap_VERSION_ARCH.deb (the Python
# module), which tools/check-package builds, installs and tries.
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
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL gearcap)
set(CPACK_DEBIAN_GEARCAP_PACKAGE_NAME gearcap)
set(CPACK_COMPONENT_GEARCAP_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_STRIP_FILES ON)
# The libraries (Qt 6, the C++ runtime) as dpkg-shlibdeps finds them in the programs; besides them the
# fonts the windows are drawn with, which no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Qt's native platform plugin for Wayland desktops; without it the windows go through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

if(GEARCAP_PYTHON)
  list(APPEND CPACK_COMPONENTS_ALL python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-gearcap)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # The summary line is the one of both packages (CPack has one for all components).
  string(JOIN "\n" CPACK_DEBIAN_PYTHON_DESCRIPTION
    "The Python module of gearcap: import gearcap gives the calculation of gearcap"
    "to Python, its inputs through the rules of the program's dialogs, results"
    "with units, studies as pandas tables computed on threads, and studies spread"
    "over a Dask cluster (gearcap.dask).")
  # The module is built for the system Python of its release; the study returns pandas tables. The
  # painting helper of pdf() and courses() comes with the programs.
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "${GEARCAP_PYTHON_DEPENDS}, python3-pandas, python3-numpy")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/python3-gearcap.prerm.in ${PROJECT_BINARY_DIR}/python3-gearcap/prerm
                 @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                 WORLD_EXECUTE)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/python3-gearcap/prerm)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_RECOMMENDS "gearcap (= ${PROJECT_VERSION}), python3-pint, python3-dask, python3-distributed")
endif()
include(CPack)
