# Installation and the Debian package.
#
#   <prefix>/lib/zodiax/    zx_305, zx_reports, libephem_hw.so, libephem_sw.so,
#                           libzx_reports_pdf.so (zx_reports --pdf),
#                           libzx_sound.so (the chime, loaded when it plays)
#                           (the program loads its engine from its own directory;
#                           run from here it keeps its files in its data
#                           directory, $XDG_DATA_HOME/zodiax)
#   <prefix>/bin/           zodiax and zx_reports, links into lib/zodiax
#   <prefix>/share/         the menu entry, the icons, the AppStream metainfo,
#                           the manual pages
#
# `cmake --install build --prefix DIR` (DESTDIR honoured) or
# `cpack -G DEB --config build/CPackConfig.cmake` for the .deb.

set(ZODIAX_PROGRAM_SUBDIR lib/zodiax)
set(ZODIAX_APPSTREAM_ID "io.github.zodiax.Zodiax" CACHE STRING "AppStream component id")
set(ZODIAX_HOMEPAGE "https://zodiax.example.org" CACHE STRING "The project's web address")
set(ZODIAX_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence expression")
set(ZODIAX_RELEASE_DATE "2026-12-24" CACHE STRING "Date of this version's release")
set(ZODIAX_PACKAGE_PREFIX /usr)
set(ZODIAX_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS zx_305 zx_reports RUNTIME DESTINATION ${ZODIAX_PROGRAM_SUBDIR})
install(TARGETS ephem_hw ephem_sw zx_reports_pdf zx_sound LIBRARY DESTINATION ${ZODIAX_PROGRAM_SUBDIR})

# The two commands are relative links, so the tree works under any prefix;
# the programs find their directory through the resolved link.
set(links ${PROJECT_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${links})
file(CREATE_LINK ../${ZODIAX_PROGRAM_SUBDIR}/zx_305 ${links}/zodiax SYMBOLIC)
file(CREATE_LINK ../${ZODIAX_PROGRAM_SUBDIR}/zx_reports ${links}/zx_reports SYMBOLIC)
install(FILES ${links}/zodiax ${links}/zx_reports DESTINATION bin)

# Menu entry, AppStream metainfo.
set(desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
install(FILES ${desktop}/zodiax.desktop DESTINATION share/applications)
configure_file(${desktop}/zodiax.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/share/${ZODIAX_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/share/${ZODIAX_APPSTREAM_ID}.metainfo.xml
  DESTINATION share/metainfo)

# Icons: the scalable drawing and the sizes rendered from it.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_files)
foreach(size ${ZODIAX_ICON_SIZES})
  set(png ${PROJECT_BINARY_DIR}/share/icons/${size}/zodiax.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/share/icons/${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${desktop}/zodiax.svg
    DEPENDS ${desktop}/zodiax.svg
    COMMENT "Rendering the ${size}-pixel icon")
  list(APPEND icon_files ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(zodiax_icons ALL DEPENDS ${icon_files})
install(FILES ${desktop}/zodiax.svg DESTINATION share/icons/hicolor/scalable/apps)

# Manual pages, compressed as Debian keeps them (gzip -n: no name or time
# inside, so the same page gives the same bytes).
find_program(GZIP gzip REQUIRED)
set(ZODIAX_PROGRAM_DIR "<prefix>/${ZODIAX_PROGRAM_SUBDIR}")
set(man_files)
foreach(page zodiax zx_reports)
  set(man ${PROJECT_BINARY_DIR}/share/man/${page}.1)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1 ${man} @ONLY)
  add_custom_command(OUTPUT ${man}.gz
    COMMAND ${GZIP} -9 -n -c ${man} > ${man}.gz
    DEPENDS ${man}
    COMMENT "Compressing the manual page ${page}(1)")
  list(APPEND man_files ${man}.gz)
  install(FILES ${man}.gz DESTINATION share/man/man1)
endforeach()
add_custom_target(zodiax_manual_pages ALL DEPENDS ${man_files})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zodiax)
set(CPACK_PACKAGE_VENDOR "Zodiax")
set(CPACK_PACKAGE_CONTACT "Zodiax developers <zodiax@example.org>" CACHE STRING
  "The package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop calendar and astronomy almanac")
set(CPACK_PACKAGE_DESCRIPTION "Zodiax shows a month calendar with today, weekends, ISO week numbers \
and moon phases, today's sunrise and sunset and the day's event (holidays of eleven countries, \
feasts, daylight-saving changes, equinoxes and solstices), with sun and moon rise, set and \
twilight, positions, moon phases, a city database, world time zones and yearly reports.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${ZODIAX_PACKAGE_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZODIAX_HOMEPAGE})
# The shared libraries the programs link come from dpkg-shlibdeps; what is
# loaded at run time by name (Qt's X11 and Wayland platform plugins, the
# fonts the windows are drawn in, the icon theme) is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
