/*
 * Collects what a calendar save needs in a fixed order: the home city's name, a path from the
 * chooser, then the report inputs, which go to WriteAlmanacCalendar with the current time.
 */
#include "reports/calendar_file_window.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <chrono>
#include <optional>

#include "platform/file_chooser.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "reports/ical_export.h"
#include "reports/report_inputs.h"

namespace reports {

std::string SuggestedCalendarFile(int year) {
  // QFile's decodeName and encodeName frame the Qt work, so the folder /home/u/Documents and the
  // year 1996 give /home/u/Documents/Zodiax-1996.ics in the file system's own encoding.
  const QString folder = QFile::decodeName(platform::DocumentsFolder().c_str());
  const QString name = QStringLiteral("Zodiax-%1.ics").arg(year);
  return QFile::encodeName(QDir(folder).filePath(name)).toStdString();
}

void SaveCalendarFile(platform::Window& owner, const ReportsContext& context) {
  const std::optional<std::string> homeCity = HomeCityNameOf(context);
  // Without a home city name the save ends before the chooser opens, with no message.
  if (!homeCity) return;
  const std::string path =
      platform::GetSaveFileName(&owner, kCalendarFileCaption,
                                SuggestedCalendarFile(context.DisplayedYear), kCalendarFileFilter);
  if (path.empty()) return;
  const ReportInputs inputs =
      ReportInputsFrom(context.Settings, context.Home, *homeCity, context.DisplayedMonth,
                       context.DisplayedYear, context.Run.IndentReport);
  const std::string failure =
      WriteAlmanacCalendar(context.Engine, inputs, path, std::chrono::system_clock::now());
  if (failure.empty()) return;
  // The path is the file system's UTF-8; the box shows Windows ANSI.
  platform::MessageBox(&owner, platform::ToAnsi(QString::fromUtf8(failure.c_str())),
                       kCalendarFileCaption, platform::MB_ICONSTOP);
}

}  // namespace reports
