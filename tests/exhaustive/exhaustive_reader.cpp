// Every short input, read by the integer Get and by the independent literal
// model, from a memory stream in both input modes (flagged as a regular
// file, where FF is a page mark, and not, as a pipe): they must agree on
// the outcome, the tag class, the value and what is left unread. Small
// faults live at the edges of the lexical rules, and every edge of a short
// input is here.
//
// Usage: exhaustive_reader bytes|lexical MAX_LENGTH [SLICE SLICES]
//   bytes: all 256 byte values; lexical: the characters that the rules
//   treat apart. Every input of 0 to MAX_LENGTH characters whose first
//   character's index in the alphabet is SLICE modulo SLICES (the empty
//   input with slice 0).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "reader_check.hpp"

namespace {

const std::string Lexical = std::string("0129_#:EeAfG+-") + " \t\n\f\r";

// The alphabet of that name; empty for a name that is neither.
std::string Alphabet_Named(const char* Name)
{
    if (std::strcmp(Name, "lexical") == 0) {
        return Lexical;
    }
    std::string All;
    if (std::strcmp(Name, "bytes") == 0) {
        for (int C = 0; C < 256; ++C) {
            All += static_cast<char>(C);
        }
    }
    return All;
}

struct Tally {
    long Passed = 0;
    long Failed = 0;
};

void Check(const std::string& Input, Tally& T)
{
    for (const bool Regular : {true, false}) {
        const std::string Differs = pelmo14::test::Differences(Input, Regular);
        if (Differs.empty()) {
            ++T.Passed;
            continue;
        }
        if (++T.Failed <= 20) {
            std::printf("%s, ", Regular ? "regular file" : "pipe");
            for (const char C : Input) {
                std::printf("\\x%02x", static_cast<unsigned char>(C));
            }
            std::printf(": %s\n", Differs.c_str());
        }
    }
}

// Every continuation of Input by Left more characters of Alphabet.
void Extend(std::string& Input, std::size_t Left, const std::string& Alphabet, Tally& T)
{
    Check(Input, T);
    if (Left == 0) {
        return;
    }
    for (const char C : Alphabet) {
        Input.push_back(C);
        Extend(Input, Left - 1, Alphabet, T);
        Input.pop_back();
    }
}

} // namespace

int main(int Argc, char** Argv)
{
    if (Argc != 3 && Argc != 5) {
        std::fprintf(stderr, "usage: %s bytes|lexical MAX_LENGTH [SLICE SLICES]\n", Argv[0]);
        return 2;
    }
    const std::string Alphabet = Alphabet_Named(Argv[1]);
    if (Alphabet.empty()) {
        std::fprintf(stderr, "%s: no alphabet named '%s' (bytes or lexical)\n", Argv[0], Argv[1]);
        return 2;
    }
    const auto Max_Length = static_cast<std::size_t>(std::atoi(Argv[2]));
    const std::size_t Slice = Argc == 5 ? static_cast<std::size_t>(std::atoi(Argv[3])) : 0;
    const std::size_t Slices = Argc == 5 ? static_cast<std::size_t>(std::atoi(Argv[4])) : 1;
    Tally T;
    if (Slice == 0) {
        Check("", T);
    }
    std::string Input;
    for (std::size_t First = Slice; Max_Length > 0 && First < Alphabet.size(); First += Slices) {
        Input.assign(1, Alphabet[First]);
        Extend(Input, Max_Length - 1, Alphabet, T);
    }
    std::printf("%s inputs of up to %zu characters, slice %zu of %zu, in two modes: "
                "%ld passed, %ld failed\n",
                Argv[1], Max_Length, Slice, Slices, T.Passed, T.Failed);
    return T.Failed == 0 ? 0 : 1;
}
