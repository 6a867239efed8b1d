#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "console/output.hpp"
#include "run/run_frame.hpp"
#include "test_streams.hpp"

namespace pelmo14 {
namespace {

class Shut_Down_Once : public ::testing::Test {
  protected:
    test::Write_Log Log;

    void SetUp() override
    {
        Runtime_Finalized = false;
        Initialize_Standard_Files();
        Standard_Out.Stream = test::Open_Recording_Stream(Log);
    }
    void TearDown() override
    {
        std::fclose(Standard_Out.Stream);
        Runtime_Finalized = false;
    }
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
    std::string Device_Tag;
    try {
        New_Line(Standard_Out);
    } catch (const Device_Error& E) {
        Device_Tag = E.Msg;
    }
    try {
        Shut_Down();
        ADD_FAILURE() << "no failure";
    } catch (const Program_Error& E) {
        EXPECT_EQ(std::string(E.Msg), Device_Tag);
    }
    EXPECT_NO_THROW(Shut_Down()); // the second request does nothing
}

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
    std::rewind(Capture);
    EXPECT_EQ(test::Rest_Of(Capture), "ab\n c\n");
    std::fclose(Capture);
}

} // namespace
} // namespace pelmo14
