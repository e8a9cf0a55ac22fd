/*
 * Feeds argument lists to ParseStartOptions and checks the StartOptions that come back: an action,
 * a directory and, for refused input, an error text. One test covers accepted lists, where Qt's
 * own options are passed over together with their values; the other covers refusals, where the
 * exact wording counts. Each case parses afresh, so no state carries over.
 */
#include "mainwindow/start_options.h"

#include <gtest/gtest.h>

namespace mainwindow {
namespace {

using Args = std::vector<std::string>;

TEST(StartOptions, ReadsTheDirectoryAndLeavesQtOptionsAlone) {
  struct Case {
    Args args;
    StartOptions::Action action;
    const char* directory;
  };
  // Help wins even when --version comes first. A Qt value such as "offscreen" has to be skipped
  // with its option, or it would be refused as an unexpected argument.
  const Case cases[] = {
      {{}, StartOptions::Run, ""},
      {{"--dir", "/tmp/z"}, StartOptions::Run, "/tmp/z"},
      {{"--dir=here"}, StartOptions::Run, "here"},
      {{"-platform", "offscreen", "--dir", "d", "-style", "fusion"}, StartOptions::Run, "d"},
      {{"--version"}, StartOptions::ShowVersion, ""},
      {{"-V"}, StartOptions::ShowVersion, ""},
      {{"--version", "--help"}, StartOptions::ShowHelp, ""},
      {{"-h"}, StartOptions::ShowHelp, ""},
      // Qt's options, with one dash or two, their values taken along.
      {{"--platform", "offscreen", "-display", ":1", "-geometry", "100x100", "-reverse"},
       StartOptions::Run, ""},
      {{"-style=fusion", "--stylesheet=my.qss", "-qmljsdebugger=port:1234", "-widgetcount"},
       StartOptions::Run, ""},
  };
  for (const Case& c : cases) {
    const StartOptions options = ParseStartOptions(c.args);
    EXPECT_EQ(options.action, c.action) << options.ErrorText;
    EXPECT_EQ(options.Directory, c.directory);
  }
  for (const Args& bad : {Args{"--dir"}, Args{"--dir="}}) {
    const StartOptions options = ParseStartOptions(bad);
    EXPECT_EQ(options.action, StartOptions::Error) << bad[0];
    EXPECT_EQ(options.ErrorText, "--dir needs a directory");
  }
}

TEST(StartOptions, RefusesWhatNeitherItNorQtKnows) {
  // -style=fusion passes above while -platform=offscreen is refused, so the = form depends on the
  // option. The escape byte comes back as readable \x1b, which keeps raw control codes out of the
  // message.
  const std::pair<Args, const char*> cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"-x"}, "unknown option \"-x\""},
      {{"--help=1"}, "unknown option \"--help=1\""},
      {{"-platform=offscreen"}, "unknown option \"-platform=offscreen\""},
      {{"--dir", "d", "2026"}, "unexpected argument \"2026\""},
      {{"-"}, "unexpected argument \"-\""},
      {{"-style"}, "-style needs a value"},
      {{"-\x1b[2J"}, "unknown option \"-\\x1b[2J\""},
  };
  for (const auto& [args, error] : cases) {
    const StartOptions options = ParseStartOptions(args);
    EXPECT_EQ(options.action, StartOptions::Error) << error;
    EXPECT_EQ(options.ErrorText, error);
  }
}

}  // namespace
}  // namespace mainwindow
