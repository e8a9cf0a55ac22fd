# Read by cpack before it makes the package: names the package's
# maintainer, the person or team who builds and answers for it. The
# project has no address of its own, so it is the builder's:
# ZODIAX_MAINTAINER when the build was configured with it, else Debian's
# usual DEBFULLNAME and DEBEMAIL at packaging time (DEBEMAIL may also hold
# "Name <address>"). Without any of them no package is made.
if(NOT CPACK_ZODIAX_MAINTAINER)
  if("$ENV{DEBEMAIL}" MATCHES "<.*>")
    set(CPACK_ZODIAX_MAINTAINER "$ENV{DEBEMAIL}")
  elseif(NOT "$ENV{DEBEMAIL}" STREQUAL "" AND NOT "$ENV{DEBFULLNAME}" STREQUAL "")
    set(CPACK_ZODIAX_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  endif()
endif()
if(NOT CPACK_ZODIAX_MAINTAINER MATCHES "^[^<>]+ <[^<> ]+@[^<> ]+>$")
  message(FATAL_ERROR
    "The Debian package needs its maintainer as \"Name <address>\", not "
    "\"${CPACK_ZODIAX_MAINTAINER}\": set DEBFULLNAME and DEBEMAIL, or configure with "
    "-DZODIAX_MAINTAINER=\"Your Name <you@your.domain>\".")
endif()
set(CPACK_PACKAGE_CONTACT "${CPACK_ZODIAX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_ZODIAX_MAINTAINER}")
