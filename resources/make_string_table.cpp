// Build tool: turns the UTF-8 string files of resources/strings into the C++
// source of the program's string table, as cp1252 bytes.
//
//   make_string_table OUTPUT.cpp SOURCE...
//   SOURCE  --lines FIRST COUNT FILE          line k of FILE is string FIRST + k - 1
//           --records FIRST COUNT FIELDS FILE line k holds FIELDS tab-separated
//                                             fields, field j is string
//                                             FIRST + FIELDS * (k - 1) + j
//           --column NAME COUNT FIELDS J FILE line k holds FIELDS tab-separated
//                                             fields, field J (from 0) is
//                                             NAME[k - 1], an array of its own
//                                             beside the string table
//
// FILE must have exactly COUNT lines, none empty, no field empty, no control
// character but the tab between fields, and only characters that cp1252 holds.
// Any fault is reported as "FILE:LINE: error: ..." and the tool exits with
// status 1 without writing OUTPUT.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp1252.h"

namespace {

struct Source {
  std::string path;
  int first_id = 0;
  int count = 0;
  int fields = 1;  // 1 for a file of plain lines
  std::string column_name;  // set for a --column source: the array's name
  int column = 0;           // the field a --column source takes
};

// The texts of the --column sources: array name -> one text per line.
using Columns = std::map<std::string, std::vector<std::string>>;

struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw Fault(where + ": error: " + what);
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, "cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The lines of a file, without line ends (LF or CR LF) and without a UTF-8
// byte-order mark; a last line end is optional.
std::vector<std::string> SplitLines(std::string text) {
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// The fields of every line of a source file, as cp1252 bytes, after
// checking the file against the source's line and field counts.
std::vector<std::vector<std::string>> ReadSource(const Source& source) {
  const std::vector<std::string> lines = SplitLines(ReadWhole(source.path));
  if (static_cast<int>(lines.size()) != source.count) {
    Fail(source.path, "has " + std::to_string(lines.size()) + " lines, " + std::to_string(source.count) +
                          " expected");
  }
  std::vector<std::vector<std::string>> records;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string where = source.path + ":" + std::to_string(n + 1);
    if (lines[n].empty()) Fail(where, "empty line");
    std::vector<std::string> fields =
        source.fields == 1 ? std::vector<std::string>{lines[n]} : SplitFields(lines[n]);
    if (static_cast<int>(fields.size()) != source.fields) {
      Fail(where, std::to_string(fields.size()) + " fields, " + std::to_string(source.fields) + " expected");
    }
    for (std::size_t k = 0; k < fields.size(); ++k) {
      if (fields[k].empty()) Fail(where, "field " + std::to_string(k) + " is empty");
      for (const char c : fields[k]) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) Fail(where, "control character in the text");
      }
      const platform::Cp1252Conversion converted = platform::Utf8ToCp1252(fields[k]);
      if (!converted.ok) Fail(where, converted.error);
      fields[k] = converted.text;
    }
    records.push_back(std::move(fields));
  }
  return records;
}

// Adds the strings of one source file to `table` (id -> cp1252 bytes), or
// for a --column source its column to `columns`.
void AddSource(const Source& source, std::map<int, std::string>& table, Columns& columns) {
  const std::vector<std::vector<std::string>> records = ReadSource(source);
  if (!source.column_name.empty()) {
    std::vector<std::string>& column = columns[source.column_name];
    if (!column.empty()) Fail(source.path, "array " + source.column_name + " given twice");
    for (const std::vector<std::string>& fields : records) {
      column.push_back(fields[static_cast<std::size_t>(source.column)]);
    }
    return;
  }
  for (std::size_t n = 0; n < records.size(); ++n) {
    for (std::size_t k = 0; k < records[n].size(); ++k) {
      const int id = source.first_id + source.fields * static_cast<int>(n) + static_cast<int>(k);
      if (!table.emplace(id, records[n][k]).second) {
        Fail(source.path + ":" + std::to_string(n + 1), "string " + std::to_string(id) + " given twice");
      }
    }
  }
}

// A C++ string literal holding `bytes`: printable ASCII as itself, every
// other byte as a three-digit octal escape (which cannot run into the next
// character the way a hex escape can).
std::string Literal(const std::string& bytes) {
  std::string out = "\"";
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b == '"' || b == '\\') {
      out += '\\';
      out += ch;
    } else if (b >= 0x20 && b < 0x7F) {
      out += ch;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", b);
      out += escape;
    }
  }
  return out + "\"";
}

// One entry of a generated array: the literal and its length.
std::string Entry(const std::string& bytes) {
  return "    {" + Literal(bytes) + ", " + std::to_string(bytes.size()) + "},";
}

std::string Generate(const std::map<int, std::string>& table, const Columns& columns,
                     const std::vector<Source>& sources) {
  std::ostringstream out;
  out << "// Generated by make_string_table from";
  for (const Source& s : sources) out << " " << s.path.substr(s.path.find_last_of('/') + 1);
  out << ";\n// edit those files, not this one.\n";
  out << "#include \"resources/compiled_strings.h\"\n\n";
  out << "namespace resources::compiled {\n\n";
  out << "const std::string_view kStrings[] = {\n";
  const int last = table.empty() ? 0 : table.rbegin()->first;
  for (int id = 0; id <= last; ++id) {
    const auto it = table.find(id);
    if (it == table.end()) {
      out << "    {},\n";
    } else {
      out << Entry(it->second) << "  // " << id << "\n";
    }
  }
  out << "};\n\n";
  out << "const int kStringSlots = " << last + 1 << ";\n\n";
  for (const auto& [name, texts] : columns) {
    out << "const std::string_view " << name << "[" << texts.size() << "] = {\n";
    for (const std::string& text : texts) out << Entry(text) << "\n";
    out << "};\n\n";
  }
  out << "}  // namespace resources::compiled\n";
  return out.str();
}

int ToInt(const std::string& text) {
  std::size_t used = 0;
  const int value = std::stoi(text, &used);
  if (used != text.size() || value < 0) throw std::invalid_argument(text);
  return value;
}

// Whether `name` can name a C++ array.
bool IsIdentifier(const std::string& name) {
  for (const char c : name) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  }
  return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]));
}

std::vector<Source> ParseSources(int argc, char** argv) {
  std::vector<Source> sources;
  for (int i = 2; i < argc;) {
    const std::string kind = argv[i];
    const int operands = kind == "--lines" ? 3 : kind == "--records" ? 4 : kind == "--column" ? 5 : -1;
    if (operands < 0 || i + operands >= argc) throw std::invalid_argument(kind);
    Source s;
    if (kind == "--column") {
      s.column_name = argv[i + 1];
      s.column = ToInt(argv[i + 4]);
      if (!IsIdentifier(s.column_name)) throw std::invalid_argument(s.column_name);
    } else {
      s.first_id = ToInt(argv[i + 1]);
    }
    s.count = ToInt(argv[i + 2]);
    if (operands >= 4) s.fields = ToInt(argv[i + 3]);
    s.path = argv[i + operands];
    if (s.fields < 1 || s.column >= s.fields) throw std::invalid_argument(kind);
    sources.push_back(s);
    i += operands + 1;
  }
  return sources;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: make_string_table OUTPUT.cpp [--lines FIRST COUNT FILE | "
                 "--records FIRST COUNT FIELDS FILE | --column NAME COUNT FIELDS J FILE]...\n";
    return 2;
  }
  std::vector<Source> sources;
  try {
    sources = ParseSources(argc, argv);
  } catch (const std::exception&) {
    std::cerr << "make_string_table: bad arguments\n";
    return 2;
  }
  try {
    std::map<int, std::string> table;
    Columns columns;
    for (const Source& s : sources) AddSource(s, table, columns);
    const std::string code = Generate(table, columns, sources);
    const std::string output = argv[1];
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    if (!out || !(out << code) || !out.flush()) Fail(output, "cannot be written");
  } catch (const Fault& fault) {
    std::remove(argv[1]);
    std::cerr << fault.what() << "\n";
    return 1;
  }
  return 0;
}
