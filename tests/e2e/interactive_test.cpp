// The dialogue as a person has it: each line is sent only after the prompt
// (or the retry message) it answers has been seen, through a pipe and
// through a terminal. A program that buffered its output, or that read past
// a line mark before answering, would leave the test waiting for a text
// that never comes.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "expected.hpp"
#include "run_program.hpp"

namespace pelmo14::e2e {
namespace {

// How long to wait for a text before the test gives up on it.
constexpr int Patience_Ms = 20000;

struct Session {
    pid_t Child = -1;
    int To_Program = -1;
    int From_Program = -1;
    std::string Seen;
    std::size_t Consumed = 0;

    // Reads until Text stands in the output after what earlier waits took.
    bool Wait_For(const std::string& Text)
    {
        for (;;) {
            const std::size_t At = Seen.find(Text, Consumed);
            if (At != std::string::npos) {
                Consumed = At + Text.size();
                return true;
            }
            pollfd Fd{From_Program, POLLIN, 0};
            if (poll(&Fd, 1, Patience_Ms) <= 0) {
                return false;
            }
            char Buffer[1024];
            const ssize_t N = read(From_Program, Buffer, sizeof Buffer);
            if (N <= 0) {
                return false;
            }
            Seen.append(Buffer, static_cast<std::size_t>(N));
        }
    }

    void Send(const std::string& Line)
    {
        const std::string Typed = To_Native(Line);
        ASSERT_EQ(write(To_Program, Typed.data(), Typed.size()),
                  static_cast<ssize_t>(Typed.size()));
    }

    int Finish()
    {
        // A terminal's master stays open until the program has ended, or
        // the program would be hung up on.
        const bool Terminal = From_Program == To_Program;
        if (!Terminal) {
            close(To_Program);
            close(From_Program);
        }
        int Status = 0;
        while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
        }
        if (Terminal) {
            close(To_Program);
        }
        return WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
    }
};

Session Start_Over_Pipes(const char* Binary)
{
    int In[2], Out[2];
    EXPECT_EQ(pipe(In), 0);
    EXPECT_EQ(pipe(Out), 0);
    Session S;
    S.Child = fork();
    if (S.Child == 0) {
        dup2(In[0], 0);
        dup2(Out[1], 1);
        dup2(Out[1], 2);
        close(In[0]), close(In[1]), close(Out[0]), close(Out[1]);
        unsetenv("PELMO14_MEMORY_LIMIT");
        Exec_Program(Binary);
    }
    close(In[0]);
    close(Out[1]);
    S.To_Program = In[1];
    S.From_Program = Out[0];
    return S;
}

Session Start_In_Terminal(const char* Binary)
{
    Session S;
    int Master = -1;
    S.Child = forkpty(&Master, nullptr, nullptr, nullptr);
    if (S.Child == 0) {
        unsetenv("PELMO14_MEMORY_LIMIT");
        Exec_Program(Binary);
    }
    S.To_Program = Master;
    S.From_Program = Master;
    return S;
}

// The terminal turns each line end into CR LF on the way out, as does a
// Windows program's text mode.
std::string On_Screen(const std::string& Text, bool Terminal)
{
    return Terminal ? With_Crlf(Text) : To_Native(Text);
}

void Converse(Session S, bool Terminal)
{
    ASSERT_GT(S.Child, 0);
    auto Expect = [&](const std::string& Text) {
        ASSERT_TRUE(S.Wait_For(On_Screen(Text, Terminal)))
            << "never saw: " << Text << "\nsaw: " << S.Seen;
    };
    Expect(Banner + Prompt);
    S.Send("5\n");
    Expect(List_Line({5}) + "\n" + Prompt);
    // The retry message shows as soon as the malformed line has arrived,
    // before the next line is typed.
    S.Send("abc\n");
    Expect(Retry);
    S.Send("3\n");
    Expect(List_Line({3, 5}) + "\n" + Prompt);
    for (const char* Line : {"9\n", "9\n", "-1\n", "12\n"}) {
        S.Send(Line);
        Expect(Prompt);
    }
    S.Send("7\n");
    Expect(List_Line({-1, 3, 5, 7, 9, 9, 12}) + "\n" + Closing);
    EXPECT_EQ(S.Finish(), 0);
}

class Interactive : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Builds, Interactive, ::testing::ValuesIn(Binaries),
                         [](const auto& Info) { return Build_Name(Info.param); });

TEST_P(Interactive, OverPipes)
{
    std::signal(SIGPIPE, SIG_IGN);
    Converse(Start_Over_Pipes(GetParam()), false);
}

TEST_P(Interactive, InATerminal)
{
    if (Windows_Text) {
        GTEST_SKIP() << "a terminal made by forkpty is no Windows console";
    }
    Converse(Start_In_Terminal(GetParam()), true);
}

} // namespace
} // namespace pelmo14::e2e
