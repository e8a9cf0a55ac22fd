# The compiler and linker flags Debian builds its packages with, from
# dpkg-buildflags with every hardening feature on: stack protector,
# _FORTIFY_SOURCE, read-only relocations and immediate binding (relro,
# bindnow), format-string checks. The binaries of the Debian package are
# built from this tree, so they carry them. Left out of the sanitizer and
# fuzzing builds, whose instrumentation they would get in the way of.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
set(zx_buildflags_default OFF)
if(DPKG_BUILDFLAGS AND NOT ZODIAX_SANITIZE AND NOT ZODIAX_FUZZ)
  set(zx_buildflags_default ON)
endif()
option(ZODIAX_DPKG_BUILDFLAGS "Build with Debian's hardening flags from dpkg-buildflags"
       ${zx_buildflags_default})

# The value dpkg-buildflags gives for `flag` (CFLAGS, CPPFLAGS, ...). The
# source directory is the working directory, so -ffile-prefix-map turns
# the paths inside the binaries into relative ones.
function(zx_dpkg_buildflag flag out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${flag}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${flag} failed (${status}); configure with "
                        "-DZODIAX_DPKG_BUILDFLAGS=OFF to build without Debian's flags")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

if(ZODIAX_DPKG_BUILDFLAGS)
  if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "ZODIAX_DPKG_BUILDFLAGS needs dpkg-buildflags (Debian's dpkg-dev)")
  endif()
  zx_dpkg_buildflag(CPPFLAGS cppflags)
  zx_dpkg_buildflag(CFLAGS cflags)
  zx_dpkg_buildflag(CXXFLAGS cxxflags)
  zx_dpkg_buildflag(LDFLAGS ldflags)
  string(APPEND CMAKE_C_FLAGS " ${cppflags} ${cflags}")
  string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
  foreach(kind EXE SHARED MODULE)
    string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${ldflags}")
  endforeach()
  message(STATUS "Debian build flags: ${cppflags} ${cxxflags} ${ldflags}")
endif()
