// Read errors of the integer reader: before a literal and inside one.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "console/char_input.hpp"
#include "console/int_input.hpp"
#include "failure_capture.hpp"
#include "posix_streams.hpp"
#include "raising_points.hpp"

namespace pelmo14 {
namespace {

using test::Message_Of;

// The tag of the Device_Error that a read of File raises.
std::string Read_Error_Tag(Input_File File)
{
    std::int32_t Item;
    const std::string Tag = Message_Of<Device_Error>([&] { Get(File, Item); });
    std::fclose(File.Stream);
    return Tag;
}

TEST(Int_Input_Tags, ReadErrorsBeforeTheLiteralCarryTheCharacterReadersTag)
{
    // A directory fails at the first read, which the blank skipping makes
    // through the character reader.
    std::FILE* Directory = std::fopen("/", "r");
    ASSERT_NE(Directory, nullptr);
    EXPECT_EQ(Read_Error_Tag({Directory, false}), Getc_Tag);
    for (const char* Before_Failure : {"", " \n\t"}) {
        EXPECT_EQ(Read_Error_Tag({test::Open_Failing_Input(Before_Failure), false}), Getc_Tag)
            << Before_Failure;
    }
}

TEST(Int_Input_Tags, ReadErrorInsideALiteralCarriesTheReadersOwnTag)
{
    // Each input fails right after the text given, inside the literal.
    for (const char* Before_Failure : {"12", "-", "16#F", "1E", "7#1#", "1_"}) {
        EXPECT_EQ(Read_Error_Tag({test::Open_Failing_Input(Before_Failure), false}), Load_Read_Tag)
            << Before_Failure;
    }
    EXPECT_TRUE(test::Tags_Agree({{test::Raising_Point::Load_Read, Load_Read_Tag},
                                  {test::Raising_Point::Char_Read, Getc_Tag}}));
}

} // namespace
} // namespace pelmo14
