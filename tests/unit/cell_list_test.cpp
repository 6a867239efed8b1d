/*
 * Checks that adding values one by one keeps the list in ascending order, and which cell lands at
 * each position. Each row starts from a fresh fixture, adds its values, then walks the links and
 * compares count, values and cell addresses.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "list_fixture.hpp"
#include "program/cell_list.hpp"

namespace pelmo14 {
namespace {

using test::List_Fixture;

TEST(CellList, InsertionOrder)
{
    struct Row {
        std::vector<std::int32_t> Entered;
        std::vector<std::int32_t> Listed;
        // Index into Entered of the cell at each position (ties must keep
        // the order of entry).
        std::vector<int> Cell_Of;
    };
    // A tie goes ahead only when the list holds a single cell; later ties go after their equals.
    // Seven 4s thus give 1, 0, 2, 3, 4, 5, 6.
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
        // Ends the test on a mismatch, since back() and the indexing below need matching,
        // non-empty sizes.
        ASSERT_EQ(Seen.size(), R.Listed.size());
        EXPECT_EQ(F.List.Count, static_cast<int>(R.Listed.size()));
        EXPECT_EQ(Seen.back()->Next, nullptr);
        for (std::size_t K = 0; K < Seen.size(); ++K) {
            EXPECT_EQ(Seen[K]->Value, R.Listed[K]);
            // Equal values look alike, so only the address shows their order.
            EXPECT_EQ(Seen[K], &F.Cells[static_cast<std::size_t>(R.Cell_Of[K])]) << K;
        }
    }
}

} // namespace
} // namespace pelmo14
