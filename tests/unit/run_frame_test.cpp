/*
 * Captures what To_Stderr writes by pointing descriptor 2 at a temporary file during the call.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "run/run_frame.hpp"
#include "test_streams.hpp"

namespace pelmo14 {
namespace {

TEST(To_Stderr, SkipsCarriageReturnsOnly)
{
    std::fflush(stderr);
    std::FILE* Capture = test::Open_Temporary_File();
    const int Saved = dup(2);
    dup2(fileno(Capture), 2);
    To_Stderr("a\rb\r\n c\n");
    std::fflush(stderr);
    dup2(Saved, 2);
    close(Saved);
    // Descriptor 2 shared its file offset with Capture, so the writes left Capture at the end.
    std::rewind(Capture);
    EXPECT_EQ(test::Rest_Of(Capture), "ab\n c\n");
    std::fclose(Capture);
}

} // namespace
} // namespace pelmo14
