// The listing line, recorded write by write.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "console/output.hpp"
#include "dialogue_model.hpp"
#include "list_fixture.hpp"
#include "posix_streams.hpp"
#include "standard_files.hpp"

namespace pelmo14 {
namespace {

using test::List_Fixture;

class Listing : public ::testing::Test {
  protected:
    test::Write_Log Log;
    // Declared after Log, so it is destroyed first: its destructor closes the stream while the log
    // that the stream writes to still exists.
    test::Standard_Files_Swap Files{test::Open_Recording_Stream(Log)};
};

TEST_F(Listing, LineByteForByte)
{
    List_Fixture F;
    for (std::int32_t V : {5, -3, 12}) {
        F.Add(V);
    }
    Write_Listing(F.List);
    std::vector<std::string> Writes{"\n", test::Heading};
    for (const std::string& Field : test::Fields({-3, 5, 12})) {
        Writes.push_back(Field);
    }
    // Compares the separate writes, not just the joined text, so merging or splitting them fails
    // the test.
    EXPECT_EQ(Log.Writes, Writes);
    EXPECT_EQ(Standard_Out.Column, 77u);
}

TEST_F(Listing, TenDigitNegativesTouch)
{
    List_Fixture F;
    for (std::int32_t V : {INT32_MIN, INT32_MAX, INT32_MIN}) {
        F.Add(V);
    }
    Write_Listing(F.List);
    // INT32_MIN takes 11 characters and fills its field, so nothing parts it from its neighbour;
    // INT32_MAX takes 10 and gets one leading blank.
    EXPECT_EQ(Log.All(), "\n" + test::Heading + "-2147483648-2147483648 2147483647");
}

} // namespace
} // namespace pelmo14
