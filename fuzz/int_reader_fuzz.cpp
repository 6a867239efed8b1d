// Fuzz target for the integer reader. The first byte chooses whether the
// input counts as a regular file; the rest is the input. Besides crashes it
// checks what a wrong reader breaks: the outcome, what was consumed, the
// value against an independent reading, and that a literal's outcome does
// not depend on what follows it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_input.hpp"
#include "literal_model.hpp"
#include "reader_check.hpp"

namespace {

[[noreturn]] void Broken(const char* What, const std::string& Detail = "")
{
    std::fprintf(stderr, "property broken: %s %s\n", What, Detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    using namespace pelmo14::fuzz;
    using namespace pelmo14::test;
    if (Size == 0) {
        return 0;
    }
    const auto [Regular, Input] = Split(Data, Size);
    const Outcome Got = Read_With_Get(Input, Regular);
    const Model_Result Want = Model_Of(Input, Regular);
    const std::string Differs = Differences(Input, Got, Want);
    if (!Differs.empty()) {
        Broken("reader and model differ:", Differs);
    }
    if (Want.Loaded.empty()) {
        return 0; // nothing loaded: the outcome belongs to what stands there
    }
    // The same literal, followed by things that cannot continue it.
    for (const char* Follower : {"", " ", "\n", "x", ";"}) {
        const Outcome Again = Read_With_Get(Want.Loaded + Follower, Regular);
        if (Again.Kind != Got.Kind || Again.Value != Got.Value || Again.Tag != Got.Tag ||
            Again.Rest != Follower) {
            Broken("outcome depends on what follows", Want.Loaded);
        }
    }
    return 0;
}
