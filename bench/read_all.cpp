// Reads every integer on standard input and prints their count: with the
// argument "load" or READ_ALL=load in the environment, the loading phase
// alone; otherwise whole reads. For instruction
// counts per byte against a bare getc_unlocked loop over the same input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/int_input.hpp"

int main(int Argc, char** Argv)
{
    const char* Mode = Argc > 1 ? Argv[1] : std::getenv("READ_ALL");
    const bool Load_Only = Mode != nullptr && std::strcmp(Mode, "load") == 0;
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
