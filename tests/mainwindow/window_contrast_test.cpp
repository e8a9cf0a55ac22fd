// Every window of the program keeps readable text whatever the desktop's
// colours: under Qt's default palette and under Fusion with a dark palette
// (near-white text, as dark themes give), each text of each window stands
// out from what lies behind it by at least 4.5:1 (the WCAG contrast ratio
// for normal text).
//
// The text's colours are taken from the screen's pixels: the window is
// grabbed with the text and again without it, and the pixels that changed
// give the text's colour (before) and its background's (after).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "infowindows/welcome_about.h"
#include "main_window_fixture.h"
#include "mainwindow/commands.h"
#include "mainwindow/day_dialogs.h"
#include "mainwindow/info_dialogs.h"
#include "platform/help.h"
#include "platform/menus.h"
#include "platform/message_box.h"
#include "window_fixture.h"

namespace mainwindow {
namespace {

constexpr double kLeastContrast = 4.5;

// WCAG 2 relative luminance of an sRGB colour.
double Luminance(QRgb rgb) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double ContrastRatio(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Measured {
  std::string what;
  int textPixels = 0;
  double ratio = 0;
};

// Grabs `top`, lets `hide` take the text away, grabs again and lets
// `show` bring it back. Inside `area` (in the widget's logical
// coordinates) every pixel that changed is a pixel of the text, its
// colour before against its background's after (a face drawn as a
// gradient included). The text's ratio is the one four fifths of them
// reach: the letters' own colour, not the edges of smoothed letters.
Measured MeasureText(QWidget* top, QRect area, const std::string& what,
                     const std::function<void()>& hide, const std::function<void()>& show) {
  const QImage with = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
  hide();
  const QImage without = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
  show();
  Measured measured{what};
  if (without.size() != with.size()) return measured;  // seen as "not seen"
  const qreal scale = with.devicePixelRatio();
  const QRect pixels(QPoint(qFloor(area.left() * scale), qFloor(area.top() * scale)),
                     QSize(qCeil(area.width() * scale), qCeil(area.height() * scale)));
  std::vector<double> ratios;
  const QRect inside = pixels & with.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb before = with.pixel(x, y), after = without.pixel(x, y);
      if (before != after) ratios.push_back(ContrastRatio(before, after));
    }
  }
  measured.textPixels = static_cast<int>(ratios.size());
  if (!ratios.empty()) {
    const auto core = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() * 4 / 5);
    std::nth_element(ratios.begin(), core, ratios.end());
    measured.ratio = *core;
  }
  return measured;
}

QRect AreaIn(QWidget* top, QWidget* widget) {
  return QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
}

// Blanks in place of a text (tabs kept) leave the widget's layout (a
// group's frame, a menu's columns and width) as it is, so only the
// letters change.
QString Blanks(QString text) {
  for (QChar& c : text) {
    if (c != '\t') c = ' ';
  }
  return text;
}

// Every enabled, visible text of `top`: labels, buttons, group titles,
// edits, drop-down lists, a help page, menu items.
std::vector<Measured> MeasureWindow(QWidget* top) {
  std::vector<Measured> all;
  const auto shown = [top](QWidget* w) { return w->isVisibleTo(top) && w->isEnabled(); };
  for (QLabel* label : top->findChildren<QLabel*>()) {
    const QString text = label->text();
    if (!shown(label) || text.trimmed().isEmpty()) continue;
    all.push_back(MeasureText(top, AreaIn(top, label), "label " + text.toStdString(),
                              [label, text] { label->setText(Blanks(text)); }, [label, text] { label->setText(text); }));
  }
  // A button's picture moves with its text: it is taken away for the
  // measurement, so that only the text's pixels change.
  for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
    const QString text = button->text();
    if (!shown(button) || text.trimmed().isEmpty()) continue;
    const QIcon icon = button->icon();
    button->setIcon(QIcon());
    all.push_back(MeasureText(top, AreaIn(top, button), "button " + text.toStdString(),
                              [button, text] { button->setText(Blanks(text)); },
                              [button, text] { button->setText(text); }));
    button->setIcon(icon);
  }
  for (QGroupBox* group : top->findChildren<QGroupBox*>()) {
    const QString title = group->title();
    if (!shown(group) || title.trimmed().isEmpty()) continue;
    all.push_back(MeasureText(top, AreaIn(top, group), "group " + title.toStdString(),
                              [group, title] { group->setTitle(Blanks(title)); },
                              [group, title] { group->setTitle(title); }));
  }
  for (QLineEdit* edit : top->findChildren<QLineEdit*>()) {
    const QString text = edit->text();
    if (!shown(edit) || text.trimmed().isEmpty() || qobject_cast<QComboBox*>(edit->parent())) continue;
    all.push_back(MeasureText(top, AreaIn(top, edit), "edit " + text.toStdString(),
                              [edit, text] { edit->setText(Blanks(text)); }, [edit, text] { edit->setText(text); }));
  }
  for (QComboBox* combo : top->findChildren<QComboBox*>()) {
    const int index = combo->currentIndex();
    if (!shown(combo) || combo->currentText().trimmed().isEmpty()) continue;
    all.push_back(MeasureText(top, AreaIn(top, combo), "list " + combo->currentText().toStdString(),
                              [combo] { combo->setCurrentIndex(-1); },
                              [combo, index] { combo->setCurrentIndex(index); }));
  }
  auto* browser = qobject_cast<QTextBrowser*>(top);
  if (browser == nullptr) browser = top->findChild<QTextBrowser*>();
  if (browser != nullptr && shown(browser)) {
    const QString html = browser->toHtml();
    all.push_back(MeasureText(top, AreaIn(top, browser->viewport()), "help page",
                              [browser] { browser->setHtml(""); },
                              [browser, html] { browser->setHtml(html); }));
  }
  if (auto* menu = qobject_cast<QMenu*>(top)) {
    // The widest item sets the menu's width; it stays while an item is
    // blank.
    menu->setFixedSize(menu->size());
    for (QAction* action : menu->actions()) {
      const QString text = action->text();
      if (action->isSeparator() || !action->isVisible() || !action->isEnabled() || text.isEmpty()) continue;
      all.push_back(MeasureText(top, menu->actionGeometry(action), "menu item " + text.toStdString(),
                                [action, text] { action->setText(Blanks(text)); },
                                [action, text] { action->setText(text); }));
    }
    menu->setMinimumSize(0, 0);
    menu->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  for (QMenuBar* bar : top->findChildren<QMenuBar*>()) {
    if (!shown(bar)) continue;
    for (QAction* action : bar->actions()) {
      const QString text = action->text();
      if (!action->isVisible() || text.isEmpty()) continue;
      const QRect area(bar->mapTo(top, bar->actionGeometry(action).topLeft()),
                       bar->actionGeometry(action).size());
      all.push_back(MeasureText(top, area, "menu bar " + text.toStdString(),
                                [action, text] { action->setText(Blanks(text)); },
                                [action, text] { action->setText(text); }));
    }
  }
  return all;
}

// Keeps a screenshot of what was measured where the developer asks for
// one (ZX_SCREENSHOT_DIR), to look at.
void KeepScreenshot(QWidget* top, const std::string& name) {
  const QString directory = qEnvironmentVariable("ZX_SCREENSHOT_DIR");
  if (directory.isEmpty()) return;
  QDir().mkpath(directory);
  top->grab().save(directory + "/" + QString::fromStdString(name) + ".png");
}

void ExpectReadable(QWidget* top, const std::string& name) {
  ASSERT_NE(top, nullptr) << name;
  KeepScreenshot(top, name);
  const std::vector<Measured> all = MeasureWindow(top);
  EXPECT_FALSE(all.empty()) << name << " shows no text";
  for (const Measured& m : all) {
    EXPECT_GT(m.textPixels, 0) << name << ": " << m.what << " is not seen";
    EXPECT_GE(m.ratio, kLeastContrast) << name << ": " << m.what;
  }
}

// The desktop's colours the windows are shown under.
enum class Colours { kQtDefault, kFusionDark };

QPalette DarkPalette() {
  QPalette dark;
  const QColor window(53, 53, 53), base(35, 35, 35), text(240, 240, 240);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, window);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, Qt::black);
  dark.setColor(QPalette::ToolTipBase, base);
  dark.setColor(QPalette::ToolTipText, text);
  dark.setColor(QPalette::Light, QColor(90, 90, 90));
  dark.setColor(QPalette::Dark, QColor(20, 20, 20));
  return dark;
}

// How a window is opened from the main window; modal ones are measured
// while they run, the others once open.
struct WindowCase {
  const char* name;
  bool modal;
  std::function<void(MainWindow&)> open;
  std::function<QWidget*(MainWindow&)> find;  // the modeless window
};

void Command(MainWindow& w, int command) {
  platform::SendMessage(&w, platform::WM_COMMAND, command);
}

const std::vector<WindowCase>& WindowCases() {
  static const std::vector<WindowCase> cases = {
      {"MainWindow", false, [](MainWindow&) {}, [](MainWindow& w) { return w.TopWidget(); }},
      {"SystemMenu", false,
       [](MainWindow& w) { platform::GetSystemMenu(&w)->qmenu()->popup(QPoint(10, 10)); },
       [](MainWindow& w) -> QWidget* { return platform::GetSystemMenu(&w)->qmenu(); }},
      {"AstronomicalData", true, [](MainWindow& w) { Command(w, kCmdAstroData); }, nullptr},
      {"OnThisDay", true, [](MainWindow& w) { ShowOnThisDay(w); }, nullptr},
      {"Reports", true, [](MainWindow& w) { Command(w, kCmdReports); }, nullptr},
      {"WorldTimeZones", true, [](MainWindow& w) { Command(w, kCmdWorldZones); }, nullptr},
      {"Preferences", true, [](MainWindow& w) { Command(w, kCmdPreferences); }, nullptr},
      {"PositionOnEarth", true, [](MainWindow& w) { Command(w, kCmdPositionOnEarth); }, nullptr},
      {"SystemInfo", true, [](MainWindow& w) { Command(w, kCmdSystemInfo); }, nullptr},
      {"MoonData", true, [](MainWindow& w) { ShowMoonData(w); }, nullptr},
      {"Statistics", true, [](MainWindow& w) { ShowCalendarStatistics(w); }, nullptr},
      {"Welcome", true, [](MainWindow& w) { infowindows::ShowWelcome(&w); }, nullptr},
      {"About", true, [](MainWindow& w) { infowindows::ShowAbout(&w); }, nullptr},
      {"QuestionBox", true,
       [](MainWindow& w) { platform::MessageBox(&w, "Are you sure? ", "Log Out", platform::MB_YESNO); },
       nullptr},
      {"Help", false, [](MainWindow& w) { Command(w, kCmdHelpIndex); },
       [](MainWindow&) { return platform::HelpWindow(); }},
  };
  return cases;
}

class WindowContrastTest
    : public MainWindowTest,
      public ::testing::WithParamInterface<std::tuple<Colours, std::size_t>> {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    savedPalette_ = QApplication::palette();
    savedStyle_ = QApplication::style()->name();
    if (std::get<0>(GetParam()) == Colours::kFusionDark) {
      QApplication::setStyle(QStyleFactory::create("Fusion"));
      QApplication::setPalette(DarkPalette());
    }
  }
  void TearDown() override {
    if (QWidget* help = platform::HelpWindow()) help->close();
    MainWindowTest::TearDown();
    QApplication::setStyle(QStyleFactory::create(savedStyle_));
    QApplication::setPalette(savedPalette_);
  }

  QPalette savedPalette_;
  QString savedStyle_;
};

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Colours, std::size_t>>& info) {
  const char* colours = std::get<0>(info.param) == Colours::kFusionDark ? "FusionDark" : "QtDefault";
  return std::string(colours) + "_" + WindowCases()[std::get<1>(info.param)].name;
}

TEST_P(WindowContrastTest, EveryTextIsReadable) {
  Start(1996, 3, 3, 14, 30);
  const WindowCase& c = WindowCases()[std::get<1>(GetParam())];
  const std::string name = CaseName({GetParam(), 0});
  if (c.modal) {
    bool measured = false;
    platform::WhenShown(platform::ModalWidget, [&](QWidget* widget) {
      Settle();
      ExpectReadable(widget, name);
      measured = true;
      if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        box->done(0);
      } else if (platform::Window* dialog = platform::WindowFromWidget(widget)) {
        platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDCANCEL);
      }
    });
    c.open(*window_);
    EXPECT_TRUE(measured) << name << " did not open";
  } else {
    c.open(*window_);
    Settle();
    QWidget* top = c.find(*window_);
    ExpectReadable(top, name);
    if (auto* menu = qobject_cast<QMenu*>(top)) menu->hide();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowContrastTest,
    ::testing::Combine(::testing::Values(Colours::kQtDefault, Colours::kFusionDark),
                       ::testing::Range<std::size_t>(0, WindowCases().size())),
    CaseName);

}  // namespace
}  // namespace mainwindow
