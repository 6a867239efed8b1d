#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>

#include "console/failures.hpp"
#include "platform/platform.hpp"
#include "run/heap.hpp"
#include "run_state.hpp"

namespace pelmo14 {
namespace {

TEST(Heap, BudgetFromTheLimitVariable)
{
    struct Row {
        const char* Value;
        std::uint32_t Budget;
    };
    const Row Rows[] = {
        {nullptr, 4294967295u},
        {"0", 4096},
        {"", 4096},
        {"abc", 4096},
        {"-1", 3072},
        {"64abc", 69632},
        {" \t\n+64", 69632},
        {"\v64", 69632},
        {"\f64", 69632},
        {"\r64", 69632},
        {"- 64", 4096},
        // Only those six are blanks: a control character on either side of
        // them, or DEL, ends the number before its digits, as a letter does.
        {"\x01"
         "8",
         4096},
        {"\x08"
         "8",
         4096},
        {"\x0e"
         "8",
         4096},
        {"\x1f"
         "8",
         4096},
        {"\x7f"
         "8",
         4096},
        {"4194299", 4294966272u}, // the largest that counts in 32 bits
        // Beyond 32 bits a limit means no limit instead of wrapping round.
        {"4194300", 4294967295u},
        {"4194304", 4294967295u},
        {"99999999999", 4294967295u},
        // Negative limits keep the modulo rule, saturated at the int bound.
        {"-4", 0},
        {"-2147483648", 4096},
        {"-99999999999", 4096},
        {"-21474836470", 4096},
        {"-2147483647", 5120},
        {"-214748364", 3435978752u}, // -219902324736 + 4096, modulo 2^32
    };
    for (const Row& R : Rows) {
        EXPECT_EQ(Budget_From(R.Value), R.Budget) << (R.Value ? R.Value : "unset");
    }
}

// Sets the memory-limit variable; an empty value removes it.
void Set_Limit(const char* Value)
{
#if defined(_WIN32)
    _putenv_s("PELMO14_MEMORY_LIMIT", Value);
#else
    if (*Value == '\0') {
        unsetenv("PELMO14_MEMORY_LIMIT");
    } else {
        setenv("PELMO14_MEMORY_LIMIT", Value, 1);
    }
#endif
}

class Heap_Budget : public ::testing::Test {
  protected:
    test::Fresh_Run_State Fresh;

    void TearDown() override { Set_Limit(""); }

    // The message of the refusal of Size bytes; "" when they are given.
    static std::string Refusal(std::size_t Size)
    {
        void* Block = nullptr;
        try {
            Block = Allocate(Size);
        } catch (const Storage_Error& E) {
            return E.Msg;
        }
        std::free(Block);
        return "";
    }
};

TEST_F(Heap_Budget, VariableIsReadWhileTheBudgetIsUnset)
{
    Set_Limit("0");
    EXPECT_EQ(Refusal(16), Limit_Exceeded_Message);
    EXPECT_EQ(Available_Memory, 4096u); // set, and nothing subtracted
    Set_Limit("64");
    EXPECT_EQ(Refusal(16), Limit_Exceeded_Message); // read once only
}

TEST(Usable_Size, AtLeastTheSizeAskedAndAllOfItUsable)
{
    for (const std::size_t Size : {1, 16, 24, 100, 4000, 100000}) {
        void* Block = std::malloc(Size);
        ASSERT_NE(Block, nullptr);
        const std::size_t Usable = platform::Usable_Size(Block);
        EXPECT_GE(Usable, Size);
        // Every byte written, through a volatile pointer so that the
        // compiler keeps each write: past the block, the sanitizer build
        // stops here, and a size far past it faults in any build.
        volatile unsigned char* Bytes = static_cast<unsigned char*>(Block);
        for (std::size_t K = 0; K < Usable; ++K) {
            Bytes[K] = 0xA5;
        }
        std::free(Block);
    }
}

TEST_F(Heap_Budget, EveryBlockIsCountedAtItsUsableSize)
{
    // What the block can hold, not what was asked: glibc's malloc gives 24
    // bytes for 16.
    Set_Limit("64");
    void* Block = Allocate(16);
    const std::uint32_t Counted = 69632u - Available_Memory;
    EXPECT_EQ(Counted, platform::Usable_Size(Block));
    EXPECT_GE(Counted, 16u);
    std::memset(Block, 0xA5, Counted);
    std::free(Block);
}

TEST_F(Heap_Budget, RefusedWhenTheRequestWouldLeaveTheReserveOrLess)
{
    Available_Memory = 4096 + 16;
    EXPECT_EQ(Refusal(16), Limit_Exceeded_Message);
    Available_Memory = 4096 + 17;
    EXPECT_EQ(Refusal(16), "");
}

TEST_F(Heap_Budget, TheBudgetRefusesBeforeThePlatformIsAsked)
{
    // Both would refuse: the budget is asked first, and its refusal stands.
    Available_Memory = 4096;
    EXPECT_EQ(Refusal(std::numeric_limits<std::size_t>::max() - 8192), Limit_Exceeded_Message);
    EXPECT_EQ(Available_Memory, 4096u);
}

TEST_F(Heap_Budget, RefusedByThePlatform)
{
    Available_Memory = 4294967295u;
    // More than any allocator gives, yet small enough for the budget check
    // in 32-bit arithmetic.
    EXPECT_EQ(Refusal(std::numeric_limits<std::size_t>::max() - 8192), Exhausted_Message);
    EXPECT_EQ(Available_Memory, 4294967295u);
}

} // namespace
} // namespace pelmo14
