// Integer reading throughput against the floor of a bare getc_unlocked loop
// over the same bytes. Figures only; nothing here asserts a time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "console/int_input.hpp"

namespace {

// Appends whole copies, so the result can pass Size by less than one piece: the 6-byte "12345\n"
// up to 1048576 gives 174763 copies, 1048578 bytes. Piece must not be empty, or the loop would not
// end.
std::string Repeat(const std::string& Piece, std::size_t Size)
{
    std::string Text;
    while (Text.size() < Size) {
        Text += Piece;
    }
    return Text;
}

constexpr std::size_t MiB = 1 << 20;

const std::string& Input(int Case)
{
    // Built once, on the first call, and kept until exit, so streams opened over these bytes stay
    // valid. The second literal has exactly 255 characters, the most a Literal_Buffer holds; one
    // more would raise Data_Error, which Read_All does not catch. The third is 32767 * 16 * 16 =
    // 8388352.
    static const std::string Cases[] = {
        Repeat("12345\n", MiB),
        Repeat(std::string(254, '0') + "7\n", MiB),
        Repeat("16#7F_FF#E2\n", MiB),
        Repeat(" \n\t\n", MiB) + "42\n",
    };
    return Cases[Case];
}

// Indexed by the same argument as Cases, so the two must keep one order.
const char* const Names[] = {"short literal", "255-character literal",
                             "based literal with exponent", "1 MiB of blanks, then 42"};

// Reads with Read_One until the input ends, from the start each iteration.
template <typename Read_One> void Read_All(benchmark::State& State, Read_One Read)
{
    const std::string& Text = Input(static_cast<int>(State.range(0)));
    std::FILE* Stream = fmemopen(const_cast<char*>(Text.data()), Text.size(), "r");
    pelmo14::Input_File File{Stream, false};
    long Values = 0;
    for (auto _ : State) {
        // Also clears the end-of-file state that the previous pass left.
        std::rewind(Stream);
        try {
            // Left only by an exception: after the last value the next read meets the end of
            // input, so each pass includes one throw, and that read is not counted.
            for (;; ++Values) {
                Read(File);
            }
        } catch (const pelmo14::End_Error&) {
        }
    }
    std::fclose(Stream);
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Text.size()));
    State.SetLabel(Names[State.range(0)]);
    // Values sums over every pass; the division gives the count for one, 1 in the last case.
    State.counters["values"] =
        static_cast<double>(Values) / static_cast<double>(State.iterations());
}

// Whole reads.
void Get_All(benchmark::State& State)
{
    Read_All(State, [](pelmo14::Input_File& File) {
        std::int32_t Item;
        pelmo14::Get(File, Item);
        benchmark::DoNotOptimize(Item);
    });
}

// Loading alone: skipping and the literal's characters, no conversion.
void Load_All(benchmark::State& State)
{
    Read_All(State, [](pelmo14::Input_File& File) {
        pelmo14::Literal_Buffer Buffer;
        pelmo14::Load_Integer(File, Buffer);
        benchmark::DoNotOptimize(Buffer.Fill_Index);
    });
}

// The same bytes consumed by a bare loop.
void Floor(benchmark::State& State)
{
    const std::string& Text = Input(static_cast<int>(State.range(0)));
    std::FILE* Stream = fmemopen(const_cast<char*>(Text.data()), Text.size(), "r");
    for (auto _ : State) {
        std::rewind(Stream);
        long Count = 0;
        for (int C; (C = getc_unlocked(Stream)) != EOF;) {
            // Gives the loop a result that depends on each byte read.
            Count += C != ' ';
        }
        benchmark::DoNotOptimize(Count);
    }
    std::fclose(Stream);
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Text.size()));
    State.SetLabel(Names[State.range(0)]);
}

// DenseRange includes both ends, so 0 to 3 covers the four inputs.
BENCHMARK(Get_All)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(Load_All)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(Floor)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
