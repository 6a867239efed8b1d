// Runs a fuzz target over the files named on the command line (or the files
// in the directories named), for builds without libFuzzer: the regression
// cases and the corpus are replayed by the normal test suite.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace {

int Replay(const std::filesystem::path& File)
{
    std::ifstream Stream(File, std::ios::binary);
    const std::vector<char> Bytes{std::istreambuf_iterator<char>(Stream), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size());
    return 1;
}

} // namespace

int main(int Argc, char** Argv)
{
    int Count = 0;
    for (int K = 1; K < Argc; ++K) {
        const std::filesystem::path Path(Argv[K]);
        if (std::filesystem::is_directory(Path)) {
            for (const auto& Entry : std::filesystem::directory_iterator(Path)) {
                if (Entry.is_regular_file()) {
                    Count += Replay(Entry.path());
                }
            }
        } else {
            Count += Replay(Path);
        }
    }
    std::printf("replayed %d inputs\n", Count);
    return 0;
}
