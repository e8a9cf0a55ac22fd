/*
 * Runs argument lists through ParseStartOptions and checks the action, directory and error text
 * that come back.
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
  // Qt's options are passed over together with their values, so "offscreen" and "fusion" are not
  // errors and the directory between them is still found. Help wins over version even when it
  // comes second.
  const Case cases[] = {
      {{}, StartOptions::Run, ""},
      {{"--dir", "/tmp/z"}, StartOptions::Run, "/tmp/z"},
      {{"--dir=here"}, StartOptions::Run, "here"},
      {{"-platform", "offscreen", "--dir", "d", "-style", "fusion"}, StartOptions::Run, "d"},
      {{"--version"}, StartOptions::ShowVersion, ""},
      {{"--version", "--help"}, StartOptions::ShowHelp, ""},
  };
  for (const Case& c : cases) {
    const StartOptions options = ParseStartOptions(c.args);
    EXPECT_EQ(options.action, c.action) << options.ErrorText;
    EXPECT_EQ(options.Directory, c.directory);
  }
  // A missing value and an empty one after the equals sign must give the same error.
  for (const Args& bad : {Args{"--dir"}, Args{"--dir="}}) {
    const StartOptions options = ParseStartOptions(bad);
    EXPECT_EQ(options.action, StartOptions::Error) << bad[0];
    EXPECT_EQ(options.ErrorText, "--dir needs a directory");
  }
}

}  // namespace
}  // namespace mainwindow
