# Run by cpack after it has made its packages: SHA256SUMS in the package
# folder, in the form that sha256sum -c reads, one line per package file.
# Lines for other files already there (the binary package beside the source
# archive) are kept; the lines are sorted by file name, as a reader of
# SHA256SUMS expects.
set(sums_file "${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS")
set(lines)
if(EXISTS "${sums_file}")
  file(STRINGS "${sums_file}" lines)
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${package}" NAME)
  file(SHA256 "${package}" hash)
  list(FILTER lines EXCLUDE REGEX "  ${name}$")
  list(APPEND lines "${hash}  ${name}")
endforeach()
# Sorted by name: each line as "name  hash" for the sort, then back.
list(TRANSFORM lines REPLACE "^([0-9a-f]+)  (.*)$" "\\2  \\1")
list(SORT lines)
list(TRANSFORM lines REPLACE "^(.*)  ([0-9a-f]+)$" "\\2  \\1")
list(JOIN lines "\n" text)
file(WRITE "${sums_file}" "${text}\n")
