// The form of a failure's location tag, owned here for every test: a
// position "file.cpp:LINE", and the conversion's two positions joined by
// " instantiated at ". Taken apart for the checks that read it, and written
// as a regular expression for the reports that show it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace pelmo14::test {

inline const std::string Instantiated_At = " instantiated at ";

struct Source_Position {
    std::string File;
    std::size_t Line;
};

// The file and line of "file.cpp:LINE"; nothing for any other text.
inline std::optional<Source_Position> Parse_Position(const std::string& Text)
{
    const std::size_t Colon = Text.rfind(':');
    if (Colon == std::string::npos || Colon == 0 || Colon + 1 == Text.size() ||
        Text.find_first_not_of("0123456789", Colon + 1) != std::string::npos) {
        return std::nullopt;
    }
    return Source_Position{Text.substr(0, Colon), std::stoul(Text.substr(Colon + 1))};
}

// The two positions of a conversion's tag; nothing when it has no joint.
inline std::optional<std::pair<std::string, std::string>> Split_Conversion(const std::string& Tag)
{
    const std::size_t At = Tag.find(Instantiated_At);
    if (At == std::string::npos) {
        return std::nullopt;
    }
    return std::make_pair(Tag.substr(0, At), Tag.substr(At + Instantiated_At.size()));
}

// A regular expression for a position in File, whatever its line.
inline std::string Position_Pattern(const std::string& File)
{
    std::string Escaped;
    for (const char C : File) {
        if (C == '.') {
            Escaped += '\\';
        }
        Escaped += C;
    }
    return Escaped + ":[0-9]+";
}

} // namespace pelmo14::test
