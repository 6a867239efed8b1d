// Failures in tests: the message of the failure that an action raises, for
// tests that pin a failure's kind and its exact message, and a kind's name
// where a test shows one.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "console/failures.hpp"

namespace pelmo14 {

inline void PrintTo(Failure_Kind Kind, std::ostream* Out)
{
    *Out << Full_Name(Kind);
}

} // namespace pelmo14

namespace pelmo14::test {

// The message of the failure of type E that Action raises; a test failure,
// and "", when it raises nothing or another kind.
template <typename E, typename F> std::string Message_Of(F Action)
{
    try {
        Action();
    } catch (const E& Raised) {
        return Raised.Msg;
    } catch (const Failure& Other) {
        ADD_FAILURE() << "raised " << Full_Name(Other.Kind) << " : " << Other.Msg;
        return "";
    }
    ADD_FAILURE() << "raised nothing";
    return "";
}

} // namespace pelmo14::test
