# Debian's hardening flags for every target of an optimised native build:
# what dpkg-buildflags gives with hardening=+all (fortified functions,
# stack protector, stack clash protection, read-only relocations bound at
# start). The optimisation and debug flags stay the build type's; a Debug
# or sanitizer build goes without (fortification needs optimisation).
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
string(TOUPPER "${CMAKE_BUILD_TYPE}" STEREON_BUILD_TYPE_UPPER)
if(DPKG_BUILDFLAGS AND NOT STEREON_SANITIZE AND NOT STEREON_BUILD_TYPE_UPPER STREQUAL "DEBUG")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        ${DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-O|^-g$|prefix-map=")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
endif()
