#include "gravik/dbc/internal/locale_field.hpp"

namespace gravik {
namespace {

constexpr std::array<std::string_view, 16> kLanguages = {
    "美式英语", "韩语", "法语",     "德语",         "简体中文", "繁体中文",   "西班牙语",   "墨西哥西班牙语",
    "俄语",     "日语", "葡萄牙语", "巴西葡萄牙语", "意大利语", "未知语言 1", "未知语言 2", "未知语言 3"};

}  // namespace

std::vector<Field> createLocaleFields(int start, const std::string& name, const std::string& label) {
  std::vector<Field> fields;
  fields.reserve(17);
  for (int k = 0; k < 16; ++k) {
    fields.push_back(Field{start + k, name + "_" + std::string(kDbcLocales[k]),
                           label + " (" + std::string(kLanguages[k]) + ")", FieldType::string});
  }
  return fields;
}

std::vector<Field> createLocaleFieldsWithFlag(int start, const std::string& name, const std::string& label) {
  std::vector<Field> fields = createLocaleFields(start, name, label);
  fields.push_back(Field{start + 16, name + "_Flags", label + " 标志", FieldType::int32});
  return fields;
}

}  // namespace gravik
