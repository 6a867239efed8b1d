// Cases that end in each way GoogleTest records, for tests of CI's count:
// 1 passed, 1 failed, 2 skipped (one skipped by itself, one disabled).
#include <gtest/gtest.h>

TEST(Shapes, Passes) {}
TEST(Shapes, Fails)
{
    FAIL() << "on purpose";
}
TEST(Shapes, SkipsItself)
{
    GTEST_SKIP() << "on purpose";
}
TEST(Shapes, DISABLED_IsDisabled) {}
