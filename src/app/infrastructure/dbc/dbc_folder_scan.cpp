#include "infrastructure/dbc/dbc_folder_scan.hpp"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "constant/dbc_definition.hpp"
#include "infrastructure/dbc/dbc_sql_type.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/errors/user_text_errors.hpp"
#include "infrastructure/errors/zelk_exception.hpp"
#include "infrastructure/util/ascii_text.hpp"

namespace zelk {

std::vector<DbcScannedFile> scanDbcDirectory(const std::string& directory) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(directory, ec)) {
    throw PathFailureException("directory does not exist: " + directory,
                               "DBC 目录不存在：" + directory + "，请检查路径后重试");
  }
  std::vector<std::pair<const DbcDefinition*, std::string>> kept;
  for (const auto& entry : fs::directory_iterator(directory)) {
    std::error_code statError;
    if (!entry.is_regular_file(statError)) continue;  // follows links; subdirectories are skipped
    const std::string key = lowerAscii(entry.path().filename().string());
    if (!key.ends_with(".dbc")) continue;
    const DbcDefinition* definition = dbcDefinitionByFileName().find(key);
    if (!definition) continue;
    for (const auto& [other, path] : kept) {
      if (other == definition) {
        throw ValidationException("multiple files match " + definition->fileName() + " in the directory");
      }
    }
    kept.emplace_back(definition, entry.path().string());
  }
  std::vector<DbcScannedFile> files;
  for (const auto& [definition, path] : kept) {
    DbcScannedFile file;
    for (const auto& field : definition->schema.fields) {
      if (field.type == gravik::FieldType::unused || field.type == gravik::FieldType::unusedByte) continue;
      file.fields.push_back(DbcImportField{field.index, field.name, dbcSqlType(field.type), field.type});
    }
    file.format = definition->schema.format;
    file.name = definition->schema.name;
    file.path = path;
    file.tableName = "zelk." + definition->tableName;
    files.push_back(std::move(file));
  }
  std::sort(files.begin(), files.end(),
            [](const DbcScannedFile& a, const DbcScannedFile& b) { return a.name < b.name; });
  return files;
}

std::string dbcColumnList(const std::vector<DbcImportField>& fields) {
  std::string out;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k) out += ", ";
    out += "`" + fields[k].name + "`";
  }
  return out;
}

}  // namespace zelk
