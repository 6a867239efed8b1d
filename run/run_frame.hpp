// The frame around the dialogue: set-up, the once-only shut-down, and the
// failure report that ends a run whose dialogue failed.
#pragma once

#include "console/failures.hpp"

namespace pelmo14 {

// The status of a run that ends normally; nothing changes it.
inline constexpr int Exit_Status = 0;
extern bool Runtime_Finalized;

// Sets up the standard files, runs the dialogue and shuts down; returns the
// exit status. A failure that leaves the dialogue ends the process through
// Last_Chance_Handler instead.
int Run_Program();

// Closes the standard files, once per process. A failure of the closing line
// end comes out as Program_Error with that failure's message.
void Shut_Down();

// Shuts down, writes the report on standard error and exits with status 1.
[[noreturn]] void Last_Chance_Handler(const Failure& Occurrence) noexcept;

// Writes Text on standard error a character at a time, skipping CR and
// ignoring the results.
void To_Stderr(const char* Text) noexcept;

} // namespace pelmo14
