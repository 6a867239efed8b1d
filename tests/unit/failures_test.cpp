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
    EXPECT_EQ(Tag, "failures_test.cpp:" + std::to_string(__LINE__ - 1));
}

TEST(Failures, KindsAreCaughtApart)
{
    bool Absorbed = false;
    try {
        try {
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
