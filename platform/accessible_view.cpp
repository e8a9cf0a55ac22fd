/*
 * Gives assistive technology a tree of QAccessible interfaces over a widget that paints its own
 * contents, and shows tooltips from the same description. A ViewSource, attached to the widget as
 * a child object, holds the describing callback and one registered interface id per part path.
 * When Qt wants the widget's interface, ViewFactory looks for that source and returns a
 * ViewInterface, which lists the child widgets and then the parts. Each PartInterface stores a
 * path and runs the callback again for what it is asked, so changed contents need no copying.
 * SetAccessibleView has to come before NotifyAccessiblePart, which does nothing for a window
 * without a source.
 */
#include "accessible_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>
#include <map>
#include <utility>

#include "qt_text.h"
#include "window.h"

namespace platform {

namespace {

// Where a part stands: its index among the window's parts and, for a part
// of a part (a table's cell, a list's item), its index there; -1 else.
using PartPath = std::pair<int, int>;

// There is no default label, so a compiler that checks enum switches can point at a role added
// without a mapping. The last return serves a value outside the enumerators.
QAccessible::Role RoleOf(PartRole role) {
  switch (role) {
    case PartRole::kClient: return QAccessible::Client;
    case PartRole::kText: return QAccessible::StaticText;
    case PartRole::kTable: return QAccessible::Table;
    case PartRole::kCell: return QAccessible::Cell;
    case PartRole::kToolBar: return QAccessible::ToolBar;
    case PartRole::kButton: return QAccessible::Button;
    case PartRole::kList: return QAccessible::List;
    case PartRole::kListItem: return QAccessible::ListItem;
  }
  return QAccessible::Client;
}

// Rides on the drawn widget (and goes with it): the window's description,
// the interfaces made for its parts, and its tooltips.
class ViewSource final : public QObject {
 public:
  // The widget becomes the QObject parent, which is why nobody keeps or deletes the source by
  // hand. The origin is read once, here, and applies to both axes: with an origin of 2, client x
  // 10 lies at widget x 12.
  ViewSource(Window* window, std::function<AccessibleView()> describe)
      : QObject(window->Widget()),
        window_(window),
        widget_(window->Widget()),
        origin_(window->ClientOrigin()),
        describe_(std::move(describe)) {
    widget_->installEventFilter(this);
  }
  // The part interfaces have no QObject that Qt could tie their lifetime to, so they have to be
  // deleted by id here. Otherwise they would stay registered after the widget is gone.
  ~ViewSource() override {
    for (const auto& [path, id] : parts_) QAccessible::deleteAccessibleInterface(id);
  }

  // Nothing while the widget no longer belongs to the window: a window that
  // goes leaves its widgets to be deleted a moment later.
  AccessibleView Describe() const {
    // The empty view has no parts, so each path fails in PartAt and the interfaces already handed
    // out report themselves invalid. The callback, which may reach into the window, is not run in
    // that case.
    if (widget_ == nullptr || WindowFromWidget(widget_) != window_) return {};
    return describe_();
  }
  QWidget* Widget() const { return widget_; }
  // A client rectangle on the screen.
  QRect ScreenRect(const RECT& r) const {
    // Only the corner is mapped, since the size is the same on the screen. The right and bottom
    // edges are exclusive: left 10 and right 30 give a width of 20.
    const QPoint topLeft = widget_->mapToGlobal(QPoint(r.left + origin_, r.top + origin_));
    return QRect(topLeft, QSize(r.right - r.left, r.bottom - r.top));
  }
  QPoint ClientPoint(QPoint widgetPoint) const { return widgetPoint - QPoint(origin_, origin_); }
  // A client rectangle in the widget.
  QRect WidgetRect(const RECT& r) const {
    return QRect(r.left + origin_, r.top + origin_, r.right - r.left, r.bottom - r.top);
  }
  // The interface of the part at `path`, made on first asking.
  QAccessibleInterface* Part(PartPath path);

  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  const Window* window_;  // only compared: it may be gone before the widget
  QPointer<QWidget> widget_;
  int origin_;
  std::function<AccessibleView()> describe_;
  // Entries stay until the source dies. A part that disappears keeps its interface, which turns
  // valid again when a later view has something at the same path.
  std::map<PartPath, QAccessible::Id> parts_;
};

// Looks at direct children only, which is where the constructor puts the source. ViewSource
// declares no Q_OBJECT, so the search needs dynamic_cast; qobject_cast would not work.
ViewSource* SourceOf(const QObject* object) {
  if (object == nullptr) return nullptr;
  for (QObject* child : object->children()) {
    if (auto* source = dynamic_cast<ViewSource*>(child)) return source;
  }
  return nullptr;
}

// The part at `path` of `view`, or nullptr when there is none now.
const AccessiblePart* PartAt(const AccessibleView& view, PartPath path) {
  // {2, -1} is the third part and {2, 0} the first part inside it. The result points into `view`,
  // so the caller must keep that view in a variable for as long as it uses the pointer.
  const auto [index, child] = path;
  if (index < 0 || index >= static_cast<int>(view.parts.size())) return nullptr;
  const AccessiblePart& part = view.parts[static_cast<std::size_t>(index)];
  if (child < 0) return &part;
  if (child >= static_cast<int>(part.parts.size())) return nullptr;
  return &part.parts[static_cast<std::size_t>(child)];
}

// Half open, so of two cells that share an edge just one claims the points on it: left 10 and
// right 30 cover 10 to 29.
bool Contains(const RECT& r, QPoint p) {
  return p.x() >= r.left && p.x() < r.right && p.y() >= r.top && p.y() < r.bottom;
}

// The deepest part under the client point, or {-1, -1}.
PartPath PathAt(const AccessibleView& view, QPoint client) {
  // Inner parts are tried before the part that holds them, and without asking whether the outer
  // rectangle contains the point. Where top-level parts overlap, the earlier one wins, even over
  // an inner part of the later one.
  for (int i = 0; i < static_cast<int>(view.parts.size()); ++i) {
    const AccessiblePart& part = view.parts[static_cast<std::size_t>(i)];
    for (int j = 0; j < static_cast<int>(part.parts.size()); ++j) {
      if (Contains(part.parts[static_cast<std::size_t>(j)].rect, client)) return {i, j};
    }
    if (Contains(part.rect, client)) return {i, -1};
  }
  return {-1, -1};
}

// One part of a drawn window. It keeps only where it stands and asks the
// window's description for the rest, so it always tells what is drawn now.
class PartInterface final : public QAccessibleInterface,
                            public QAccessibleActionInterface,
                            public QAccessibleTableInterface,
                            public QAccessibleTableCellInterface {
 public:
  PartInterface(ViewSource* source, PartPath path) : source_(source), path_(path) {}

  // Validity is worked out by running the description, so it can change between two calls as the
  // window's contents change.
  bool isValid() const override { return !source_.isNull() && Current().has_value(); }
  // No QObject stands behind a part. Its identity is the id registered in ViewSource::Part, and
  // events name the interface itself.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return source_ && source_->Widget() ? source_->Widget()->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    if (!source_) return nullptr;
    // A top-level part hangs under the widget's own interface; a nested one hangs under the part
    // named by the first index.
    if (path_.second < 0) return QAccessible::queryAccessibleInterface(source_->Widget());
    return source_->Part({path_.first, -1});
  }
  int childCount() const override {
    const auto part = Current();
    // Paths have two levels, so a nested part reports no children even if its description holds
    // further parts.
    return path_.second < 0 && part ? static_cast<int>(part->parts.size()) : 0;
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    return source_->Part({path_.first, index});
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Comparing pointers is enough because ViewSource::Part returns the same interface each time
    // for the same path.
    for (int i = 0; i < childCount(); ++i) {
      if (this->child(i) == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* c = child(i);
      // Both the point and rect() are in screen coordinates, so nothing is converted here.
      if (c->rect().contains(x, y)) return c;
    }
    return nullptr;
  }
  QString text(QAccessible::Text kind) const override {
    const auto part = Current();
    if (!part) return {};
    switch (kind) {
      case QAccessible::Name: return ToQString(part->name);
      case QAccessible::Description: return ToQString(part->description);
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const auto part = Current();
    return part ? source_->ScreenRect(part->rect) : QRect();
  }
  QAccessible::Role role() const override {
    const auto part = Current();
    return part ? RoleOf(part->role) : QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    const auto part = Current();
    if (!part) {
      s.invalid = true;
      return s;
    }
    // Everything but a button is reported as read-only. Selection and focus are told for cells and
    // list items alone.
    s.disabled = !part->enabled;
    s.readOnly = part->role != PartRole::kButton;
    if (part->role == PartRole::kCell || part->role == PartRole::kListItem) {
      s.selectable = true;
      s.selected = part->selected;
      // A cell or item has no widget that could hold the focus, so being selected inside a focused
      // widget stands for it.
      s.focused = part->selected && source_->Widget() != nullptr && source_->Widget()->hasFocus();
    }
    return s;
  }
  // The class implements the three extra interfaces for every part, but hands one out only where
  // the role fits, so that a line of text is not offered as a table. The casts matter: each base
  // lies at its own address within the object, and the caller turns the void pointer straight back
  // into that base.
  void* interface_cast(QAccessible::InterfaceType type) override {
    const auto part = Current();
    if (!part) return nullptr;
    if (type == QAccessible::ActionInterface && part->role == PartRole::kButton) {
      return static_cast<QAccessibleActionInterface*>(this);
    }
    if (type == QAccessible::TableInterface && part->role == PartRole::kTable) {
      return static_cast<QAccessibleTableInterface*>(this);
    }
    if (type == QAccessible::TableCellInterface && part->role == PartRole::kCell) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  // A button.
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    const auto part = Current();
    // `part` is a copy, so the callable stays alive even if pressing changes or replaces the view
    // it came from. No member is touched after the call.
    if (name == pressAction() && part && part->enabled && part->press) part->press();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // A table: its cells by row and column.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    const auto part = Current();
    if (!part) return nullptr;
    // Cells are searched by their own row and column, so they may be listed in any order and leave
    // gaps; a gap gives nullptr. The path takes the position in the list, not row times width plus
    // column.
    for (int i = 0; i < static_cast<int>(part->parts.size()); ++i) {
      const AccessiblePart& cell = part->parts[static_cast<std::size_t>(i)];
      if (cell.row == row && cell.column == column) return source_->Part({path_.first, i});
    }
    return nullptr;
  }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    const auto part = Current();
    if (!part) return cells;
    for (int i = 0; i < static_cast<int>(part->parts.size()); ++i) {
      if (part->parts[static_cast<std::size_t>(i)].selected) {
        cells.push_back(source_->Part({path_.first, i}));
      }
    }
    return cells;
  }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  // Selection is known per cell. Whole rows and columns are never reported as selected, and
  // requests to select or unselect them are refused with false.
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return Extent(&AccessiblePart::column); }
  int rowCount() const override { return Extent(&AccessiblePart::row); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // A cell.
  bool isSelected() const override {
    const auto part = Current();
    return part && part->selected;
  }
  int columnExtent() const override { return 1; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  int columnIndex() const override {
    const auto part = Current();
    return part ? part->column : -1;
  }
  int rowExtent() const override { return 1; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int rowIndex() const override {
    const auto part = Current();
    return part ? part->row : -1;
  }
  // A cell's path ends in the cell's index, so its parent is the part that lists it.
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // Returns a copy because the view is local and ends with this call. Each call runs the whole
  // description once, so a method that needs several values should fetch the part once and keep
  // it.
  std::optional<AccessiblePart> Current() const {
    if (!source_) return std::nullopt;
    const AccessibleView view = source_->Describe();
    const AccessiblePart* part = PartAt(view, path_);
    if (part == nullptr) return std::nullopt;
    return *part;
  }
  // The rows or columns of a table: one more than the highest index.
  int Extent(int AccessiblePart::*index) const {
    // The member pointer picks row or column. Cells in columns 0 to 6 give 7; a table without
    // cells, or one that is no longer described, gives 0.
    const auto part = Current();
    int extent = 0;
    if (part) {
      for (const AccessiblePart& cell : part->parts) extent = std::max(extent, cell.*index + 1);
    }
    return extent;
  }

  QPointer<ViewSource> source_;
  PartPath path_;
};

// Registering hands the interface to Qt, which looks it up by id from then on. The path is not
// checked against the view: an interface for a place with nothing in it is made all the same and
// reports itself invalid.
QAccessibleInterface* ViewSource::Part(PartPath path) {
  if (const auto found = parts_.find(path); found != parts_.end()) {
    return QAccessible::accessibleInterface(found->second);
  }
  auto* part = new PartInterface(this, path);
  parts_[path] = QAccessible::registerAccessibleInterface(part);
  return part;
}

bool ViewSource::eventFilter(QObject* object, QEvent* event) {
  // Returning false lets the other events go on to the widget. A tooltip event for the widget is
  // always kept from it, by returning true below.
  if (event->type() != QEvent::ToolTip || object != widget_) return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  const AccessibleView view = Describe();
  // The event's position is in widget coordinates and is shifted to client ones before the search.
  // A miss yields {-1, -1}, which PartAt turns into nullptr.
  const AccessiblePart* part = PartAt(view, PathAt(view, ClientPoint(help->pos())));
  if (part == nullptr || part->description.empty()) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  // Passing the part's rectangle makes Qt hide the tip once the pointer leaves that part, so the
  // next part can show its own.
  QToolTip::showText(help->globalPos(), ToQString(part->description), widget_,
                     WidgetRect(part->rect));
  return true;
}

// The drawn widget: its own role and name, its child widgets, then its
// parts.
class ViewInterface final : public QAccessibleWidget {
 public:
  explicit ViewInterface(QWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override {
    ViewSource* source = SourceOf(widget());
    // Without a source the widget's usual role is kept. A source whose widget has left its window
    // yields the empty view, and with it the default client role.
    return source != nullptr ? RoleOf(source->Describe().role) : QAccessibleWidget::role();
  }
  QString text(QAccessible::Text kind) const override {
    ViewSource* source = SourceOf(widget());
    if (kind == QAccessible::Name && source != nullptr) {
      // An empty name in the description leaves the name to the base class, so an accessible name
      // set on the widget still counts.
      if (const std::string name = source->Describe().name; !name.empty()) return ToQString(name);
    }
    return QAccessibleWidget::text(kind);
  }
  int childCount() const override { return QAccessibleWidget::childCount() + PartCount(); }
  // With 2 child widgets and 3 parts, indexes 0 and 1 are the widgets, 2 to 4 the parts, and 5
  // gives nullptr. indexOfChild must keep the same order.
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    if (index - widgets >= PartCount()) return nullptr;
    return SourceOf(widget())->Part({index - widgets, -1});
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int widgets = QAccessibleWidget::childCount();
    for (int i = 0; i < PartCount(); ++i) {
      if (SourceOf(widget())->Part({i, -1}) == child) return widgets + i;
    }
    return QAccessibleWidget::indexOfChild(child);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Child widgets lie on top of the drawing, so they are asked first.
    if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y)) return w;
    ViewSource* source = SourceOf(widget());
    if (source == nullptr) return nullptr;
    const PartPath path =
        PathAt(source->Describe(), source->ClientPoint(widget()->mapFromGlobal(QPoint(x, y))));
    // Even when the hit is a cell, the table is returned, since just top-level parts are children
    // here. The caller descends through the part's own childAt.
    return path.first < 0 ? nullptr : source->Part({path.first, -1});
  }
  QAccessibleInterface* focusChild() const override {
    ViewSource* source = SourceOf(widget());
    if (source == nullptr || !widget()->hasFocus()) return QAccessibleWidget::focusChild();
    const AccessibleView view = source->Describe();
    // The first selected inner part, in description order, counts as the focus while the widget
    // has it. If nothing is selected, the base class answers.
    for (int i = 0; i < static_cast<int>(view.parts.size()); ++i) {
      const auto& parts = view.parts[static_cast<std::size_t>(i)].parts;
      for (int j = 0; j < static_cast<int>(parts.size()); ++j) {
        if (parts[static_cast<std::size_t>(j)].selected) return source->Part({i, j});
      }
    }
    return QAccessibleWidget::focusChild();
  }

 private:
  int PartCount() const {
    ViewSource* source = SourceOf(widget());
    return source != nullptr ? static_cast<int>(source->Describe().parts.size()) : 0;
  }
};

// Returning nullptr leaves the object to Qt's other factories. Qt keeps the interface it gets for
// an object, so the source should be attached before the widget is first asked about.
QAccessibleInterface* ViewFactory(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType() || SourceOf(object) == nullptr) return nullptr;
  return new ViewInterface(static_cast<QWidget*>(object));
}

}  // namespace

void SetAccessibleView(Window* window, std::function<AccessibleView()> describe) {
  // A static's initializer runs once, so the factory is installed a single time however many
  // windows are described.
  static const bool installed = [] {
    QAccessible::installFactory(ViewFactory);
    return true;
  }();
  (void)installed;
  if (window == nullptr || window->Widget() == nullptr) return;
  // The old source must go before the new one is made: SourceOf returns the first it finds, so the
  // old description would go on answering. Its part interfaces go with it.
  delete SourceOf(window->Widget());
  new ViewSource(window, std::move(describe));
}

void NotifyAccessiblePart(Window* window, int index, int child, bool focus) {
  // Asked first, so that without a running screen reader no interface is made and no description
  // is run.
  if (!QAccessible::isActive() || window == nullptr) return;
  ViewSource* source = SourceOf(window->Widget());
  if (source == nullptr) return;
  QAccessibleInterface* part = source->Part({index, -1});
  QAccessibleEvent named(part, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  if (!focus) return;
  // `child` matters only together with `focus`; the name change is announced for the top-level
  // part in either case.
  QAccessibleInterface* target = child >= 0 ? source->Part({index, child}) : part;
  QAccessibleEvent focused(target, QAccessible::Focus);
  QAccessible::updateAccessibility(&focused);
}

}  // namespace platform
