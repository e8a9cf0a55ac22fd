// Help topics, sound, the end of the session and printing.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPrinter>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>
#include <filesystem>
#include <fstream>

#include "platform/help.h"
#include "platform/help_pages.h"
#include "platform/message_box.h"
#include "platform/dynamic_library.h"
#include "platform/printer.h"
#include "platform/session.h"
#include "platform/sound.h"
#include "scratch_directory.h"
#include "window_fixture.h"

namespace platform {
namespace {

// These tests use each service from outside and check what comes out: the help browser's text,
// return values, calls to a replaced session ender, and the pages in a PDF. The help window is
// shared through HelpWindow and HelpBrowser, so the help tests register their own pages and close
// it with HELP_QUIT. A flush of deferred deletes must follow, or the old window could still be
// there for the next test. Shown reads the browser, so WinHelp has to come first.
QString Shown() { return HelpBrowser()->toPlainText(); }

TEST(Help, ShowsTopicsByNumberTheIndexAndQuits) {
  RegisterHelpPage(kHelpIndexTopic, "<p>Contents: <a href=\"topic:1002\">Moon phases</a></p>");
  RegisterHelpPage(1002, "<h1>Moon phases</h1><p>The window of the month's phases.</p>");
  ASSERT_TRUE(WinHelp(nullptr, "ZX_HELP.HLP", HELP_CONTEXT, 1002));
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_TRUE(HelpWindow()->isVisible());
  EXPECT_TRUE(Shown().startsWith("Moon phases"));
  // The file's name differs in case from the call before, and the index still replaces the topic
  // on display.
  WinHelp(nullptr, "zx_help.HLP", HELP_INDEX, 0);
  EXPECT_TRUE(Shown().startsWith("Contents"));
  // Emitting the signal stands for a click on the link; the tests further down send real clicks.
  emit HelpBrowser()->anchorClicked(QUrl("topic:1002"));
  EXPECT_TRUE(Shown().startsWith("Moon phases"));
  // A topic's page ends with a link back to the index.
  EXPECT_TRUE(Shown().endsWith("Contents"));
  emit HelpBrowser()->anchorClicked(QUrl("topic:0"));
  EXPECT_TRUE(Shown().startsWith("Contents: "));
  // No page is registered under 4711; the page shown instead must name the number.
  WinHelp(nullptr, "ZX_HELP.HLP", HELP_CONTEXT, 4711);
  EXPECT_TRUE(Shown().contains("4711"));
  WinHelp(nullptr, "ZX_HELP.HLP", HELP_QUIT, 0);
  // Deferred deletes wait for an event loop, and none runs here, so they are delivered by hand
  // before the window is checked to be gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(HelpWindow(), nullptr);
}

// The point of the browser's window where the link to `href` stands.
QPoint LinkPoint(QTextBrowser* browser, const QString& href) {
  QWidget* viewport = browser->viewport();
  // Steps of 2 pixels are enough to hit a line of text. The point found is converted from the
  // viewport to the top-level window, because the clicks are sent to the latter.
  for (int y = 0; y < viewport->height(); y += 2) {
    for (int x = 0; x < viewport->width(); x += 2) {
      if (browser->anchorAt(QPoint(x, y)) == href) return viewport->mapTo(viewport->window(), QPoint(x, y));
    }
  }
  // The failure is recorded but the test goes on, with the point 0,0.
  ADD_FAILURE() << "no link to " << href.toStdString();
  return {};
}

// Help asked for from a modal dialog at the bottom right of the screen: the
// help window opens beside the dialog, wholly on the screen, and its links
// and Back and Forward keys work while the dialog is open, through the
// window system as a user's clicks and keys arrive. When the dialog is
// gone, the help window stays.
TEST(Help, WorksBesideAModalDialogAndOpensOnTheScreen) {
  RegisterHelpPage(1002, "<h1>Moon phases</h1><p>See <a href=\"topic:1003\">events</a>.</p>");
  RegisterHelpPage(1003, "<h1>Events</h1><p>The year's events.</p>");
  const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
  QDialog dialog;
  dialog.resize(200, 150);
  // Leaves no room to the right of the dialog. On a work area 1024 wide starting at 0, right() is
  // 1023, so the dialog starts at x 803 and the help window has to go to its left.
  dialog.move(work.right() - 220, work.bottom() - 170);
  std::vector<std::string> seen;
  bool onScreen = false;
  // The first line of the page's text is its heading, which tells the pages apart.
  const auto title = [] { return Shown().section('\n', 0, 0).toStdString(); };
  // All the steps run inside this callback, since exec below returns only after the dialog is
  // closed.
  WhenShown(ModalWidget, [&](QWidget* modal) {
    WinHelp(nullptr, "ZX_HELP.HLP", HELP_CONTEXT, 1002);
    QWidget* help = HelpWindow();
    const bool exposed = QTest::qWaitForWindowExposed(help);
    // Both frames are compared, title bars included: help must lie wholly on the work area and not
    // cover the dialog at all.
    onScreen = exposed && work.contains(help->frameGeometry()) &&
               !help->frameGeometry().intersects(modal->frameGeometry());
    QWindow* window = help->windowHandle();
    // The click goes to the QWindow, the route on which an open modal dialog would block input to
    // other windows.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, LinkPoint(HelpBrowser(), "topic:1003"));
    seen.push_back(title());
    // Keys belong to the active window, so the help window must be active before they are sent.
    help->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(help));
    // The link led to Events. Alt+Left goes back to Moon phases, Alt+Right forward to Events, and
    // Backspace back to Moon phases, which gives the four titles expected below.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Left, Qt::AltModifier},
                                         std::pair{Qt::Key_Right, Qt::AltModifier},
                                         std::pair{Qt::Key_Backspace, Qt::NoModifier}}) {
      QTest::keyClick(window, key, modifiers);
      seen.push_back(title());
    }
    static_cast<QDialog*>(modal)->reject();
  });
  dialog.exec();
  EXPECT_TRUE(onScreen);
  EXPECT_EQ(seen, (std::vector<std::string>{"Events", "Moon phases", "Events", "Moon phases"}));
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_TRUE(HelpWindow()->isVisible());
  WinHelp(nullptr, "ZX_HELP.HLP", HELP_QUIT, 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Help open before a modal dialog opens goes on taking the user's clicks
// while the dialog is open.
TEST(Help, OpenBeforeAModalDialogItStillWorks) {
  RegisterHelpPage(1002, "<h1>Moon phases</h1><p>See <a href=\"topic:1003\">events</a>.</p>");
  RegisterHelpPage(1003, "<h1>Events</h1><p>The year's events.</p>");
  WinHelp(nullptr, "ZX_HELP.HLP", HELP_CONTEXT, 1002);
  // Waits until the help window is on the screen, so that it is really open before the dialog is.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(HelpWindow()));
  QDialog dialog;
  std::string shown;
  WhenShown(ModalWidget, [&](QWidget* modal) {
    QTest::mouseClick(HelpWindow()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      LinkPoint(HelpBrowser(), "topic:1003"));
    shown = Shown().section('\n', 0, 0).toStdString();
    static_cast<QDialog*>(modal)->reject();
  });
  dialog.exec();
  EXPECT_EQ(shown, "Events");
  WinHelp(nullptr, "ZX_HELP.HLP", HELP_QUIT, 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The help window opens above a window kept above the others, and like
// any other window once none is; a box without an owner (a start's error)
// stays above them all.
TEST(Help, OpensAboveAWindowKeptAbove) {
  RegisterHelpPage(kHelpIndexTopic, "<p>Contents</p>");
  RecordingWindow main;
  ASSERT_TRUE(main.Create());
  ShowWindow(&main, SW_SHOWNORMAL);
  // There is no HELP_QUIT between the rounds, so the flag must follow the main window in both
  // directions, on and off, while help stays open.
  for (const bool keptAbove : {true, false, true}) {
    SetWindowPos(&main, keptAbove ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE);
    WinHelp(&main, "zx_help.HLP", HELP_INDEX, 0);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_TRUE(HelpWindow()->isVisible());
    EXPECT_EQ(HelpWindow()->windowFlags().testFlag(Qt::WindowStaysOnTopHint), keptAbove);
  }
  WinHelp(nullptr, "ZX_HELP.HLP", HELP_QUIT, 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  bool boxKeptAbove = false;
  WhenShown(ModalWidget, [&](QWidget* box) {
    boxKeptAbove = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // Ends the box whatever buttons it has; its return value is of no interest here.
    static_cast<QDialog*>(box)->done(0);
  });
  MessageBox(nullptr, "Zodiax cannot keep its files.", "Zodiax", MB_ICONSTOP);
  EXPECT_TRUE(boxKeptAbove);
  main.Destroy();
}

// Bare names such as CHIME.WAV and reports.pdf fall into a directory of the test's own, so no file
// from elsewhere can be found by mistake.
class Files : public zx_test::InScratchDirectory {};

TEST_F(Files, TheChimeNeedsItsFileAndADevice) {
  const unsigned devices = waveOutGetNumDevs();
  WaveOutCaps caps;
  // Device 0 exists only if there is at least one, and the index `devices` is one past the last.
  // Written this way the checks hold on machines with and without sound.
  EXPECT_EQ(waveOutGetDevCaps(0, &caps), devices > 0);
  EXPECT_FALSE(waveOutGetDevCaps(devices, &caps));
  EXPECT_FALSE(sndPlaySound("CHIME.WAV", SND_ASYNC));  // not there
  // A short silent wave: 8 kHz, 8 bits, mono, 80 samples.
  std::ofstream wav("CHIME.WAV", std::ios::binary);
  // Both helpers write in the machine's byte order. Wave files are little-endian, so the test
  // relies on a little-endian machine.
  const auto u32 = [&](std::uint32_t v) { wav.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { wav.write(reinterpret_cast<const char*>(&v), 2); };
  wav << "RIFF";
  // The size counts all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
  // the data chunk's header and 80 samples, 116 in all.
  u32(36 + 80);
  wav << "WAVEfmt ";
  // A format chunk of 16 bytes: PCM, one channel, 8000 samples and 8000 bytes a second, 1 byte per
  // sample frame, 8 bits.
  u32(16), u16(1), u16(1), u32(8000), u32(8000), u16(1), u16(8);
  wav << "data";
  u32(80);
  // Samples of 8 bits are unsigned, so silence is the middle value 0x80, not 0. At 8 kHz, 80 of
  // them last 10 ms.
  wav << std::string(80, '\x80');
  // Closed before playing, so that the buffered bytes are in the file.
  wav.close();
  EXPECT_EQ(sndPlaySound("CHIME.WAV", SND_ASYNC), devices > 0);
}

TEST(Session, EndingItGoesThroughTheReplaceableEnder) {
  std::vector<unsigned> asked;
  // Installed before the first ExitWindows, so the calls end here and not at the real session. It
  // agrees to a restart only, which shows that its answer is passed back to the caller.
  SetSessionEnder([&](unsigned code) {
    asked.push_back(code);
    return code == EW_RESTARTWINDOWS;
  });
  EXPECT_TRUE(ExitWindows(EW_RESTARTWINDOWS));
  EXPECT_FALSE(ExitWindows(EW_EXITWINDOWS));
  SetSessionEnder(nullptr);
  EXPECT_EQ(asked, (std::vector<unsigned>{EW_RESTARTWINDOWS, EW_EXITWINDOWS}));
}

// Three pages of text, as the reports print them.
class ThreePages : public Printout {
 public:
  explicit ThreePages(bool prompt) : Printout("Zodiax Reports"), prompt_(prompt) {}
  // Sets the range allowed and the range preselected, both 1 to 3. The result says whether to ask
  // the user first: with false, printing starts without a dialog.
  bool GetDialogInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override {
    *minPage = *fromPage = 1;
    *maxPage = *toPage = 3;
    return prompt_;
  }
  void SetPrintParams(DeviceContext* dc, SIZE size) override {
    pageSize = size;
    lineHeight = dc->GetTextMetrics().tmHeight;
  }
  // Gives only the upper limit; the first page comes from the range chosen.
  bool HasPage(int page) override { return page <= 3; }
  void PrintPage(int page, const RECT&) override {
    // The numbers are kept in the order of the calls, so a test sees skipped, repeated and
    // misplaced pages alike.
    printed.push_back(page);
    DC()->TextOut(0, 0, "Page " + std::to_string(page));
  }
  SIZE pageSize;
  int lineHeight = 0;
  std::vector<int> printed;

 private:
  bool prompt_;
};

int PdfPages(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  int pages = 0;
  for (size_t at = bytes.find("/Type /Page"); at != std::string::npos;
       at = bytes.find("/Type /Page", at + 1)) {
    // The search text also matches the page tree's "/Type /Pages", so a hit counts only if its 12
    // characters differ from that. Three pages with one tree node make 4 hits and give 3. A file
    // that cannot be opened gives 0.
    pages += bytes.compare(at, 12, "/Type /Pages") != 0;
  }
  return pages;
}

TEST_F(Files, APrintoutPrintsItsPagesToAPdfFile) {
  Printer printer;
  // PDF output needs no real printer, and the pages can be counted afterwards.
  printer.Device()->setOutputFormat(QPrinter::PdfFormat);
  printer.Device()->setOutputFileName("reports.pdf");
  ThreePages printout(false);
  ASSERT_TRUE(printer.Print(nullptr, printout));
  EXPECT_EQ(printout.printed, (std::vector<int>{1, 2, 3}));
  EXPECT_GT(printout.pageSize.cx, 1000);
  // Ten points at the printer's resolution.
  EXPECT_GT(printout.lineHeight, 10 * printer.Device()->resolution() / 72 - 1);
  EXPECT_EQ(PdfPages("reports.pdf"), 3);
}

// Without a usable print module a print says why, naming the file.
TEST(Printing, AModuleThatCannotServeIsNamedWithTheReason) {
  const std::string directory = ExecutableDirectory();
  struct Case {
    std::string path, reason;
  };
  // An empty reason marks the module that must work. The others are a file that does not exist and
  // a library that exists but is no print module, each with its own message.
  for (const Case& c : {Case{directory + "/libzx_print.so", ""},
                        Case{directory + "/no_such_module.so", "no_such_module.so"},
                        Case{directory + "/libephem_hw.so", "lacks the printer's exports"}}) {
    const std::string problem = PrintModuleProblem(c.path);
    if (c.reason.empty()) {
      EXPECT_EQ(problem, "") << c.path;
    } else {
      EXPECT_NE(problem.find(c.reason), std::string::npos) << c.path << ": " << problem;
    }
  }
}

TEST(Printing, LineHeightAddsLeadingToSmallFonts) {
  struct Case { int font, line; };
  // The leading is 3 up to a font height of 23, 1 at 24 and 25, and gone at 30. So line height
  // does not grow steadily: 23 gives 26, but 24 gives 25.
  for (const Case c : {Case{10, 13}, {23, 26}, {24, 25}, {25, 26}, {30, 30}, {166, 166}})
    EXPECT_EQ(PrintLineHeight(c.font), c.line) << c.font;
}

// The pages chosen in the print dialog are the pages printed.
TEST_F(Files, ThePagesChosenInThePrintDialogArePrinted) {
  Printer printer;
  printer.Device()->setOutputFormat(QPrinter::PdfFormat);
  printer.Device()->setOutputFileName("reports.pdf");
  ThreePages printout(true);
  // Takes the dialog's place. The printer must arrive with pages 1 to 3 already set; the sink
  // narrows them to 2 and 3, and true lets the job go on.
  SetPrintDialogSink([](QPrinter& device, int minPage, int maxPage) {
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(maxPage, 3);
    EXPECT_EQ(device.fromPage(), 1);
    EXPECT_EQ(device.toPage(), 3);
    device.setFromTo(2, 3);
    return true;
  });
  const bool printed = printer.Print(nullptr, printout);
  // Removed before the ASSERT, which leaves the test when it fails and would otherwise leave the
  // sink to later tests.
  SetPrintDialogSink(nullptr);
  ASSERT_TRUE(printed);
  EXPECT_EQ(printout.printed, (std::vector<int>{2, 3}));
  EXPECT_EQ(PdfPages("reports.pdf"), 2);
}

TEST_F(Files, ThePrintDialogCanCancelTheJob) {
  Printer printer;
  printer.Device()->setOutputFormat(QPrinter::PdfFormat);
  printer.Device()->setOutputFileName("reports.pdf");
  ThreePages printout(true);
  // Tells a cancelled job from one that failed before any dialog appeared, as Print returns false
  // for both.
  bool asked = false;
  WhenShown(ModalWidget, [&](QWidget* dialog) {
    asked = true;
    static_cast<QDialog*>(dialog)->reject();
  });
  EXPECT_FALSE(printer.Print(nullptr, printout));
  EXPECT_TRUE(asked);
  EXPECT_TRUE(printout.printed.empty());
  // Output may begin only after the dialog is accepted, so cancelling must not leave even an empty
  // file.
  EXPECT_FALSE(std::filesystem::exists("reports.pdf"));
}

}  // namespace
}  // namespace platform
