// Times whole runs of two programs over the same input, alternating them,
// and prints the median time of each and the median of the pair-by-pair
// ratios, with each one's peak resident size. Figures only.
// Usage: whole_run PROGRAM FLOOR INPUT_FILE [PAIRS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double Seconds;
    long Peak_Kib;
};

Sample Run_Once(const char* Program, const char* Input)
{
    timespec Start, End;
    clock_gettime(CLOCK_MONOTONIC, &Start);
    const pid_t Child = fork();
    if (Child == 0) {
        const int In = open(Input, O_RDONLY);
        const int Out = open("/dev/null", O_WRONLY);
        dup2(In, 0);
        dup2(Out, 1);
        execl(Program, Program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int Status;
    rusage Usage;
    wait4(Child, &Status, 0, &Usage);
    clock_gettime(CLOCK_MONOTONIC, &End);
    return {static_cast<double>(End.tv_sec - Start.tv_sec) +
                static_cast<double>(End.tv_nsec - Start.tv_nsec) * 1e-9,
            Usage.ru_maxrss};
}

double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

} // namespace

int main(int Argc, char** Argv)
{
    if (Argc < 4) {
        std::fprintf(stderr, "usage: whole_run PROGRAM FLOOR INPUT_FILE [PAIRS]\n");
        return 2;
    }
    const int Pairs = Argc > 4 ? std::atoi(Argv[4]) : 400;
    std::vector<double> Program_Times, Floor_Times, Ratios;
    long Program_Peak = 0, Floor_Peak = 0;
    for (int K = 0; K < Pairs; ++K) {
        // Alternate which goes first, so that neither always runs warm.
        const bool Program_First = K % 2 == 0;
        const Sample A = Run_Once(Program_First ? Argv[1] : Argv[2], Argv[3]);
        const Sample B = Run_Once(Program_First ? Argv[2] : Argv[1], Argv[3]);
        const Sample& P = Program_First ? A : B;
        const Sample& F = Program_First ? B : A;
        Program_Times.push_back(P.Seconds);
        Floor_Times.push_back(F.Seconds);
        Ratios.push_back(P.Seconds / F.Seconds);
        Program_Peak = std::max(Program_Peak, P.Peak_Kib);
        Floor_Peak = std::max(Floor_Peak, F.Peak_Kib);
    }
    std::printf("pairs: %d\n", Pairs);
    std::printf("program: median %.1f us, peak RSS %ld KiB\n", Median(Program_Times) * 1e6,
                Program_Peak);
    std::printf("floor:   median %.1f us, peak RSS %ld KiB\n", Median(Floor_Times) * 1e6,
                Floor_Peak);
    std::printf("median of pair ratios (program / floor): %.3f\n", Median(Ratios));
    return 0;
}
