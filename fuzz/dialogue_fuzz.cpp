// Fuzz target for the whole dialogue over arbitrary input: it must end
// normally or by one of the failures that input can cause, and every
// listing line it writes must be sorted and 43 + 11 x count long, the count
// rising by one each time.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/failures.hpp"
#include "dialogue_model.hpp"
#include "fuzz_input.hpp"
#include "posix_streams.hpp"
#include "program/pelmo14.hpp"
#include "run/heap.hpp"
#include "run_state.hpp"
#include "standard_files.hpp"

namespace {

using pelmo14::test::Heading;

[[noreturn]] void Broken(const char* What)
{
    std::fprintf(stderr, "property broken: %s\n", What);
    std::abort();
}

// Takes the captured output line by line and counts only the lines that begin with Heading, so
// prompts and retry messages pass unchecked. A run ended by a failure may stop after fewer than
// seven listings.
void Check_Listings(const std::string& Out, bool Completed)
{
    int Expected_Count = 1;
    std::size_t Line_Start = 0;
    while (Line_Start < Out.size()) {
        std::size_t Line_End = Out.find('\n', Line_Start);
        // The last line may lack a line end. Line_Start then becomes Out.size() + 1, which ends
        // the loop.
        if (Line_End == std::string::npos) {
            Line_End = Out.size();
        }
        const std::string Line = Out.substr(Line_Start, Line_End - Line_Start);
        if (Line.compare(0, Heading.size(), Heading) == 0) {
            // The third listing, for example, must have 43 + 3 x 11 = 76 characters.
            if (Line.size() != Heading.size() + 11 * static_cast<std::size_t>(Expected_Count)) {
                Broken("listing length");
            }
            long long Previous = INT64_MIN;
            for (int K = 0; K < Expected_Count; ++K) {
                // Fields are cut by position, not at blanks: -2147483648 fills all 11 characters
                // and leaves no gap before it.
                const std::string Field = Line.substr(Heading.size() + 11 * K, 11);
                const long long Value = std::strtoll(Field.c_str(), nullptr, 10);
                if (Value < Previous) {
                    Broken("listing not sorted");
                }
                Previous = Value;
            }
            ++Expected_Count;
        }
        Line_Start = Line_End + 1;
    }
    // The count starts at 1 and rises once per listing, so seven listings leave it at 8.
    if (Completed && Expected_Count != 8) {
        Broken("a completed run lists seven times");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    // Split reads Data[0] and takes Size - 1 as the text's length, so it needs at least one byte.
    if (Size == 0) {
        return 0;
    }
    const auto [Regular, Input] = pelmo14::fuzz::Split(Data, Size);
    char* Out_Bytes = nullptr;
    std::size_t Out_Size = 0;
    bool Completed = false;
    {
        // open_memstream brings Out_Bytes and Out_Size up to date only at a flush or close, so
        // they are read after this block has ended.
        const pelmo14::test::Standard_Files_Swap Files(open_memstream(&Out_Bytes, &Out_Size),
                                                       {pelmo14::test::Open_Text(Input), Regular});
        const pelmo14::test::Fresh_Run_State Fresh;
        try {
            pelmo14::pelmo14();
            // Reached only when the dialogue returns; after a Data_Error or End_Error the flag
            // stays false and the number of listings is not checked.
            Completed = true;
        } catch (const pelmo14::Data_Error&) {
        } catch (const pelmo14::End_Error&) {
        } catch (const pelmo14::Failure& F) {
            std::fprintf(stderr, "%s\n", pelmo14::Full_Name(F.Kind));
            Broken("unexpected failure kind");
        }
    }
    Check_Listings(std::string(Out_Bytes, Out_Size), Completed);
    // The buffer of open_memstream belongs to the caller; the check above worked on a copy.
    std::free(Out_Bytes);
    return 0;
}
