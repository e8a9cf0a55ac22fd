# Run by cpack after it has installed the files to package: adds the
# Debian changelog, signed by the package's maintainer and compressed as
# Debian keeps it (gzip -9 -n: no name or time inside), beside the
# copyright file.
set(doc ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/zodiax)
if(NOT EXISTS ${doc}/copyright)
  message(FATAL_ERROR "PackageChangelog: no ${doc}/copyright in the staged package")
endif()
set(ZODIAX_MAINTAINER "${CPACK_ZODIAX_MAINTAINER}")
configure_file(${CPACK_ZODIAX_CHANGELOG} ${doc}/changelog @ONLY)
execute_process(COMMAND ${CPACK_ZODIAX_GZIP} -9 -n ${doc}/changelog RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "PackageChangelog: gzip failed (${status})")
endif()
