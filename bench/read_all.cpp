// Reads every integer on standard input and prints their count: with
// "load", the loading phase alone; otherwise whole reads. For instruction
// counts per byte against a bare getc_unlocked loop over the same input.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "console/int_input.hpp"

int main(int Argc, char** Argv)
{
    const bool Load_Only = Argc > 1 && std::strcmp(Argv[1], "load") == 0;
    pelmo14::Input_File File{stdin, false};
    long Count = 0;
    try {
        for (;; ++Count) {
            if (Load_Only) {
                pelmo14::Literal_Buffer Buffer;
                pelmo14::Load_Integer(File, Buffer);
            } else {
                std::int32_t Item;
                pelmo14::Get(File, Item);
            }
        }
    } catch (const pelmo14::End_Error&) {
    }
    std::printf("%ld\n", Count);
    return 0;
}
