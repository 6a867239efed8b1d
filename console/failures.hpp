// The failure kinds that the console operations, the allocator and the run
// frame raise. Each is a plain record thrown by value and caught by
// reference. Its message lives in a fixed buffer and needs no heap; the
// exception object itself the C++ runtime takes from malloc, and from its
// own emergency pool when malloc refuses, so that a failure is still raised
// and reported after the heap has run out.
#pragma once

#include <cstdint>

namespace pelmo14 {

enum class Failure_Kind : std::uint8_t {
    Data_Error,
    End_Error,
    Device_Error,
    Storage_Error,
    Program_Error,
    Constraint_Error
};

inline constexpr int Max_Message_Length = 200;

struct Failure {
    Failure_Kind Kind;
    char Msg[Max_Message_Length + 1];
};

// Makes a failure whose message is the pieces joined; past
// Max_Message_Length characters the rest is dropped.
Failure Make_Failure(Failure_Kind Kind, const char* Piece_1, const char* Piece_2 = "",
                     const char* Piece_3 = "") noexcept;

// The name that the failure report shows for a kind.
const char* Full_Name(Failure_Kind Kind) noexcept;

// One type per kind, so that a handler can take exactly the kind it absorbs.
template <Failure_Kind K> struct Failure_Of : Failure {
    // Make_Failure sets every member of the base, which cppcheck does not see.
    // cppcheck-suppress uninitDerivedMemberVar
    explicit Failure_Of(const char* Piece_1, const char* Piece_2 = "",
                        const char* Piece_3 = "") noexcept
        : Failure(Make_Failure(K, Piece_1, Piece_2, Piece_3))
    {
    }
};

using Data_Error = Failure_Of<Failure_Kind::Data_Error>;
using End_Error = Failure_Of<Failure_Kind::End_Error>;
using Device_Error = Failure_Of<Failure_Kind::Device_Error>;
using Storage_Error = Failure_Of<Failure_Kind::Storage_Error>;
using Program_Error = Failure_Of<Failure_Kind::Program_Error>;
using Constraint_Error = Failure_Of<Failure_Kind::Constraint_Error>;

} // namespace pelmo14

// The location tag of the line it stands on: "file.cpp:LINE", a string
// literal built by the compiler, so that the tag follows the code when it
// moves. Most raising points throw it on their own line and so name
// themselves; a few keep theirs in a named constant, which names the
// constant's own definition line instead: the character read and the
// literal read, which several places raise from, and the two push-backs,
// each raised from one place, whose constants let the tests name their tags.
#define PELMO14_STR2(X) #X
#define PELMO14_STR(X) PELMO14_STR2(X)
#define PELMO14_TAG __FILE_NAME__ ":" PELMO14_STR(__LINE__)
