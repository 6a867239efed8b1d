// Runs that end by a fault of the surroundings: output refused, input
// unreadable, the heap or its budget exhausted. Each must end with the
// failure report and status 1, keeping everything written before the fault.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "expected.hpp"
#include "run_program.hpp"

namespace pelmo14::e2e {
namespace {

const std::string Values = "5\n3\n9\n9\n-1\n12\n7\n";

class Faults : public ::testing::TestWithParam<const char*> {
  protected:
    Run_Result Run_With(Run_Options Options) { return Run_Program(GetParam(), Options); }
};

INSTANTIATE_TEST_SUITE_P(Builds, Faults, ::testing::ValuesIn(Binaries),
                         [](const auto& Info) { return Build_Name(Info.param); });

struct Output_Fault {
    const char* Name;
    Output_To Out;
    std::size_t Limit;
    std::string Written; // what reaches standard output before the fault
    std::string Full_Name;
};

// Runs the program against a refusing standard output; the tag that the
// report names.
std::string Refusal_Tag(const char* Binary, const Output_Fault& F)
{
    Run_Options Options;
    Options.Input = Values;
    Options.Out = F.Out;
    Options.Limit = F.Limit;
    const Run_Result R = Run_Program(Binary, Options);
    std::smatch Match;
    EXPECT_TRUE(std::regex_match(R.Err, Match, Report(F.Full_Name, "(" + Output_Tag + ")")))
        << F.Name << ": " << R.Err;
    EXPECT_EQ(R.Status, 1) << F.Name;
    if (F.Out == Output_To::Size_Limit) {
        EXPECT_EQ(R.Out, F.Written) << F.Name;
    }
    return Match.size() > 1 ? Match.str(1) : "";
}

TEST_P(Faults, RefusedOutput)
{
    // A pipe whose reader has gone refuses the write (Linux ignores SIGPIPE
    // for this; Windows has none).
    const Output_Fault Rows[] = {
        {"/dev/full", Output_To::Dev_Full, 0, "", Io + "DEVICE_ERROR"},
        {"closed", Output_To::Closed, 0, "", Io + "DEVICE_ERROR"},
        {"reader gone", Output_To::Gone_Reader, 0, "", Io + "DEVICE_ERROR"},
    };
    for (const Output_Fault& F : Rows) {
        Refusal_Tag(GetParam(), F);
    }
}

TEST_P(Faults, OutputRefusedPartway)
{
    if (Windows_Text) {
        GTEST_SKIP() << "a file size limit (RLIMIT_FSIZE) that refuses writes is POSIX only";
    }
    const std::string Heading_Written = Banner + Prompt + "\n" + Heading;
    const std::string Banner_Text = Banner.substr(0, Banner.size() - 1);
    const Output_Fault Rows[] = {
        {"no byte", Output_To::Size_Limit, 0, "", Io + "DEVICE_ERROR"},
        // A prompt refused at column 1: nothing for the closing to add.
        {"at a prompt", Output_To::Size_Limit, Banner.size(), Banner, Io + "DEVICE_ERROR"},
        // Refused inside a line: the closing line end fails too.
        {"after a heading", Output_To::Size_Limit, Heading_Written.size(), Heading_Written,
         "PROGRAM_ERROR"},
        {"at a line mark", Output_To::Size_Limit, Banner_Text.size(), Banner_Text, "PROGRAM_ERROR"},
    };
    std::string Block_Tag, Char_Tag_Seen;
    for (const Output_Fault& F : Rows) {
        (F.Full_Name == "PROGRAM_ERROR" ? Char_Tag_Seen : Block_Tag) = Refusal_Tag(GetParam(), F);
    }
    // The closing's failure names the character write, not the block write.
    EXPECT_NE(Block_Tag, Char_Tag_Seen);
}

TEST_P(Faults, ClosedStandardErrorLosesTheReportOnly)
{
    Run_Options Options;
    Options.Input = "1\n";
    Options.Stderr_Closed = true;
    const Run_Result R = Run_With(Options);
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(R.Out.substr(0, Banner.size()), Banner);
}

TEST_P(Faults, UnreadableInput)
{
    Run_Options Options;
    Options.In = Input_From::Directory;
    const Run_Result R = Run_With(Options);
    EXPECT_EQ(R.Out, Banner + Prompt);
    EXPECT_TRUE(std::regex_match(R.Err, Report(Io + "DEVICE_ERROR", Char_Tag))) << R.Err;
    EXPECT_EQ(R.Status, 1);
}

TEST_P(Faults, MemoryLimit)
{
    struct Row {
        const char* Limit; // null: unset
        bool Completes;
    };
    const Row Rows[] = {
        {nullptr, true}, {"0", false},   {"", false},       {"letters", false},      {"-1", false},
        {"64abc", true}, {" 1", true},   {"4194304", true}, {"99999999999", true},   {"-4", false},
        {"\v64", true},  {"\f64", true}, {"\r64", true},    {"-21474836470", false},
    };
    for (const Row& W : Rows) {
        Run_Options Options;
        Options.Input = Values;
        if (W.Limit != nullptr) {
            Options.Env.emplace_back("PELMO14_MEMORY_LIMIT", W.Limit);
        }
        const Run_Result R = Run_With(Options);
        const char* Name = W.Limit ? W.Limit : "unset";
        if (W.Completes) {
            EXPECT_EQ(R.Out, Complete_Run({5, 3, 9, 9, -1, 12, 7})) << Name;
            EXPECT_EQ(R.Err, "") << Name;
            EXPECT_EQ(R.Status, 0) << Name;
        } else {
            EXPECT_EQ(R.Out, Banner + Prompt) << Name;
            EXPECT_EQ(R.Err, "\nraised STORAGE_ERROR : heap memory limit exceeded\n") << Name;
            EXPECT_EQ(R.Status, 1) << Name;
        }
    }
}

TEST_P(Faults, MemoryLimitAfterTheRetryMessage)
{
    Run_Options Options;
    Options.Input = "abc\n5\n";
    Options.Env.emplace_back("PELMO14_MEMORY_LIMIT", "0");
    const Run_Result R = Run_With(Options);
    EXPECT_EQ(R.Out, Banner + Prompt + Retry + "\n");
    EXPECT_EQ(R.Err, "\nraised STORAGE_ERROR : heap memory limit exceeded\n");
    EXPECT_EQ(R.Status, 1);
}

TEST(Heap_Exhausted, ReportStandsWhenMallocRefusesEverything)
{
#if defined(PELMO14_SANITIZE)
    GTEST_SKIP() << "the sanitizer owns malloc in this build";
#elif !defined(REFUSE_MALLOC_SHIM)
    GTEST_SKIP() << "preloading a fault injector (LD_PRELOAD) needs the dynamically linked Linux "
                    "build";
#else
    for (Input_From In : {Input_From::File, Input_From::Pipe}) {
        Run_Options Options;
        Options.Input = "abc\n5\n";
        Options.In = In;
        Options.Env.emplace_back("LD_PRELOAD", REFUSE_MALLOC_SHIM);
        const Run_Result R = Run_Program(PELMO14_DYNAMIC_BINARY, Options);
        EXPECT_EQ(R.Out, Banner + Prompt + Retry + "\n");
        EXPECT_EQ(R.Err, "\nraised STORAGE_ERROR : heap exhausted\n");
        EXPECT_EQ(R.Status, 1);
    }
#endif
}

} // namespace
} // namespace pelmo14::e2e
