// The source folder that the map of raising points reads, named in this
// file alone: every other test source then compiles the same from any
// source folder, so that the cross builds' end-to-end suites, each in a
// package's own copy of the source, share one compiler cache (tests/e2e/).
#include "raising_points.hpp"

#if !defined(PELMO14_SOURCE_DIR)
#error "PELMO14_SOURCE_DIR must name the source folder"
#endif

namespace pelmo14::test {

const char* const Source_Dir = PELMO14_SOURCE_DIR;

} // namespace pelmo14::test
