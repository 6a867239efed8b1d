// Console output on streams that record every write and refuse on demand.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "console/failures.hpp"
#include "console/output.hpp"
#include "dialogue_model.hpp"
#include "failure_capture.hpp"
#include "posix_streams.hpp"
#include "raising_points.hpp"
#include "standard_files.hpp"

namespace pelmo14 {
namespace {

using test::Write_Log;

// Gives each test a fresh recording stream at column 1. Log must stay declared before File: File's
// initializer hands it to the stream, and it must outlive the stream, which the destructor closes
// before any member goes.
class Output : public ::testing::Test {
  protected:
    Write_Log Log;
    Text_File File{test::Open_Recording_Stream(Log), 1};

    ~Output() override { std::fclose(File.Stream); }

    // The tag of the Device_Error that Action raises.
    template <typename F> static std::string Device_Tag(F Action)
    {
        return test::Message_Of<Device_Error>(Action);
    }
};

TEST_F(Output, PutTextIsOneWriteAndCountsEveryCharacter)
{
    Put(File, "a\nb");
    ASSERT_EQ(Log.Writes.size(), 1u);
    EXPECT_EQ(Log.Writes[0], "a\nb");
    EXPECT_EQ(File.Column, 4u); // the LF counts as one column
}

TEST_F(Output, EmptyPutWritesNothing)
{
    Put(File, "");
    EXPECT_TRUE(Log.Writes.empty());
    EXPECT_EQ(File.Column, 1u);
}

TEST_F(Output, PutLineWriteSizes)
{
    // Up to 512 characters leave in one write together with the line end. Of a longer text, all
    // but the last 512 go first, then those 512 with the LF: 2000 gives 1488 and 513.
    struct Row {
        std::size_t Length;
        std::vector<std::size_t> Writes;
    };
    const Row Rows[] = {{0, {1}},     {17, {18}},      {511, {512}},
                        {512, {513}}, {513, {1, 513}}, {2000, {1488, 513}}};
    for (const Row& R : Rows) {
        Log.Writes.clear();
        // A start other than 1 shows that Put_Line itself resets the column.
        File.Column = 7;
        std::string Text(R.Length, 'x');
        for (std::size_t K = 0; K < R.Length; ++K) {
            // The letters vary, so that two parts written in the wrong order would show in the
            // joined log.
            Text[K] = static_cast<char>('a' + K % 26);
        }
        Put_Line(File, Text);
        std::vector<std::size_t> Sizes;
        for (const auto& W : Log.Writes) {
            Sizes.push_back(W.size());
        }
        EXPECT_EQ(Sizes, R.Writes) << R.Length;
        EXPECT_EQ(Log.All(), Text + "\n");
        EXPECT_EQ(File.Column, 1u);
    }
}

TEST_F(Output, NewLineWritesOneByteAtATime)
{
    Put(File, "ab");
    // The two line ends arrive as two writes, unlike the single block of Put_Line.
    New_Line(File, 2);
    EXPECT_EQ(Log.Writes, (std::vector<std::string>{"ab", "\n", "\n"}));
    EXPECT_EQ(File.Column, 1u);
}

TEST_F(Output, NewLineRefusesSpacingBelowOne)
{
    Put(File, "ab");
    EXPECT_THROW(New_Line(File, 0), Constraint_Error);
    EXPECT_THROW(New_Line(File, -1), Constraint_Error);
    // The spacing is refused before anything is written, so the log and the column still show only
    // "ab".
    EXPECT_EQ(Log.Writes.size(), 1u);
    EXPECT_EQ(File.Column, 3u);
}

TEST_F(Output, FieldsBeyondTheImageBufferAreRefused)
{
    // Widths 0 to 255 and bases 2 to 16, both ends taken; anything else
    // writes nothing.
    Put(File, 5, Max_Field);
    Put(File, 255, 0, 16);
    Put(File, 5, 0, 2);
    EXPECT_EQ(Log.All(), std::string(254, ' ') + "5" + "16#FF#" + "2#101#");
    Log.Writes.clear();
    EXPECT_THROW(Put(File, 5, Max_Field + 1), Constraint_Error);
    EXPECT_THROW(Put(File, 5, -1), Constraint_Error);
    EXPECT_THROW(Put(File, 5, 11, 1), Constraint_Error);
    EXPECT_THROW(Put(File, 5, 11, 17), Constraint_Error);
    EXPECT_TRUE(Log.Writes.empty());
    // The accepted fields take 255, 6 and 6 characters, so the column goes from 1 to 268, and the
    // refused calls add nothing.
    EXPECT_EQ(File.Column, 268u);
}

// The same through Put: one write of the minus and the digit, after what
// was written before it and before what follows.
TEST_F(Output, PutOfOneDigitNegativeValuesAtTheNarrowestWidths)
{
    for (std::int32_t Value = -1; Value >= -9; --Value) {
        // Both widths are narrower than the two characters needed, so the field grows instead of
        // cutting the sign or the digit.
        for (int Width : {0, 1}) {
            Log.Writes.clear();
            Put(File, "[");
            Put(File, Value, Width);
            Put(File, "]");
            const std::vector<std::string> Wanted = {"[", "-" + std::to_string(-Value), "]"};
            EXPECT_EQ(Log.Writes, Wanted) << Value << " width " << Width;
        }
    }
}

TEST_F(Output, ListingLineColumns)
{
    Put(File, test::Heading.c_str());
    for (std::int32_t V : {-3, 5, 12}) {
        Put(File, V);
    }
    // Each default field is 11 wide, so three of them take 33 columns; with the start at 1, that
    // leaves 43 for the heading.
    EXPECT_EQ(File.Column, 77u);
    EXPECT_EQ(Log.Writes.size(), 4u);
    New_Line(File);
    EXPECT_EQ(File.Column, 1u);
}

TEST_F(Output, RefusedWritesRaiseDeviceErrorAndKeepColumn)
{
    Put(File, "abc");
    // The limit counts bytes: set to what is already written, it refuses the very next byte.
    Log.Refuse_From = Log.Written;
    const std::string Block_Tag = Device_Tag([&] { Put(File, "x"); });
    const std::string Char_Tag = Device_Tag([&] { New_Line(File); });
    EXPECT_TRUE(std::regex_match(Block_Tag, std::regex(R"(output\.cpp:[0-9]+)"))) << Block_Tag;
    EXPECT_TRUE(std::regex_match(Char_Tag, std::regex(R"(output\.cpp:[0-9]+)"))) << Char_Tag;
    EXPECT_TRUE(test::Tags_Agree({{test::Raising_Point::Block_Write, Block_Tag},
                                  {test::Raising_Point::Char_Write, Char_Tag}}));
    // Every block write shares the block-write tag.
    EXPECT_EQ(Device_Tag([&] { Put_Line(File, "x"); }), Block_Tag);
    EXPECT_EQ(Device_Tag([&] { Put(File, 7); }), Block_Tag);
    // Still 1 plus the three characters of "abc": a refused write does not move the column.
    EXPECT_EQ(File.Column, 4u);
    EXPECT_EQ(Log.All(), "abc");
}

TEST_F(Output, WhatWasWrittenBeforeARefusalStays)
{
    Put(File, "ab");
    // Room for one more byte: the first line end gets through and the second is refused. The
    // column stays at 3 even so, because New_Line failed before resetting it.
    Log.Refuse_From = Log.Written + 1;
    EXPECT_THROW(New_Line(File, 2), Device_Error);
    EXPECT_EQ(Log.All(), "ab\n");
    EXPECT_EQ(File.Column, 3u);

    // Of 600 characters the first 88 go out as their own write and fit in the 100 bytes. The
    // closing block of 513 does not fit and is refused whole, so none of it appears in the log.
    Log.Refuse_From = Log.Written + 100;
    EXPECT_THROW(Put_Line(File, std::string(600, 'z')), Device_Error);
    EXPECT_EQ(Log.All(), "ab\n" + std::string(88, 'z'));
    EXPECT_EQ(File.Column, 3u);
}

TEST(OutputDevice, DevFullRefusesEveryWrite)
{
    std::FILE* Full = std::fopen("/dev/full", "w");
    ASSERT_NE(Full, nullptr);
    Text_File File{Full, 1};
    // Without a buffer each write reaches the device during the call; a buffered stream could
    // accept the text and fail only at a later flush.
    Make_Unbuffered(File);
    EXPECT_THROW(Put(File, "banner"), Device_Error);
    EXPECT_THROW(New_Line(File), Device_Error);
    EXPECT_EQ(File.Column, 1u);
    std::fclose(Full);
}

// The closing adds a line end only behind a text that has none.
TEST(Closing, TerminatesAnOpenLineOnly)
{
    struct Row {
        const char* Name;
        void (*Write)();
        const char* Expected;
    };
    // Whether a line is open is judged by the column, not by the last character. Put counts an LF
    // as one more column, so "abc\n" still gets a line end, while Put_Line and New_Line return to
    // column 1 and get none.
    const Row Rows[] = {
        {"nothing", [] {}, ""},
        {"text", [] { Put("abc"); }, "abc\n"},
        {"text with LF", [] { Put("abc\n"); }, "abc\n\n"},
        {"Put_Line", [] { Put_Line("abc"); }, "abc\n"},
        {"New_Line", [] { Put("abc"), New_Line(1); }, "abc\n"},
        {"field", [] { Put(5); }, "          5\n"},
    };
    for (const Row& R : Rows) {
        Write_Log Log;
        // Declared after Log, so that the stream is closed and the standard files are restored
        // while the log still exists.
        const test::Standard_Files_Swap Files(test::Open_Recording_Stream(Log));
        R.Write();
        Close_Standard_Files();
        EXPECT_EQ(Log.All(), R.Expected) << R.Name;
        EXPECT_EQ(Current_Out, nullptr);
    }
}

TEST(Closing, RefusedLineEndRaisesDeviceError)
{
    Write_Log Log;
    const test::Standard_Files_Swap Files(test::Open_Recording_Stream(Log));
    Put("abc");
    // Column 4 means an open line, so the closing has to write a line end, and that byte is the
    // one refused.
    Log.Refuse_From = Log.Written;
    EXPECT_THROW(Close_Standard_Files(), Device_Error);
    // Closed all the same: nothing more goes to the current output.
    EXPECT_EQ(Current_Out, nullptr);
}

} // namespace
} // namespace pelmo14
