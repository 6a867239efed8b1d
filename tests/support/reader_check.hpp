// One input read by the real integer Get and by the independent literal
// model, and the two compared: the fuzz target and the exhaustive test of
// short inputs both judge the reader this way. Reads from memory streams
// (POSIX).
#pragma once

#include <string>

#include "literal_model.hpp"
#include "read_outcome.hpp"

namespace pelmo14::test {

// Reads one integer from Input, in memory, with Get; FF is a page mark when
// Regular.
Outcome Read_With_Get(const std::string& Input, bool Regular);

// The model's reading of Input.
Model_Result Model_Of(const std::string& Input, bool Regular);

// Empty when the real reader's outcome Got and the model's Want agree on
// Input: outcome and tag class, value, and what is left unread; otherwise
// what differs.
std::string Differences(const std::string& Input, const Outcome& Got, const Model_Result& Want);

// Reads Input both ways and compares.
std::string Differences(const std::string& Input, bool Regular);

} // namespace pelmo14::test
