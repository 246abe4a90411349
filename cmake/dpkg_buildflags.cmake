# Debian's build flags with all hardening on (fortify, stack protector, format checks, relro,
# bind now), as a package built by Debian's tools gets them, for the code of the installed
# program (included where it is built).  Not for the sanitizer and fuzzing builds, whose
# instrumentation replaces these checks, nor for an unoptimised build, where fortify cannot
# work, nor where dpkg-buildflags is missing.
find_program(SELVARAN_DPKG_BUILDFLAGS dpkg-buildflags)
# Whether they are on, for the package's tests.
set(SELVARAN_SERTLESTIRME OFF CACHE INTERNAL "")
if(SELVARAN_SANITIZE OR SELVARAN_FUZZ OR CMAKE_BUILD_TYPE STREQUAL "Debug"
   OR NOT SELVARAN_DPKG_BUILDFLAGS)
  return()
endif()
set(SELVARAN_SERTLESTIRME ON CACHE INTERNAL "")

function(selvaran_dpkg_buildflag name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${SELVARAN_DPKG_BUILDFLAGS} --get ${name}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # The build type chooses optimisation and debug information; the prefix maps only name this
  # checkout in debug information that the package strips, and would keep checkouts from
  # sharing the compiler cache.
  list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9s]?|f(file|debug|macro)-prefix-map=.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

selvaran_dpkg_buildflag(CPPFLAGS cppflags)
selvaran_dpkg_buildflag(CXXFLAGS cxxflags)
selvaran_dpkg_buildflag(LDFLAGS ldflags)
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
message(VERBOSE "dpkg-buildflags: ${cppflags} ${cxxflags} ${ldflags}")
