// What a run of the program must give: its standard output, its standard
// error and its exit status, each compared and each difference reported.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "run_program.hpp"

namespace pelmo14::e2e {

inline void Expect_Run(const Run_Result& R, const std::string& Out, const std::string& Err,
                       int Status, const std::string& Context = "")
{
    EXPECT_EQ(R.Out, Out) << Context;
    EXPECT_EQ(R.Err, Err) << Context;
    EXPECT_EQ(R.Status, Status) << Context;
}

} // namespace pelmo14::e2e
