// The run's own state fresh for one scope: the memory budget not yet read
// from the environment and the shut-down not yet made. On leaving the scope
// both are as they were, so that no later test finds a budget or a
// shut-down of this one.
#pragma once

#include <cstdint>

#include "run/heap.hpp"
#include "run/run_frame.hpp"

namespace pelmo14::test {

class Fresh_Run_State {
  public:
    Fresh_Run_State()
    {
        Available_Memory = 0;
        Runtime_Finalized = false;
    }
    ~Fresh_Run_State()
    {
        Available_Memory = Saved_Memory;
        Runtime_Finalized = Saved_Finalized;
    }
    Fresh_Run_State(const Fresh_Run_State&) = delete;
    Fresh_Run_State& operator=(const Fresh_Run_State&) = delete;

  private:
    // Taken before the constructor's body resets them.
    const std::uint32_t Saved_Memory = Available_Memory;
    const bool Saved_Finalized = Runtime_Finalized;
};

} // namespace pelmo14::test
