// Every raising point made to raise, where a case can, and the tags checked
// against the map of raising points and the sources.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "console/char_input.hpp"
#include "console/int_input.hpp"
#include "console/output.hpp"
#include "failure_capture.hpp"
#include "posix_streams.hpp"
#include "raising_points.hpp"
#include "test_streams.hpp"

namespace pelmo14 {
namespace {

using test::Message_Of;
using test::Raising_Point;

// Runs Action on an input file over Bytes (a regular file), or over Bytes
// followed by a read error.
template <typename E, typename F>
std::string Input_Tag(const std::string& Bytes, bool Fails, F Action)
{
    Input_File File{Fails ? test::Open_Failing_Input(Bytes)
                          : test::Open_Input(Bytes, test::Input_Kind::File),
                    !Fails};
    const std::string Tag = Message_Of<E>([&] { Action(File); });
    std::fclose(File.Stream);
    return Tag;
}

// Runs Action on a file whose stream refuses every write from now on.
std::string Output_Tag(void (*Action)(Text_File&))
{
    test::Write_Log Log;
    Log.Refuse_From = 0;
    Text_File File{test::Open_Recording_Stream(Log), 1};
    const std::string Tag = Message_Of<Device_Error>([&] { Action(File); });
    std::fclose(File.Stream);
    return Tag;
}

std::map<Raising_Point, std::string> Tags_Seen()
{
    auto Read_Int = [](Input_File& File) {
        std::int32_t Item;
        Get(File, Item);
    };
    return {
        {Raising_Point::Char_Read,
         Input_Tag<Device_Error>("", true, [](Input_File& File) { Getc(File); })},
        // No input makes a push-back refuse: the stream takes back the
        // character just read. Its named constant stands in.
        {Raising_Point::Char_Push_Back, Ungetc_Tag},
        {Raising_Point::Get_End, Input_Tag<End_Error>("\n\n", false,
                                                      [](Input_File& File) {
                                                          unsigned char C;
                                                          Get(File, C);
                                                      })},
        {Raising_Point::Skip_Line_End,
         Input_Tag<End_Error>("", false, [](Input_File& File) { Skip_Line(File, 1); })},
        {Raising_Point::Load_Read, Input_Tag<Device_Error>("12", true, Read_Int)},
        {Raising_Point::Load_Push_Back, Load_Push_Back_Tag},
        {Raising_Point::Conversion, Input_Tag<Data_Error>("abc\n", false, Read_Int)},
        {Raising_Point::Field_End, Input_Tag<Data_Error>("1E\n", false, Read_Int)},
        {Raising_Point::Block_Write, Output_Tag([](Text_File& File) { Put(File, "text"); })},
        {Raising_Point::Char_Write, Output_Tag([](Text_File& File) { New_Line(File, 1); })},
    };
}

TEST(Raising_Points, EachPointHasATagOfItsOwnNamingItsSourceLine)
{
    const std::map<Raising_Point, std::string> Tags = Tags_Seen();
    ASSERT_EQ(Tags.size(), std::size(test::Raising_Points));
    EXPECT_TRUE(test::Tags_Agree(Tags));
}

TEST(Raising_Points, TheCheckFindsAMisplacedTag)
{
    // The check itself: a tag borrowed from another point, a tag naming the
    // read's own line twice, and a line that holds no tag are all found.
    std::map<Raising_Point, std::string> Tags = Tags_Seen();
    Tags[Raising_Point::Get_End] = Tags[Raising_Point::Char_Read];
    const std::string Conversion = Tags[Raising_Point::Conversion];
    const std::string First = Conversion.substr(0, Conversion.find(' '));
    Tags[Raising_Point::Conversion] = First + " instantiated at " + First;
    Tags[Raising_Point::Field_End] = "int_input.cpp:1";
    EXPECT_EQ(test::Check_Raising_Tags(Tags).size(), 4u)
        << test::Show(test::Check_Raising_Tags(Tags));
}

} // namespace
} // namespace pelmo14
