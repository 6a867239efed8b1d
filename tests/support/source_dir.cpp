/*
 * Defines Source_Dir from the build's macro; the header's extern declaration gives the constant
 * external linkage.
 */
#include "source_dir.hpp"

#if !defined(PELMO14_SOURCE_DIR)
#error "PELMO14_SOURCE_DIR must name the source folder"
#endif

namespace pelmo14::test {

const char* const Source_Dir = PELMO14_SOURCE_DIR;

} // namespace pelmo14::test
