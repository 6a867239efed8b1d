// The source folder, which the map of raising points reads
// (raising_points.hpp). source_dir.cpp alone names it, so that every other
// test source compiles the same from any source folder: the cross builds'
// end-to-end suites, each in a package's own copy of the source, then
// share one compiler cache (tests/e2e/).
#pragma once

namespace pelmo14::test {

extern const char* const Source_Dir;

} // namespace pelmo14::test
