# The Debian package: `cpack -G DEB` in a build tree (scripts/package.sh)
# writes stereon_<version>_<arch>.deb. The program and its two libraries go
# to the private folder /usr/lib/<multiarch>/stereon (found through the
# program's $ORIGIN rpath; no linker cache involved), a link /usr/bin/Stereon,
# and the desktop files under /usr/share.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stereon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "The Stereon developers <developers@stereon.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "build and draw figures of solid geometry")
set(CPACK_PACKAGE_DESCRIPTION
  "Stereon is a desktop program in which teachers and students build figures
of solid geometry: points placed in space with a 3D cursor or by their
coordinates, segments, faces and convex solids on them, and points
constructed from others that follow their parents. The figure is drawn as a
wireframe in parallel projection with hidden lines dashed; figures are saved
as .stn documents. The interface is in Simplified Chinese.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/stereon/stereon")
# The libraries the binaries link are found by dpkg-shlibdeps; the Qt
# platform plugins, the CJK font and Qt's Chinese translations are loaded at
# run time and declared here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# The installed size the files really take (see the script).
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebInstalledSize.cmake)
include(CPack)
