# pelmo14_linked_package(VAR COMPILER LIBRARY): the Debian package that
# holds LIBRARY as COMPILER links it ("libc6-dev:amd64"), as dpkg knows it
# now. Included by what names the libraries a program holds
# (repack.cmake, windows/notices.cmake).
function(pelmo14_linked_package var compiler library)
  execute_process(COMMAND "${compiler}" -print-file-name=${library} OUTPUT_VARIABLE path
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  file(REAL_PATH "${path}" path)
  execute_process(COMMAND dpkg-query -S "${path}" OUTPUT_VARIABLE owner
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE ":[^:]*$" "" owner "${owner}")
  set(${var} "${owner}" PARENT_SCOPE)
endfunction()
