#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "console/output.hpp"
#include "program/cell_list.hpp"
#include "test_streams.hpp"

namespace pelmo14 {
namespace {

// Builds a list the way the main routine does: first, second, then later.
struct List_Fixture {
    std::deque<Cell> Cells;
    Cell_List List{nullptr, 0};

    void Add(std::int32_t Value)
    {
        Cells.push_back(Cell{Value, reinterpret_cast<Cell*>(&Cells)}); // Next is garbage
        Cell* New_Cell = &Cells.back();
        if (List.Count == 0) {
            Start_List(List, New_Cell);
        } else if (List.Count == 1) {
            New_Cell->Next = nullptr; // made with Next null
            Insert_Second(List, New_Cell);
        } else {
            Insert_Later(List, New_Cell);
        }
    }

    // The values along the chain, with the cells they sit in.
    std::vector<const Cell*> Walk() const
    {
        std::vector<const Cell*> Seen;
        for (const Cell* C = List.Head; C != nullptr && Seen.size() <= Cells.size(); C = C->Next) {
            Seen.push_back(C);
        }
        return Seen;
    }
};

TEST(CellList, InsertionOrder)
{
    struct Row {
        std::vector<std::int32_t> Entered;
        std::vector<std::int32_t> Listed;
        // Index into Entered of the cell at each position (ties must keep
        // the order of entry).
        std::vector<int> Cell_Of;
    };
    const Row Rows[] = {
        {{5}, {5}, {0}},
        {{5, 5}, {5, 5}, {1, 0}}, // the second equal value goes first
        {{5, 3}, {3, 5}, {1, 0}},
        {{3, 7}, {3, 7}, {0, 1}},
        {{3, 7, 7}, {3, 7, 7}, {0, 1, 2}},
        {{3, 7, 3}, {3, 3, 7}, {0, 2, 1}},
        {{3, 7, -1}, {-1, 3, 7}, {2, 0, 1}},
        {{3, 7, 100}, {3, 7, 100}, {0, 1, 2}},
        {{3, 7, 5}, {3, 5, 7}, {0, 2, 1}},
        {{5, 3, 9, 9, -1, 12, 7}, {-1, 3, 5, 7, 9, 9, 12}, {4, 1, 0, 6, 2, 3, 5}},
        {{4, 4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4, 4, 4}, {1, 0, 2, 3, 4, 5, 6}},
        {{2147483647, -2147483648, 0, -2147483648, 2147483647, 1, -1},
         {-2147483648, -2147483648, -1, 0, 1, 2147483647, 2147483647},
         {1, 3, 6, 2, 5, 0, 4}},
    };
    for (const Row& R : Rows) {
        List_Fixture F;
        for (std::int32_t V : R.Entered) {
            F.Add(V);
        }
        const auto Seen = F.Walk();
        ASSERT_EQ(Seen.size(), R.Listed.size());
        EXPECT_EQ(F.List.Count, static_cast<int>(R.Listed.size()));
        EXPECT_EQ(Seen.back()->Next, nullptr);
        for (std::size_t K = 0; K < Seen.size(); ++K) {
            EXPECT_EQ(Seen[K]->Value, R.Listed[K]);
            EXPECT_EQ(Seen[K], &F.Cells[static_cast<std::size_t>(R.Cell_Of[K])]) << K;
        }
    }
}

class Listing : public ::testing::Test {
  protected:
    test::Write_Log Log;

    void SetUp() override
    {
        Initialize_Standard_Files();
        Standard_Out.Stream = test::Open_Recording_Stream(Log);
    }
    void TearDown() override { std::fclose(Standard_Out.Stream); }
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
