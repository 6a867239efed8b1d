/*
 * Runs a program in a child process with its three standard streams bound as the options ask, and
 * returns what it wrote and how it ended. Run_Program prepares the descriptors and temporary
 * files, then forks; the child binds its streams and hands over to Exec_Program. The parent closes
 * the child's ends, lets Pump exchange bytes until the outputs end, and then reaps the child.
 * Input passes through To_Native on the way in and captured text through From_Native on the way
 * out, so callers compare texts with LF line ends.
 */
#include "run_program.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <regex>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#if !defined(PELMO14_BINARY) || !defined(PELMO14_RUNNER)
#error "PELMO14_BINARY and PELMO14_RUNNER must name the program under test and its runner"
#endif

namespace pelmo14::e2e {

// A const at namespace scope has internal linkage by default; the extern declarations in the
// header let other files link to these.
const char* const Released_Binary = PELMO14_BINARY;
const char* const Runner = PELMO14_RUNNER;
const bool Through_Runner = PELMO14_RUNNER[0] != '\0';

namespace {
const char* const Binary_List[] = {
    PELMO14_BINARY,
#if defined(PELMO14_DYNAMIC_BINARY)
    PELMO14_DYNAMIC_BINARY,
#endif
};
} // namespace
const std::span<const char* const> Binaries{Binary_List};

namespace {

// Turns a failed system call into an exception that carries the call's name but not errno.
void Check(bool Ok, const char* What)
{
    if (!Ok) {
        throw std::runtime_error(What);
    }
}

// The caller owns the returned path and must unlink it.
std::string Temp_File_With(const std::string& Bytes)
{
    // A writable array, because mkstemp replaces the X's in place.
    char Name[] = "/tmp/pelmo14-e2e-XXXXXX";
    const int Fd = mkstemp(Name);
    Check(Fd >= 0, "mkstemp");
    Check(write(Fd, Bytes.data(), Bytes.size()) == static_cast<ssize_t>(Bytes.size()), "write");
    close(Fd);
    return Name;
}

// A file that cannot be opened reads as empty.
std::string Read_File(const std::string& Name)
{
    std::string Bytes;
    if (std::FILE* F = std::fopen(Name.c_str(), "rb")) {
        // C is an int so that a byte 0xFF stays distinct from EOF.
        for (int C; (C = std::fgetc(F)) != EOF;) {
            Bytes += static_cast<char>(C);
        }
        std::fclose(F);
    }
    return Bytes;
}

// Feeds Input to In_Fd (-1 when none) and drains Out_Fd and Err_Fd (-1 when
// not captured) until both reach their end. Each read of Out_Fd is also kept
// in Out_Reads: from a packet socket, one read is one write of the program.
void Pump(int In_Fd, const std::string& Input, int Out_Fd, std::string& Out,
          std::vector<std::string>& Out_Reads, int Err_Fd, std::string& Err)
{
    std::size_t Sent = 0;
    // With nothing to send, closing at once gives the program its end of input.
    if (In_Fd >= 0 && Input.empty()) {
        close(In_Fd);
        In_Fd = -1;
    }
    while (In_Fd >= 0 || Out_Fd >= 0 || Err_Fd >= 0) {
        // poll skips negative descriptors, so a finished stream keeps its slot and the indexes
        // below stay fixed.
        pollfd Fds[3] = {{In_Fd, POLLOUT, 0}, {Out_Fd, POLLIN, 0}, {Err_Fd, POLLIN, 0}};
        if (poll(Fds, 3, -1) < 0) {
            Check(errno == EINTR, "poll");
            continue;
        }
        // Nonzero revents also covers errors and hang-ups: if the program has gone, the write
        // fails and the descriptor is closed below instead of waking poll forever.
        if (In_Fd >= 0 && Fds[0].revents != 0) {
            const ssize_t N = write(In_Fd, Input.data() + Sent, Input.size() - Sent);
            if (N > 0) {
                Sent += static_cast<std::size_t>(N);
            }
            if (N <= 0 || Sent == Input.size()) {
                close(In_Fd);
                In_Fd = -1;
            }
        }
        // Stream K sits in Fds[K + 1], as slot 0 is the input.
        int* Fd[2] = {&Out_Fd, &Err_Fd};
        std::string* Text[2] = {&Out, &Err};
        for (int K = 0; K < 2; ++K) {
            if (*Fd[K] >= 0 && Fds[K + 1].revents != 0) {
                char Buffer[4096];
                const ssize_t N = read(*Fd[K], Buffer, sizeof Buffer);
                if (N <= 0) {
                    close(*Fd[K]);
                    *Fd[K] = -1;
                } else {
                    Text[K]->append(Buffer, static_cast<std::size_t>(N));
                    if (K == 0) {
                        Out_Reads.emplace_back(Buffer, static_cast<std::size_t>(N));
                    }
                }
            }
        }
    }
}

// A coverage build's profiler writes its counts when the program ends, and
// says on standard error when it cannot (under a size limit it is told to
// write none): those lines are the profiler's, not the program's.
std::string Without_Profiler_Lines(const std::string& Err)
{
#if defined(PELMO14_COVERAGE)
    const std::regex Profiler("(libgcov )?profiling(:| error:)[^\n]*\n");
    return std::regex_replace(Err, Profiler, "");
#else
    return Err;
#endif
}

} // namespace

std::string With_Crlf(const std::string& Text)
{
    std::string Crlf;
    for (const char C : Text) {
        // Each LF is expanded whatever precedes it, so text that already has CR LF would come out
        // as CR CR LF.
        Crlf += C == '\n' ? "\r\n" : std::string(1, C);
    }
    return Crlf;
}

std::string To_Native(const std::string& Text)
{
    return Windows_Text ? With_Crlf(Text) : Text;
}

std::string From_Native(const std::string& Text)
{
    if (!Windows_Text) {
        return Text;
    }
    std::string Plain;
    for (std::size_t K = 0; K < Text.size(); ++K) {
        // The pair is tested first, or its halves would be spelled out as strays: "a\r\nb\nc"
        // gives "a\nb<LF>c". At the last character compare sees one character and cannot match.
        if (Text.compare(K, 2, "\r\n") == 0) {
            Plain += '\n';
            ++K;
        } else if (Text[K] == '\n') {
            Plain += "<LF>";
        } else if (Text[K] == '\r') {
            Plain += "<CR>";
        } else {
            Plain += Text[K];
        }
    }
    return Plain;
}

void Exec_Program(const std::string& Binary, const std::vector<std::string>& Args)
{
    // The child of a single-threaded test may allocate before it execs.
    std::vector<char*> Argv;
    // With a runner, argv[0] is the runner and the program becomes its first argument. The
    // pointers borrow from Binary and Args, which outlive the execv call.
    if (Through_Runner) {
        Argv.push_back(const_cast<char*>(Runner));
    }
    Argv.push_back(const_cast<char*>(Binary.c_str()));
    for (const std::string& Arg : Args) {
        Argv.push_back(const_cast<char*>(Arg.c_str()));
    }
    Argv.push_back(nullptr);
    execv(Argv[0], Argv.data());
    // Reached when execv fails. _exit skips the exit handlers and stdio buffers copied from the
    // parent; the caller sees status 127.
    _exit(127);
}

Run_Result Run_Program(const std::string& Binary, const Run_Options& Options)
{
    // A write to a program that has stopped reading then fails with EPIPE, which Pump handles,
    // instead of killing the test process.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string Input = Options.Raw_Input ? Options.Input : To_Native(Options.Input);
    // -1 marks an end that is not in use; the child, the closing loop and Pump all rely on it.
    int In_Pipe[2] = {-1, -1}, Out_Pipe[2] = {-1, -1}, Err_Pipe[2] = {-1, -1};
    std::string In_Name, Out_Name;
    if (Options.In == Input_Kind::Pipe) {
        Check(pipe(In_Pipe) == 0, "pipe");
    } else if (Options.In == Input_Kind::Socket || Options.In == Input_Kind::Reset_Socket) {
        Check(socketpair(AF_UNIX, SOCK_STREAM, 0, In_Pipe) == 0, "socketpair");
    } else if (Options.In == Input_Kind::File) {
        In_Name = Temp_File_With(Input);
        Check(chmod(In_Name.c_str(), Options.File_Mode) == 0, "chmod");
    }
    if (Options.In == Input_Kind::Reset_Socket) {
        // A byte for our end that we never read: closing our end with it
        // unread resets the program's end.
        Check(write(In_Pipe[0], "x", 1) == 1, "write");
    }
    if (Options.Out == Output_To::Pipe || Options.Out == Output_To::Gone_Reader) {
        Check(pipe(Out_Pipe) == 0, "pipe");
    } else if (Options.Out == Output_To::Packets) {
        Check(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, Out_Pipe) == 0, "socketpair");
    } else if (Options.Out == Output_To::Size_Limit) {
        Out_Name = Temp_File_With("");
    }
    if (Options.Out == Output_To::Gone_Reader) {
        // Closed before the fork, so neither process holds a read end when the program writes.
        close(Out_Pipe[0]);
        Out_Pipe[0] = -1;
    }
    if (!Options.Stderr_Closed && !Options.Joined) {
        Check(pipe(Err_Pipe) == 0, "pipe");
    }

    const pid_t Child = fork();
    Check(Child >= 0, "fork");
    if (Child == 0) {
        // Standard input.
        int In = -1;
        if (In_Pipe[0] >= 0) {
            In = In_Pipe[0];
            close(In_Pipe[1]);
        } else {
            // Opening "/" for reading succeeds, but reading from it fails, which gives the
            // unreadable input.
            In = open(Options.In == Input_Kind::File ? In_Name.c_str() : "/", O_RDONLY);
        }
        dup2(In, 0);
        // Standard output.
        switch (Options.Out) {
        case Output_To::Pipe:
        case Output_To::Gone_Reader:
        case Output_To::Packets:
            dup2(Out_Pipe[1], 1);
            break;
        case Output_To::Dev_Full:
            dup2(open("/dev/full", O_WRONLY), 1);
            break;
        case Output_To::Closed:
            close(1);
            break;
        case Output_To::Size_Limit: {
            dup2(open(Out_Name.c_str(), O_WRONLY | O_TRUNC), 1);
            // Ignoring SIGXFSZ survives exec, so a write at the limit fails with EFBIG instead of
            // killing the program. With a limit of 10, writes of 8 and 5 bytes leave 10 in the
            // file: the second is cut to 2, and the next is refused.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit Limit{Options.Limit, Options.Limit};
            setrlimit(RLIMIT_FSIZE, &Limit);
#if defined(PELMO14_COVERAGE)
            // The limit would cut the profiler's count files short and spoil
            // every later run's counts: it writes none for this run.
            setenv("GCOV_PREFIX", "/dev/null/no-counts", 1);
#endif
            break;
        }
        }
        if (Options.Stderr_Closed) {
            close(2);
        } else if (Options.Joined) {
            // Must follow the binding of standard output, since it copies whatever descriptor 1 is
            // now.
            dup2(1, 2);
        } else {
            dup2(Err_Pipe[1], 2);
        }
        // Drops the leftover pipe ends, so the program does not hold extra copies that would delay
        // an end of file or a broken pipe.
        for (int Fd = 3; Fd < 256; ++Fd) {
            close(Fd);
        }
        // The program must set up its own signal handling.
        std::signal(SIGPIPE, SIG_DFL);
        // Cleared before the loop, so an inherited value goes but one given in Options.Env stands.
        unsetenv("PELMO14_MEMORY_LIMIT");
        for (const auto& [Name, Value] : Options.Env) {
            setenv(Name.c_str(), Value.c_str(), 1);
        }
        Exec_Program(Binary, Options.Args);
    }

    // The parent must drop the child's ends: while it held a write end itself, Pump would never
    // see the end of the output.
    for (int Fd : {In_Pipe[0], Out_Pipe[1], Err_Pipe[1]}) {
        if (Fd >= 0) {
            close(Fd);
        }
    }
    Run_Result Result{"", {}, "", -1};
    std::vector<std::string> Out_Reads;
    Pump(In_Pipe[1], Input, Out_Pipe[0], Result.Out, Out_Reads, Err_Pipe[0], Result.Err);
    if (Options.Out == Output_To::Packets) {
        for (const std::string& Packet : Out_Reads) {
            Result.Writes.push_back(From_Native(Packet));
        }
    }
    // Waiting comes after Pump, because a program blocked on a full pipe could not end until it
    // was drained.
    int Status = 0;
    while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
    }
    // A program killed by signal 11 gives 139.
    Result.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
    if (!In_Name.empty()) {
        unlink(In_Name.c_str());
    }
    if (!Out_Name.empty()) {
        // Read after the program has ended, so the file is complete; Pump captured nothing for
        // this kind of output.
        Result.Out = Read_File(Out_Name);
        unlink(Out_Name.c_str());
    }
    Result.Out = From_Native(Result.Out);
    // The profiler's lines go first, as their pattern needs plain line ends that From_Native may
    // rewrite as "<LF>".
    Result.Err = From_Native(Without_Profiler_Lines(Result.Err));
    return Result;
}

} // namespace pelmo14::e2e
