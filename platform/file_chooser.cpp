/*
 * Each chooser call first looks for a replacement function kept in a static and, if one is set,
 * returns its answer as it is. Otherwise it runs Qt's modal dialog and turns the chosen name into
 * the bytes the file system uses.
 */
#include "platform/file_chooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QString>

#include "platform/window.h"

namespace platform {

namespace {

// Being local to the function, the sink is built on first use, so setting it does not depend on
// the order in which source files initialize their statics.
SaveFileNameSink& ChooserSink() {
  static SaveFileNameSink sink;
  return sink;
}

DirectoryChooserSink& FolderSink() {
  static DirectoryChooserSink sink;
  return sink;
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void SetSaveFileNameSink(SaveFileNameSink sink) { ChooserSink() = std::move(sink); }

std::string GetSaveFileName(Window* owner, std::string_view caption, std::string_view suggested,
                            std::string_view filter) {
  if (ChooserSink()) return ChooserSink()(caption, suggested, filter);
  // A null or not yet created window gives no parent, and the dialog then opens on its own.
  QWidget* parent = owner != nullptr && owner->IsCreated() ? owner->TopWidget() : nullptr;
  const QString chosen =
      QFileDialog::getSaveFileName(parent, FromUtf8(caption), FromUtf8(suggested), FromUtf8(filter));
  if (chosen.isEmpty()) return {};
  return QFile::encodeName(chosen).toStdString();
}

void SetDirectoryChooserSink(DirectoryChooserSink sink) { FolderSink() = std::move(sink); }

std::string GetExistingDirectory(Window* owner, std::string_view caption, std::string_view start) {
  if (FolderSink()) return FolderSink()(caption, start);
  QWidget* parent = owner != nullptr && owner->IsCreated() ? owner->TopWidget() : nullptr;
  const QString chosen = QFileDialog::getExistingDirectory(parent, FromUtf8(caption), FromUtf8(start));
  if (chosen.isEmpty()) return {};
  return QFile::encodeName(chosen).toStdString();
}

std::string DocumentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The test for empty is needed besides exists(), because QDir takes an empty path as the current
  // directory.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QFile::encodeName(folder).toStdString();
}

}  // namespace platform
