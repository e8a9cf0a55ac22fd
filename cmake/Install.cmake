# Installation and the Debian package.
#
#   <prefix>/lib/zodiax/    zx_305, zx_reports, libephem_hw.so, libephem_sw.so,
#                           libzx_reports_pdf.so (zx_reports --pdf),
#                           libzx_sound.so (the chime, loaded when it plays),
#                           libzx_print.so (printing, loaded on the first print),
#                           libzx_handover.so (the hand-over between starts,
#                           loaded once the window shows or by a later start)
#                           (the program loads its engine from its own directory;
#                           run from here it keeps its files in its data
#                           directory, $XDG_DATA_HOME/zodiax)
#   <prefix>/bin/           zodiax and zx_reports, links into lib/zodiax
#   <prefix>/share/         the menu entry, the icons, the AppStream metainfo,
#                           the manual pages, the copyright file (doc/zodiax)
#
# `cmake --install build --prefix DIR` (DESTDIR honoured) or
# `cpack -G DEB --config build/CPackConfig.cmake` for the .deb.

set(ZODIAX_PROGRAM_SUBDIR lib/zodiax)
set(ZODIAX_APPSTREAM_ID "io.github.zodiax.Zodiax" CACHE STRING "AppStream component id")
# Addresses the project does not have yet stay empty, and the fields that
# would name them are left out (README, "Install").
set(ZODIAX_HOMEPAGE "" CACHE STRING "The project's web address (empty: none)")
# Build trees configured before kept a placeholder address here.
if(ZODIAX_HOMEPAGE STREQUAL "https://zodiax.example.org")
  set_property(CACHE ZODIAX_HOMEPAGE PROPERTY VALUE "")
endif()
set(ZODIAX_SCREENSHOT_URL "" CACHE STRING
  "Web address of the screenshot docs/screenshot.png for software centres (empty: none)")
set(ZODIAX_MAINTAINER "" CACHE STRING
  "The Debian package's maintainer, \"Name <address>\" (empty: DEBFULLNAME and DEBEMAIL when packaging)")
set(ZODIAX_RELEASE_DATE "2026-12-24" CACHE STRING "Date of this version's release")
set(ZODIAX_PACKAGE_PREFIX /usr)
set(ZODIAX_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS zx_305 zx_reports RUNTIME DESTINATION ${ZODIAX_PROGRAM_SUBDIR})
install(TARGETS ephem_hw ephem_sw zx_reports_pdf zx_sound zx_print zx_handover
  LIBRARY DESTINATION ${ZODIAX_PROGRAM_SUBDIR})
# The checksums the program checks each engine build against before loading it.
install(FILES $<TARGET_FILE:ephem_hw>.sha256 $<TARGET_FILE:ephem_sw>.sha256
  DESTINATION ${ZODIAX_PROGRAM_SUBDIR})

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
set(ZODIAX_METAINFO_LINKS "")
if(ZODIAX_HOMEPAGE)
  string(APPEND ZODIAX_METAINFO_LINKS
    "\n  <url type=\"homepage\">${ZODIAX_HOMEPAGE}</url>")
endif()
if(ZODIAX_SCREENSHOT_URL)
  string(APPEND ZODIAX_METAINFO_LINKS "
  <screenshots>
    <screenshot type=\"default\">
      <caption>The month calendar with today's sunrise, sunset and event</caption>
      <image>${ZODIAX_SCREENSHOT_URL}</image>
    </screenshot>
  </screenshots>")
endif()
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

# The licence and, in the package, the Debian changelog.
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION share/doc/zodiax)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zodiax)
set(CPACK_PACKAGE_VENDOR "Zodiax")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop calendar and astronomy almanac")
# One line per line of the control file's extended description.
set(CPACK_PACKAGE_DESCRIPTION "\
Zodiax shows a month calendar with today, weekends, ISO week numbers and
moon phases, today's sunrise and sunset and the day's event: holidays of
eleven countries, feasts, daylight-saving changes, equinoxes and solstices.
Around it are sun and moon rise, set and twilight, positions, moon phases,
a database of 682 cities with their time zones, world time zones, an
hourly chime and yearly calendar, moon and sunrise reports.

The command zx_reports writes the same reports without a window, as text
files or a PDF document, and the year's almanac as an iCalendar file.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${ZODIAX_PACKAGE_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(ZODIAX_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZODIAX_HOMEPAGE})
endif()
# The shared libraries the programs link come from dpkg-shlibdeps; what is
# loaded at run time by name (Qt's X11 and Wayland platform plugins, the
# fonts the windows are drawn in, the icon theme) is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
# Directories in the package are 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The maintainer is named when the package is made (cmake/PackageMaintainer.cmake),
# and the changelog, which carries that name, is written into the package then
# (cmake/PackageChangelog.cmake).
set(CPACK_ZODIAX_MAINTAINER "${ZODIAX_MAINTAINER}")
set(CPACK_ZODIAX_CHANGELOG ${PROJECT_SOURCE_DIR}/debian/changelog)
set(CPACK_ZODIAX_GZIP ${GZIP})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageMaintainer.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageChangelog.cmake)
include(CPack)
