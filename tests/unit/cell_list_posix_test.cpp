// The listing line, recorded write by write.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "console/output.hpp"
#include "list_fixture.hpp"
#include "posix_streams.hpp"
#include "standard_files.hpp"

namespace pelmo14 {
namespace {

using test::List_Fixture;

class Listing : public ::testing::Test {
  protected:
    test::Write_Log Log;
    test::Standard_Files_Swap Files{test::Open_Recording_Stream(Log)};
};

TEST_F(Listing, LineByteForByte)
{
    List_Fixture F;
    for (std::int32_t V : {5, -3, 12}) {
        F.Add(V);
    }
    Write_Listing(F.List);
    EXPECT_EQ(Log.Writes,
              (std::vector<std::string>{"\n", "The values in the list in ascending order: ",
                                        "         -3", "          5", "         12"}));
    EXPECT_EQ(Standard_Out.Column, 77u);
}

TEST_F(Listing, TenDigitNegativesTouch)
{
    List_Fixture F;
    for (std::int32_t V : {INT32_MIN, INT32_MAX, INT32_MIN}) {
        F.Add(V);
    }
    Write_Listing(F.List);
    EXPECT_EQ(Log.All(), "\nThe values in the list in ascending order: "
                         "-2147483648-2147483648 2147483647");
}

} // namespace
} // namespace pelmo14
