# `make package`: a Debian package of what the install puts in place, for /usr.
include(${PROJECT_SOURCE_DIR}/data/app.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mrwuzzet)
set(CPACK_PACKAGE_VENDOR "${APP_DEVELOPER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${APP_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION "${APP_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${APP_HOMEPAGE}")
set(CPACK_PACKAGE_CONTACT "${APP_CONTACT}")

# The desktop entry is written during the install with the prefix the install
# is given: staged through DESTDIR, that prefix is /usr, not CPack's scratch folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from the program's own links; libqt6gui6 also holds the
# X platform plugin and the icon reader it loads.  The faces that stand in
# for the design's fonts (window/qt/look.cpp) are loaded by name only.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-liberation")

# `make package_source`: the sources alone, as the release's tarball holds
# them (tools/release.sh makes that one from the commit's tracked files):
# no history, no build folder and no release beside them.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME mrwuzzet-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/\\.git$" "/build[^/]*/" "/dist/" "/node_modules/")

include(CPack)
