// The main routine's writes, recorded one by one on its standard output.
#include <gtest/gtest.h>

#include "dialogue_model.hpp"
#include "posix_streams.hpp"
#include "program/pelmo14.hpp"
#include "run/heap.hpp"
#include "run_state.hpp"
#include "standard_files.hpp"
#include "test_streams.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define PELMO14_LEAK_CHECK 1
#endif
#endif

namespace pelmo14 {
namespace {

TEST(Dialogue_Writes, EachTextFieldAndLineMarkIsOneWrite)
{
    test::Write_Log Log;
    {
        const test::Standard_Files_Swap Files(
            test::Open_Recording_Stream(Log),
            {test::Open_Input("5\nabc\n3\n9\n9\n-1\n12\n7\n", test::Input_Kind::File), true});
        const test::Fresh_Run_State Fresh;
#if defined(PELMO14_LEAK_CHECK)
        // The cells are never given back, by design.
        __lsan::ScopedDisabler Cells_Stay;
#endif
        pelmo14();
    }
    EXPECT_EQ(Log.Writes, test::Dialogue_Writes({5, 3, 9, 9, -1, 12, 7}, {false, true}));
}

} // namespace
} // namespace pelmo14
