// The committed reference tables of tests/reference, made once by
// make_reference.py from independent libraries. A test target that reads
// them defines ZX_REFERENCE_DIR, the folder.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zx_test {

// The rows of numbers of one table, its header line skipped.
inline std::vector<std::vector<double>> ReadReferenceTable(const std::string& name) {
  std::ifstream in(std::string(ZX_REFERENCE_DIR) + "/" + name);
  EXPECT_TRUE(in.good()) << name;
  std::vector<std::vector<double>> rows;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<double> row;
    std::stringstream fields(line);
    std::string field;
    while (std::getline(fields, field, ',')) row.push_back(std::stod(field));
    rows.push_back(row);
  }
  return rows;
}

// The release of the tz database the tables of legal time were made with
// (tzdata_version.txt). A later release may bring a law that changes an
// offset from then on: the rows of the years after kSettledLawYear hold
// the law as it stood, and are compared only against that release.
inline constexpr int kSettledLawYear = 2026;
inline std::string ReferenceTzdataVersion() {
  std::ifstream in(std::string(ZX_REFERENCE_DIR) + "/tzdata_version.txt");
  std::string version;
  std::getline(in, version);
  return version;
}

}  // namespace zx_test
