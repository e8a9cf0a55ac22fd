#include "help.h"

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "fixed_colours.h"
#include "help_pages.h"
#include "keep_above.h"

namespace platform {
namespace {

constexpr int kHelpWidth = 480;
constexpr int kHelpHeight = 400;

QPointer<QTextBrowser>& Browser() {
  static QPointer<QTextBrowser> browser;
  return browser;
}

void ShowTopic(int topic) {
  QPointer<QTextBrowser>& browser = Browser();
  if (browser == nullptr) {
    browser = new QTextBrowser;
    KeepFixedColours(browser);
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->setWindowTitle("Zodiax Help");
    browser->setOpenLinks(false);
    browser->resize(kHelpWidth, kHelpHeight);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [](const QUrl& link) {
      if (link.scheme() == "topic") ShowTopic(link.path().toInt());
    });
  }
  const std::string* page = FindHelpPage(topic);
  QString html = page != nullptr ? QString::fromStdString(*page)
                                 : QString("<p>There is no help on topic %1.</p>").arg(topic);
  // Every other page leads back to the index.
  if (topic != kHelpIndexTopic && FindHelpPage(kHelpIndexTopic) != nullptr) {
    html += QString("<hr><p><a href=\"topic:%1\">Contents</a></p>").arg(kHelpIndexTopic);
  }
  browser->setHtml(html);
  StackAboveKeptWindows(browser);
  browser->show();
  browser->raise();
  browser->activateWindow();
}

}  // namespace

bool WinHelp(Window* /*owner*/, std::string_view /*file*/, unsigned command, unsigned long data) {
  switch (command) {
    case HELP_CONTEXT: ShowTopic(static_cast<int>(data)); return true;
    case HELP_INDEX: ShowTopic(kHelpIndexTopic); return true;
    case HELP_QUIT:
      if (Browser() != nullptr) Browser()->close();
      return true;
    default: return false;
  }
}

QWidget* HelpWindow() { return Browser(); }

}  // namespace platform
