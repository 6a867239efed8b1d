// The once-only shut-down, on a standard output that records every write.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/output.hpp"
#include "failure_capture.hpp"
#include "posix_streams.hpp"
#include "run/run_frame.hpp"
#include "run_state.hpp"
#include "standard_files.hpp"

namespace pelmo14 {
namespace {

class Shut_Down_Once : public ::testing::Test {
  protected:
    test::Write_Log Log;
    test::Standard_Files_Swap Files{test::Open_Recording_Stream(Log)};
    test::Fresh_Run_State Fresh;
};

TEST_F(Shut_Down_Once, EndsAnOpenLineOnceOnly)
{
    Put("retry   ");
    Shut_Down();
    Shut_Down();
    EXPECT_EQ(Log.All(), "retry   \n");
    EXPECT_TRUE(Runtime_Finalized);
}

TEST_F(Shut_Down_Once, AFailedLineEndBecomesProgramError)
{
    Put("heading");
    Log.Refuse_From = Log.Written;
    const std::string Device_Tag = test::Message_Of<Device_Error>([] { New_Line(Standard_Out); });
    EXPECT_EQ(test::Message_Of<Program_Error>([] { Shut_Down(); }), Device_Tag);
    EXPECT_NO_THROW(Shut_Down()); // the second request does nothing
}

// A failure whose shut-down fails too: the report names the closing's
// failure alone, as PROGRAM_ERROR with the refused line end's tag, and the
// run ends with status 1.
TEST_F(Shut_Down_Once, AFailedClosingIsTheFailureReported)
{
    Put("heading");
    Log.Refuse_From = Log.Written;
    const std::string Device_Tag = test::Message_Of<Device_Error>([] { New_Line(Standard_Out); });
    EXPECT_EXIT(Last_Chance_Handler(Data_Error("int_input.cpp:1")), ::testing::ExitedWithCode(1),
                "^\nraised PROGRAM_ERROR : " + Device_Tag + "\n$");
}

// A failure without a message is reported by its name alone.
TEST_F(Shut_Down_Once, AFailureWithoutAMessageIsReportedByName)
{
    EXPECT_EXIT(Last_Chance_Handler(Storage_Error("")), ::testing::ExitedWithCode(1),
                "^\nraised STORAGE_ERROR\n$");
}

} // namespace
} // namespace pelmo14
