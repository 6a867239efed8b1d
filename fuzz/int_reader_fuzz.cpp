// Fuzz target for the integer reader. The first byte chooses whether the
// input counts as a regular file; the rest is the input. Besides crashes it
// checks what a wrong reader breaks: the outcome, what was consumed, the
// value against an independent reading, and that a literal's outcome does
// not depend on what follows it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/int_input.hpp"
#include "fuzz_input.hpp"
#include "literal_model.hpp"

namespace {

using pelmo14::fuzz::Model_Read;
using pelmo14::fuzz::Model_Result;
using pelmo14::fuzz::Verdict;

struct Outcome {
    Verdict Kind;
    std::int32_t Value;
    std::string Tag;
    std::string Rest;
};

[[noreturn]] void Broken(const char* What, const std::string& Detail = "")
{
    std::fprintf(stderr, "property broken: %s %s\n", What, Detail.c_str());
    std::abort();
}

bool Is_Conversion_Tag(const char* Tag)
{
    return std::strstr(Tag, " instantiated at ") != nullptr;
}

Outcome Read(const std::string& Input, bool Regular)
{
    std::FILE* Stream = pelmo14::fuzz::Open_Text(Input);
    pelmo14::Input_File File{Stream, Regular};
    Outcome O{Verdict::Value, 0, "", ""};
    try {
        pelmo14::Get(File, O.Value);
    } catch (const pelmo14::Data_Error& E) {
        O.Kind = Is_Conversion_Tag(E.Msg) ? Verdict::Conversion : Verdict::Field_End;
        O.Tag = E.Msg;
    } catch (const pelmo14::End_Error& E) {
        O.Kind = Verdict::End_Of_Input;
        O.Tag = E.Msg;
    } catch (const pelmo14::Failure& F) {
        Broken("unexpected failure kind", pelmo14::Full_Name(F.Kind));
    }
    for (int C; (C = std::fgetc(Stream)) != EOF;) {
        O.Rest += static_cast<char>(C);
    }
    std::fclose(Stream);
    return O;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size == 0) {
        return 0;
    }
    const auto [Regular, Input] = pelmo14::fuzz::Split(Data, Size);
    const Outcome Got = Read(Input, Regular);
    const Model_Result Want =
        Model_Read(reinterpret_cast<const std::uint8_t*>(Input.data()), Input.size(), Regular);

    if (Got.Kind != Want.Kind) {
        Broken("outcome differs from the model", "loaded [" + Want.Loaded + "]");
    }
    if (Got.Kind == Verdict::Value && Got.Value != Want.Value) {
        Broken("value differs from the model", Want.Loaded);
    }
    if (Got.Rest != Input.substr(Want.Rest_At)) {
        Broken("consumed input differs from the model", Want.Loaded);
    }
    if (Want.Loaded.empty()) {
        return 0; // nothing loaded: the outcome belongs to what stands there
    }
    // The same literal, followed by things that cannot continue it.
    for (const char* Follower : {"", " ", "\n", "x", ";"}) {
        const Outcome Again = Read(Want.Loaded + Follower, Regular);
        if (Again.Kind != Got.Kind || Again.Value != Got.Value || Again.Tag != Got.Tag ||
            Again.Rest != Follower) {
            Broken("outcome depends on what follows", Want.Loaded);
        }
    }
    return 0;
}
