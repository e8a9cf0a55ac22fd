// The command lines of the two built programs, run as a user runs them:
// their exit codes and what they say.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "scratch_directory.h"

extern char** environ;

namespace {

const std::string kZodiax = ZX_305_PROGRAM;
const std::string kReports = ZX_REPORTS_PROGRAM;
const std::string kUsageLine = "Usage: zodiax [-h|--help] [-V|--version] [--dir DIR] [Qt options]\n";
const std::string kHelpHint = "Run \"zodiax --help\" for the options.\n";

struct Outcome {
  int status;  // the exit status, or 128 + the signal that ended it
  std::string out, errors;
};

class CommandLine : public zx_test::InScratchDirectory {
 protected:
  static Outcome Run(const std::string& command) {
    const int status = std::system((command + " >out.txt 2>errors.txt").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
            zx_test::FileBytes("out.txt"), zx_test::FileBytes("errors.txt")};
  }

  // Starts `args` with standard output and errors into `output`.
  static pid_t Start(const std::vector<std::string>& args, const std::string& output) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    return pid;
  }

  static void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
  }

  // Waits up to 20 seconds for `done`.
  template <typename Done>
  static bool WaitFor(Done done) {
    for (int i = 0; i < 200 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
  }
};

TEST_F(CommandLine, AnswersAndRefusalsOfBothPrograms) {
  // Without a display, so that a case that got as far as opening one
  // would end with the message of the test below.
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ";
  struct Case {
    std::string command;
    int status;
    std::string out, errors;
  };
  const Case cases[] = {
      {kZodiax + " --version", 0, "Zodiax " ZX_VERSION "\n", ""},
      {kZodiax + " -V", 0, "Zodiax " ZX_VERSION "\n", ""},
      {kZodiax + " --bogus", 2, "", "zodiax: unknown option \"--bogus\"\n" + kUsageLine + kHelpHint},
      {kZodiax + " -platform offscreen -x", 2, "",
       "zodiax: unknown option \"-x\"\n" + kUsageLine + kHelpHint},
      {kZodiax + " --dir . 2027", 2, "",
       "zodiax: unexpected argument \"2027\"\n" + kUsageLine + kHelpHint},
      {kZodiax + " -style", 2, "", "zodiax: -style needs a value\n" + kUsageLine + kHelpHint},
      {kReports + " --version", 0, "zx_reports (Zodiax) " ZX_VERSION "\n", ""},
      {kReports + " -V", 0, "zx_reports (Zodiax) " ZX_VERSION "\n", ""},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(noDisplay + c.command);
    EXPECT_EQ(outcome.status, c.status) << c.command;
    EXPECT_EQ(outcome.out, c.out) << c.command;
    EXPECT_EQ(outcome.errors, c.errors) << c.command;
  }
  for (const std::string& program : {kZodiax + " -h", kReports + " -h"}) {
    const Outcome outcome = Run(noDisplay + program);
    EXPECT_EQ(outcome.status, 0) << program;
    EXPECT_EQ(outcome.out.rfind("Usage: ", 0), 0u) << program << ": " << outcome.out;
    EXPECT_EQ(outcome.errors, "") << program;
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"errors.txt", "out.txt"}));
}

// Qt once ended the program with abort() (exit 134) and its own advice.
TEST_F(CommandLine, WithoutADisplayItSaysSoAndEndsWithOne) {
  const Outcome outcome =
      Run("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE " + kZodiax);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors,
            "zodiax: no display could be opened (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"errors.txt", "out.txt"}));
}

// A start with other files once raised the running copy without a word.
TEST_F(CommandLine, ASecondCopyForOtherFilesSaysWhereTheRunningOneKeepsItsFiles) {
  std::filesystem::create_directory("first");
  std::filesystem::create_directory("second");
  const std::string first = std::filesystem::canonical("first").string();
  const std::string socket = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/ZodiaxApp";
  const pid_t running = Start({kZodiax, "-platform", "offscreen", "--dir", first}, "first.txt");
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(socket); }))
      << zx_test::FileBytes("first.txt");
  // The second start shows the message in a box, too, and waits there.
  const pid_t second = Start({kZodiax, "-platform", "offscreen", "--dir", "second"}, "second.txt");
  const std::string message = "zodiax: Zodiax is already running with its files in " + first +
                              ".\n\nOnly one copy of Zodiax runs at a time. To use the files in " +
                              std::filesystem::canonical("second").string() +
                              ", close the running copy first.\n";
  EXPECT_TRUE(WaitFor([&] { return zx_test::FileBytes("second.txt").rfind(message, 0) == 0; }))
      << zx_test::FileBytes("second.txt");
  Stop(second);
  Stop(running);
  EXPECT_TRUE(std::filesystem::is_empty("second"));
}

}  // namespace
