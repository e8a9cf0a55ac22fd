#include "help.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QWindow>

#include "fixed_colours.h"
#include "help_pages.h"
#include "keep_above.h"
#include "screen_fit.h"
#include "window.h"

namespace platform {
namespace {

constexpr int kHelpWidth = 480;
constexpr int kHelpHeight = 400;
constexpr const char* kTopicScheme = "topic";

QUrl TopicUrl(int topic) { return QUrl(QString("%1:%2").arg(kTopicScheme).arg(topic)); }

// The page of `topic`; every page but the index leads back to the index.
QString PageOfTopic(int topic) {
  const std::string* page = FindHelpPage(topic);
  QString html = page != nullptr ? QString::fromStdString(*page)
                                 : QString("<p>There is no help on topic %1.</p>").arg(topic);
  if (topic != kHelpIndexTopic && FindHelpPage(kHelpIndexTopic) != nullptr) {
    html += QString("<hr><p><a href=\"%1\">Contents</a></p>").arg(TopicUrl(kHelpIndexTopic).toString());
  }
  return html;
}

RECT RectOf(const QRect& rect) {
  return RECT{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

// The browser reads "topic:" addresses from the shipped pages, so its
// history (Back, Forward) holds the topics visited.
class TopicBrowser final : public QTextBrowser {
 protected:
  QVariant loadResource(int type, const QUrl& name) override {
    if (name.scheme() == kTopicScheme) return PageOfTopic(name.path().toInt());
    return QTextBrowser::loadResource(type, name);
  }
};

QList<QKeySequence> KeysOf(QKeySequence::StandardKey standard, QKeySequence also) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  if (!keys.contains(also)) keys.append(also);
  return keys;
}

// The help window: the page, with Back and Forward above it. It is no
// part of any dialog, yet it works while a modal dialog is open: a window
// that a modal dialog would block becomes that dialog's companion
// (transient for it) until the dialog is gone.
class HelpFrame final : public QMainWindow {
 public:
  HelpFrame() {
    KeepFixedColours(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Zodiax Help");
    browser_ = new TopicBrowser;
    browser_->setOpenLinks(false);
    setCentralWidget(browser_);
    QObject::connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
      if (link.scheme() == kTopicScheme) Show(link.path().toInt());
    });
    QToolBar* bar = addToolBar("Navigation");
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AddStep(bar, QStyle::SP_ArrowBack, "Back", KeysOf(QKeySequence::Back, Qt::Key_Backspace),
            &QTextBrowser::backward, &QTextBrowser::backwardAvailable);
    AddStep(bar, QStyle::SP_ArrowForward, "Forward",
            KeysOf(QKeySequence::Forward, QKeySequence(Qt::SHIFT | Qt::Key_Backspace)),
            &QTextBrowser::forward, &QTextBrowser::forwardAvailable);
    resize(kHelpWidth, kHelpHeight);
  }

  QTextBrowser* Browser() const { return browser_; }

  void Show(int topic) { browser_->setSource(TopicUrl(topic), QTextDocument::HtmlResource); }

  // Opens beside `owner` (a window's top-level widget, or nullptr), wholly
  // on the screen, when it is not on the screen yet.
  void Open(QWidget* owner) {
    if (!isVisible()) {
      create();
      JoinModalWindow();
      PlaceBeside(owner);
    }
    StackAboveKeptWindows(this);
    show();
    raise();
    activateWindow();
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) JoinModalWindow();
    return QMainWindow::event(event);
  }

 private:
  template <typename Step, typename Available>
  void AddStep(QToolBar* bar, QStyle::StandardPixmap icon, const char* text,
               const QList<QKeySequence>& keys, Step step, Available available) {
    QAction* action = bar->addAction(style()->standardIcon(icon), text);
    action->setShortcuts(keys);
    action->setEnabled(false);
    QObject::connect(action, &QAction::triggered, browser_, step);
    QObject::connect(browser_, available, action, &QAction::setEnabled);
  }

  // The modal window open now, if any, takes this window as its own, so
  // that this one takes input beside it; when it goes, the tie goes too.
  void JoinModalWindow() {
    QWindow* modal = QGuiApplication::modalWindow();
    QWindow* own = windowHandle();
    if (modal == nullptr || own == nullptr || modal == own || own->transientParent() == modal) {
      return;
    }
    QObject::disconnect(modalGone_);
    own->setTransientParent(modal);
    modalGone_ = QObject::connect(modal, &QWindow::visibleChanged, this, [this, modal](bool shown) {
      if (shown) return;
      QObject::disconnect(modalGone_);
      if (QWindow* window = windowHandle(); window != nullptr && window->transientParent() == modal) {
        window->setTransientParent(nullptr);
      }
    });
  }

  void PlaceBeside(QWidget* owner) {
    const QWidget* beside = owner != nullptr ? owner : QApplication::activeWindow();
    QScreen* screen = beside != nullptr ? beside->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    // The frame the window manager puts round a window, as round its owner.
    const QMargins frame = beside != nullptr
                               ? QMargins(beside->geometry().left() - beside->frameGeometry().left(),
                                          beside->geometry().top() - beside->frameGeometry().top(),
                                          beside->frameGeometry().right() - beside->geometry().right(),
                                          beside->frameGeometry().bottom() - beside->geometry().bottom())
                               : QMargins();
    const QRect work = screen->availableGeometry();
    const RECT ownerRect = beside != nullptr ? RectOf(beside->frameGeometry())
                                             : RECT{work.left(), work.top(), work.left(), work.top()};
    const SIZE size{width() + frame.left() + frame.right(), height() + frame.top() + frame.bottom()};
    const RECT placed = platform::PlaceBeside(ownerRect, size, RectOf(work));
    resize(placed.Width() - frame.left() - frame.right(), placed.Height() - frame.top() - frame.bottom());
    move(placed.left, placed.top);
  }

  TopicBrowser* browser_ = nullptr;
  QMetaObject::Connection modalGone_;
};

QPointer<HelpFrame>& Frame() {
  static QPointer<HelpFrame> frame;
  return frame;
}

void ShowTopic(Window* owner, int topic) {
  QPointer<HelpFrame>& frame = Frame();
  if (frame == nullptr) frame = new HelpFrame;
  frame->Show(topic);
  frame->Open(owner != nullptr && owner->IsCreated() ? owner->TopWidget() : nullptr);
}

}  // namespace

bool WinHelp(Window* owner, std::string_view /*file*/, unsigned command, unsigned long data) {
  switch (command) {
    case HELP_CONTEXT: ShowTopic(owner, static_cast<int>(data)); return true;
    case HELP_INDEX: ShowTopic(owner, kHelpIndexTopic); return true;
    case HELP_QUIT:
      if (Frame() != nullptr) Frame()->close();
      return true;
    default: return false;
  }
}

QWidget* HelpWindow() { return Frame(); }

QTextBrowser* HelpBrowser() { return Frame() != nullptr ? Frame()->Browser() : nullptr; }

}  // namespace platform
