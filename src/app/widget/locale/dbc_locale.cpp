#include "widget/locale/dbc_locale.hpp"

namespace zelk {

namespace {

struct Slot {
  const char* code;
  const char* name;
};

constexpr std::array<Slot, 16> kSlots = {{
    {"enUS", "美式英语"}, {"koKR", "韩语"},       {"frFR", "法语"},         {"deDE", "德语"},
    {"zhCN", "简体中文"}, {"zhTW", "繁体中文"},   {"esES", "西班牙语"},     {"esMX", "墨西哥西班牙语"},
    {"ruRU", "俄语"},     {"jaJP", "日语"},       {"ptPT", "葡萄牙语"},     {"ptBR", "巴西葡萄牙语"},
    {"itIT", "意大利语"}, {"unk1", "未知语言 1"}, {"unk2", "未知语言 2"}, {"unk3", "未知语言 3"},
}};

}  // namespace

const std::array<DbcLocale, 16>& dbcLocaleValues() {
  static const std::array<DbcLocale, 16> values = [] {
    std::array<DbcLocale, 16> out{};
    for (int i = 0; i < 16; ++i) out[std::size_t(i)] = static_cast<DbcLocale>(i);
    return out;
  }();
  return values;
}

int dbcLocaleSlot(DbcLocale locale) { return static_cast<int>(locale); }
QString dbcLocaleCode(DbcLocale locale) { return QString::fromUtf8(kSlots[std::size_t(dbcLocaleSlot(locale))].code); }
QString dbcLocaleDisplayName(DbcLocale locale) {
  return QString::fromUtf8(kSlots[std::size_t(dbcLocaleSlot(locale))].name);
}

std::vector<DbcLocaleFieldValue> withPrimaryDraft(const std::vector<DbcLocaleFieldValue>& values, const QString& text) {
  std::vector<DbcLocaleFieldValue> out = values;
  for (auto& value : out) {
    if (value.locale == DbcLocale::zhCN) value.value = text;
  }
  return out;
}

}  // namespace zelk
