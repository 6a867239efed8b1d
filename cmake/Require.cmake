# pelmo14_require(VAR PROGRAM PACKAGE): stops configure where find_program
# found no PROGRAM for VAR, naming the Debian package that brings it.
function(pelmo14_require var program package)
  if(NOT ${var})
    message(FATAL_ERROR "${program} is not installed (Debian package ${package}; "
                        "tests/install.sh installs it)")
  endif()
endfunction()
