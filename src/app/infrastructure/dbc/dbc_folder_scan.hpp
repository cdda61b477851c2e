// The DBC import's look at its folder: which of the registered DBC files it
// holds, each with the fields the import writes and the table they go to.
#pragma once

#include <string>
#include <vector>

#include "gravik/dbc/field.hpp"

namespace zelk {

struct DbcImportField {
  int index;
  std::string name;
  std::string sqlType;
  gravik::FieldType type;
};

struct DbcScannedFile {
  std::vector<DbcImportField> fields;
  std::string format;
  std::string name;
  std::string path;
  std::string tableName;  // "zelk.<table>"
};

// The registered files of the folder, by name; PathFailureException when it is
// no folder, ValidationException when two files match one definition.
std::vector<DbcScannedFile> scanDbcDirectory(const std::string& directory);

// "`a`, `b`, …": the fields as the column list of an INSERT or LOAD DATA.
std::string dbcColumnList(const std::vector<DbcImportField>& fields);

}  // namespace zelk
