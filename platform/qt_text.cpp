/*
 * Converts between Windows-1252 bytes and Qt's UTF-16 strings, one character at a time.
 */
#include "qt_text.h"

#include <QList>

#include "platform/cp1252.h"

namespace platform {

QString ToQString(std::string_view ansi) {
  QString text;
  text.reserve(static_cast<qsizetype>(ansi.size()));
  for (const char byte : ansi) {
    text.append(QChar(
        static_cast<char16_t>(platform::CodePointOfCp1252(static_cast<unsigned char>(byte)))));
  }
  return text;
}

std::string ToAnsi(const QString& text) {
  std::string ansi;
  ansi.reserve(static_cast<size_t>(text.size()));
  // UCS-4 joins a surrogate pair into one character, so an emoji becomes one '?', not two.
  for (const char32_t character : text.toUcs4()) {
    ansi.push_back(static_cast<char>(platform::Cp1252ByteOf(character).value_or('?')));
  }
  return ansi;
}

}  // namespace platform
