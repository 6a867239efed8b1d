# Run when a Windows build is installed (and so when its zip is made):
# writes NOTICES.txt into the installed folder, with CR LF line ends, the
# Debian copyright files of the packages that hold the runtime libraries
# linked into the program, whose licences ask that their notices go with
# every copy: mingw-w64's C runtime and winpthreads. (GCC's runtime
# libraries, under its runtime exception, ask for none.) The compiler
# (COMPILER) says which files it links; dpkg, which packages hold them.
include(${CMAKE_CURRENT_LIST_DIR}/../linked.cmake)
set(packages)
foreach(library IN ITEMS libmingw32.a libmingwex.a libwinpthread.a)
  pelmo14_linked_package(owner "${COMPILER}" ${library})
  list(APPEND packages "${owner}")
endforeach()
list(REMOVE_DUPLICATES packages)
set(notices "pelmo14.exe holds code of these libraries, whose notices follow.\n")
foreach(package IN LISTS packages)
  execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" "${package}"
                  OUTPUT_VARIABLE source COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE ":.*" "" name "${package}")
  file(READ /usr/share/doc/${name}/copyright copyright)
  string(APPEND notices "\n== ${source} (Debian's ${name}: /usr/share/doc/${name}/copyright)\n\n"
         "${copyright}")
endforeach()
string(REPLACE "\n" "\r\n" notices "${notices}")
set(file "${BUILD_DIR}/NOTICES.txt")
file(WRITE "${file}" "${notices}")
file(INSTALL "${file}" DESTINATION "${CMAKE_INSTALL_PREFIX}")
