/*
 * Runs the character reader over real streams, once for each kind in test::Stream_Kinds, because a
 * regular file and a pipe treat form feeds differently. A test first calls Open, which fills the
 * File shared with the helpers and sets its regular-file flag. It then reads through Next_Char,
 * Getc or Skip_Line and compares what is left with Rest. A test that opens a second stream must
 * close the first itself, since TearDown closes just the one still held in File.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "console/char_input.hpp"
#include "failure_capture.hpp"
#include "platform/platform.hpp"
#include "raising_points.hpp"
#include "test_streams.hpp"

namespace pelmo14 {
namespace {

using test::Message_Of;

using test::Input_Kind;

class Char_Input : public ::testing::TestWithParam<Input_Kind> {
  protected:
    Input_File File{nullptr, false};

    void Open(const std::string& Bytes)
    {
        File.Stream = test::Open_Input(Bytes, GetParam());
        // As the set-up finds it: only a regular file makes FF a page mark.
        File.From_Regular_File = platform::Is_Regular_File(File.Stream);
        ASSERT_EQ(File.From_Regular_File, Regular());
    }
    bool Regular() const { return GetParam() == Input_Kind::File; }
    std::string Rest() { return test::Rest_Of(File.Stream); }
    int Next_Char()
    {
        // Unsigned, so byte 0xFF comes back as 255 and not as a negative number. At end of input
        // Get throws, so C is not returned unset.
        unsigned char C;
        Get(File, C);
        return C;
    }
    void TearDown() override
    {
        if (File.Stream != nullptr) {
            std::fclose(File.Stream);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Modes, Char_Input, ::testing::ValuesIn(test::Stream_Kinds),
                         [](const auto& Info) { return test::Input_Name(Info.param); });

TEST_P(Char_Input, GetSkipsLineMarksAndPageMarksOfRegularFilesOnly)
{
    // From a regular file the marks before 7 and the FF before 8 are passed over. From a pipe only
    // the LFs are, so the first FF is the first character read.
    Open("\n\n\f\n7\f8");
    if (Regular()) {
        EXPECT_EQ(Next_Char(), '7');
        EXPECT_EQ(Next_Char(), '8');
    } else {
        EXPECT_EQ(Next_Char(), '\f');
        EXPECT_EQ(Next_Char(), '7');
        EXPECT_EQ(Next_Char(), '\f');
    }
}

TEST_P(Char_Input, GetPassesBlanksCarriageReturnsAndByte255)
{
    Open(" \r\xff\n");
    EXPECT_EQ(Next_Char(), ' ');
    EXPECT_EQ(Next_Char(), '\r');
    EXPECT_EQ(Next_Char(), 255);
    EXPECT_THROW(Next_Char(), End_Error);
}

TEST_P(Char_Input, EndOfInputIsAskedForAgainAndNeverRemembered)
{
    // The first Get consumes both line marks before it raises; the later calls meet the end
    // afresh.
    Open("\n\n");
    EXPECT_THROW(Next_Char(), End_Error);
    EXPECT_EQ(Getc(File), End_Of_Input);
    EXPECT_THROW(Next_Char(), End_Error);
}

TEST_P(Char_Input, UngetcGivesTheCharacterBackOnceAndIgnoresEndOfInput)
{
    Open("ab");
    const int A = Getc(File);
    Ungetc(A, File);
    EXPECT_EQ(Getc(File), 'a');
    Ungetc(End_Of_Input, File);
    EXPECT_EQ(Getc(File), 'b');
    EXPECT_EQ(Getc(File), End_Of_Input);
}

TEST_P(Char_Input, SkipLine)
{
    struct Row {
        const char* Input;
        const char* Regular_Rest; // left after Skip_Line(1) from a regular file
        const char* Pipe_Rest;    // ... from a pipe
    };
    // One LF ends the skip, and a regular file also gives up a single FF right behind it, so of
    // two FFs the second stays. Text without a closing LF still counts as a line. The literal with
    // \xff is split because the b would otherwise join the hex escape.
    const Row Rows[] = {
        {"abc\n5\n", "5\n", "5\n"},
        {"ab\fc\r\n7\n", "7\n", "7\n"},
        {"abc\n\f7\n", "7\n", "\f7\n"},
        {"abc\n\f\f7\n", "\f7\n", "\f\f7\n"},
        {"\n\n7\n", "\n7\n", "\n7\n"},
        {"x", "", ""},
        {"abc\n", "", ""},
        {"a\xff"
         "b\nc",
         "c", "c"},
    };
    for (const Row& R : Rows) {
        Open(R.Input);
        Skip_Line(File, 1);
        EXPECT_EQ(Rest(), Regular() ? R.Regular_Rest : R.Pipe_Rest) << R.Input;
        std::fclose(File.Stream);
        // Keeps TearDown from closing the last row's stream a second time.
        File.Stream = nullptr;
    }
}

TEST_P(Char_Input, SkipLineCountsLines)
{
    Open("a\nb\nc\n");
    Skip_Line(File, 2);
    EXPECT_EQ(Rest(), "c\n");
}

TEST_P(Char_Input, SkipLineAtEndOfInput)
{
    Open("a\n");
    Skip_Line(File, 1);
    // Unlike the unterminated "x" above, no character is left here to make up a line.
    EXPECT_THROW(Skip_Line(File, 1), End_Error);
    // Lines skipped earlier in the same call stay skipped.
    std::fclose(File.Stream);
    Open("a\nb\n");
    EXPECT_THROW(Skip_Line(File, 3), End_Error);
    EXPECT_EQ(Getc(File), End_Of_Input);
}

TEST_P(Char_Input, TagsNameTheirRaisingPoints)
{
    Open("");
    const std::string Get_Tag = Message_Of<End_Error>([&] { Next_Char(); });
    const std::string Skip_Tag = Message_Of<End_Error>([&] { Skip_Line(File, 1); });
    const std::string Count_Tag = Message_Of<Constraint_Error>([&] { Skip_Line(File, 0); });
    // The match covers the whole message, so any suffix after the line number fails it.
    const std::regex Position(R"(char_input\.cpp:[0-9]+)");
    EXPECT_TRUE(std::regex_match(Get_Tag, Position)) << Get_Tag;
    EXPECT_TRUE(std::regex_match(Skip_Tag, Position)) << Skip_Tag;
    EXPECT_TRUE(std::regex_match(Count_Tag, std::regex(R"(char_input\.cpp:[0-9]+ explicit raise)")))
        << Count_Tag;
    EXPECT_TRUE(test::Tags_Agree(
        {{test::Raising_Point::Get_End, Get_Tag}, {test::Raising_Point::Skip_Line_End, Skip_Tag}}));
}

} // namespace
} // namespace pelmo14
