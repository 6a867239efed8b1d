/*
 * Runs the same input through the real reader and the model, then reports the first difference as
 * text. The checks go from verdict to value to unread input, so a later one can rely on the
 * earlier ones having agreed.
 */
#include "reader_check.hpp"

#include "posix_streams.hpp"

namespace pelmo14::test {

Outcome Read_With_Get(const std::string& Input, bool Regular)
{
    return Read_With_Get(Input_File{Open_Text(Input), Regular});
}

Model_Result Model_Of(const std::string& Input, bool Regular)
{
    return Model_Read(reinterpret_cast<const std::uint8_t*>(Input.data()), Input.size(), Regular);
}

std::string Differences(const std::string& Input, const Outcome& Got, const Model_Result& Want)
{
    if (Got.Kind == Verdict::Unexpected || Got.Kind == Verdict::Unknown_Tag) {
        return std::string(Verdict_Name(Got.Kind)) + " " + Got.Tag;
    }
    if (Got.Kind != Want.Kind) {
        return "outcome differs from the model (tag " + Got.Tag + ")";
    }
    // Values count only after a successful read; on a failure Got.Value means nothing.
    if (Got.Kind == Verdict::Value && Got.Value != Want.Value) {
        return "value " + std::to_string(Got.Value) + ", model " + std::to_string(Want.Value);
    }
    // Rest_At is an offset into Input: at 2, the input "12 x" must leave " x".
    if (Got.Rest != Input.substr(Want.Rest_At)) {
        return "left unread differs from the model";
    }
    return "";
}

std::string Differences(const std::string& Input, bool Regular)
{
    return Differences(Input, Read_With_Get(Input, Regular), Model_Of(Input, Regular));
}

} // namespace pelmo14::test
