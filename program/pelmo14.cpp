#include "program/pelmo14.hpp"

#include <cstdint>
#include <new>

#include "console/char_input.hpp"
#include "console/int_input.hpp"
#include "console/output.hpp"
#include "program/cell_list.hpp"
#include "run/heap.hpp"

namespace pelmo14 {

namespace {

constexpr int Later_Reads = 5;

// One read with one retry: a malformed entry gets the retry message, the rest
// of its line is skipped, and the second read is not guarded. (Marked: the
// handler's branch for another failure, which the unwinder never takes into
// a try block with nothing to clean up.)
std::int32_t Guarded_Read()
{
    std::int32_t Item = 0;
    try {
        Get(Item);
    } catch (const Data_Error&) { // GCOVR_EXCL_BR_LINE
        Put("The input was not correct. Please enter an integer.   ");
        Skip_Line(*Current_In, 1);
        Get(Item);
    }
    return Item;
}

Cell* Read_Cell()
{
    Put_Line("Enter an integer.");
    const std::int32_t Item = Guarded_Read();
    // GCC 14 tests the placement's address for null before it builds the
    // cell; Allocate raises rather than return null, so that test never
    // fails.
    return new (Allocate(sizeof(Cell))) Cell{Item, nullptr}; // GCOVR_EXCL_BR_LINE
}

} // namespace

void pelmo14()
{
    Cell_List List{nullptr, 0};
    Put("This program inputs integers from the user and sorts them in ascending order.");
    New_Line(1);

    Start_List(List, Read_Cell());
    Write_Listing(List);

    New_Line(1);
    Insert_Second(List, Read_Cell());
    Write_Listing(List);

    for (int Read = 1; Read <= Later_Reads; ++Read) {
        New_Line(1);
        Insert_Later(List, Read_Cell());
        Write_Listing(List);
    }

    New_Line(2);
    Put_Line("The program has ended successfully.");
}

} // namespace pelmo14
