// Read errors of the character reader: a directory as input.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "console/char_input.hpp"
#include "failure_capture.hpp"
#include "platform/platform.hpp"

namespace pelmo14 {
namespace {

using test::Message_Of;

TEST(Char_Input_Device, ReadErrorRaisesDeviceError)
{
    // Reading a directory fails with EISDIR.
    Input_File File{std::fopen("/", "r"), false};
    ASSERT_NE(File.Stream, nullptr);
    // Every read through the character reader fails with its one tag.
    EXPECT_EQ(Message_Of<Device_Error>([&] { Getc(File); }), Getc_Tag);
    EXPECT_EQ(Message_Of<Device_Error>([&] {
                  unsigned char C;
                  Get(File, C);
              }),
              Getc_Tag);
    EXPECT_EQ(Message_Of<Device_Error>([&] { Skip_Line(File, 1); }), Getc_Tag);
    std::fclose(File.Stream);
}

// A standard input whose descriptor cannot be examined is not taken for a
// regular file: its form feeds stay ordinary characters.
TEST(Char_Input_Device, AStreamThatCannotBeExaminedIsNoRegularFile)
{
    std::FILE* Stream = std::fopen("/dev/null", "r");
    ASSERT_NE(Stream, nullptr);
    close(fileno(Stream));
    EXPECT_FALSE(platform::Is_Regular_File(Stream));
    std::fclose(Stream);
}

} // namespace
} // namespace pelmo14
