# Run by cpack once the package's files are staged: the Installed-Size field as dpkg-gencontrol
# counts it, each file and link in whole KiB rounded up, every folder one KiB.  cpack's own sum
# rounds once over all the files and comes out smaller.
file(GLOB_RECURSE girdiler LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
set(kib 1)  # the root folder
foreach(girdi IN LISTS girdiler)
  if(IS_SYMLINK "${girdi}")
    file(READ_SYMLINK "${girdi}" hedef)
    string(LENGTH "${hedef}" boyut)
    math(EXPR kib "${kib} + (${boyut} + 1023) / 1024")
  elseif(IS_DIRECTORY "${girdi}")
    math(EXPR kib "${kib} + 1")
  else()
    file(SIZE "${girdi}" boyut)
    math(EXPR kib "${kib} + (${boyut} + 1023) / 1024")
  endif()
endforeach()
set(CPACK_DEBIAN_PACKAGE_INSTALLED_SIZE ${kib})
