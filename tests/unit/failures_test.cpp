/*
 * Checks the failure types that the console code throws: how a message is joined from its pieces
 * and cut to length, what the tag macro yields, which name a report gives each kind, and that a
 * handler for one kind lets another pass to the common base Failure.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/failures.hpp"
#include "failure_capture.hpp"

namespace pelmo14 {
namespace {

TEST(Failures, MessageKeepsItsFirst200Characters)
{
    const std::string Long(150, 'a');
    const std::string Tail(100, 'b');
    // The pieces make 250 characters together; the cut at 200 falls inside the second, leaving 150
    // a's and 50 b's.
    const Data_Error F(Long.c_str(), Tail.c_str());
    EXPECT_EQ(std::strlen(F.Msg), 200u);
    EXPECT_EQ(std::string(F.Msg), Long + std::string(50, 'b'));
    EXPECT_EQ(F.Kind, Failure_Kind::Data_Error);
}

TEST(Failures, PiecesAreJoined)
{
    const End_Error F("a.cpp:1", " instantiated at ", "b.cpp:2");
    EXPECT_STREQ(F.Msg, "a.cpp:1 instantiated at b.cpp:2");
}

TEST(Failures, TagNamesFileAndLineWithoutDirectories)
{
    const std::string Tag = PELMO14_TAG;
    // The macro must stay on the line directly above, or the minus one no longer fits.
    EXPECT_EQ(Tag, "failures_test.cpp:" + std::to_string(__LINE__ - 1));
}

// The name each kind has in a failure report, and PROGRAM_ERROR for a value
// that is no kind at all.
TEST(Failures, EachKindHasItsReportName)
{
    const struct {
        Failure_Kind Kind;
        const char* Name;
    } Names[] = {
        {Failure_Kind::Data_Error, "PELMO14.IO_EXCEPTIONS.DATA_ERROR"},
        {Failure_Kind::End_Error, "PELMO14.IO_EXCEPTIONS.END_ERROR"},
        {Failure_Kind::Device_Error, "PELMO14.IO_EXCEPTIONS.DEVICE_ERROR"},
        {Failure_Kind::Storage_Error, "STORAGE_ERROR"},
        {Failure_Kind::Program_Error, "PROGRAM_ERROR"},
        {Failure_Kind::Constraint_Error, "CONSTRAINT_ERROR"},
        {static_cast<Failure_Kind>(99), "PROGRAM_ERROR"},
    };
    for (const auto& N : Names) {
        EXPECT_STREQ(Full_Name(N.Kind), N.Name);
    }
}

TEST(Failures, KindsAreCaughtApart)
{
    bool Absorbed = false;
    try {
        try {
            // Were End_Error derived from Data_Error, the inner handler would take it and set
            // Absorbed.
            throw End_Error("x");
        } catch (const Data_Error&) {
            Absorbed = true;
        }
    } catch (const Failure& F) {
        EXPECT_EQ(F.Kind, Failure_Kind::End_Error);
    }
    EXPECT_FALSE(Absorbed);
}

} // namespace
} // namespace pelmo14
