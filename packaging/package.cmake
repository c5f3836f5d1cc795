# The Debian package: `cpack --config build/CPackConfig.cmake` (or
# `cmake --build build --target package`) packs what packaging/CMakeLists.txt
# installs into build/packages/. Its library dependencies come from
# dpkg-shlibdeps. On Windows a zip of the programs instead.
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_PACKAGE_NAME karvelo)
set(CPACK_PACKAGE_VENDOR "Karvelo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "carbon-fibre strengthening of reinforced-concrete beams")
# The long description, one Debian description line per list item.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Karvelo designs the strengthening of reinforced-concrete beams with"
  "externally bonded carbon-fibre sheet: the required fibre area and width (or"
  "the verdict that the section is insufficient), the anchorage length and the"
  "shear strengthening, with a 14-line GBK report file 碳纤维加固结果.txt."
  "It has a Chinese window, karvelo, and a command-line tool, karvelo-calc, for"
  "single beams (JSON Lines) and whole floors (CSV).")

set(KARVELO_PACKAGE_MAINTAINER "Karvelo maintainers <karvelo@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KARVELO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the window needs that no library link shows: Qt's platform plugins
# (only recommended by Qt's GUI library) and a CJK font to stand in for
# 宋体 and 隶书; the calculation book's faces (book/fonts.h), which it loads
# from Debian's font folders. dpkg-shlibdeps adds the libraries to these.
if(TARGET karvelo)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wqy-zenhei, fonts-arphic-uming, fonts-dejavu-core")
endif()

include(CPack)
