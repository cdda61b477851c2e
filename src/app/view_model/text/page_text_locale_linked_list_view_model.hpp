// The page text's translations tab: the page_text_locale rows of one page text (the link is its ID) on the
// one-to-many machine. A new row takes the first supported locale the page text does not have yet; there
// is no copy; a save is logged as the tab and the key ("本地化 12/zhCN"), a delete not at all. A new one per
// tab (a factory).
#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/errors/zelk_exception.hpp"
#include "repository/text/text_locale_repositories.hpp"
#include "view_model/generic/linked_list_view_model.hpp"
#include "view_model/generic/linked_table_traits.hpp"
#include "form_model/record_form.hpp"
#include "view_model/generic/view_model_instance.hpp"

namespace zelk {

struct PageTextLocaleTraits : LinkedTableTraits<PageTextLocaleRepository> {
  static constexpr const char* kModule = "page_text_locale";
  static constexpr const char* kActivityTitle = "本地化";
  static constexpr bool kLogsDeletes = false;

  static Entity blank(const Link& id) { return {.id = id, .locale = "zhCN", .text = "", .verifiedBuild = 0}; }
  static Entity createDefault(const Repository& r, const Link& id) {
    const std::vector<std::string> taken = r.localesOf(id);
    for (std::string_view locale : kPageTextLocales) {
      if (std::find(taken.begin(), taken.end(), locale) == taken.end()) {
        return r.createPageTextLocale(id, std::string(locale));
      }
    }
    throw RefusedInputException("all supported locale languages already exist",
                         "该页面文本的 8 种语言翻译都已存在，无法再新增，请编辑已有的翻译");
  }
  // A page text not stored yet has no translations.
  static bool usable(const Link& id) { return id >= 1; }
};

class PageTextLocaleLinkedListViewModel : public LinkedListViewModel<PageTextLocaleTraits> {
 public:
  using LinkedListViewModel::LinkedListViewModel;
  ~PageTextLocaleLinkedListViewModel() override { disposeControllers(); }

  IntFieldController& idController() { return controllerAtFirstUse(*this, id_); }
  SelectFieldController<QString>& localeController() {
    return controllerAtFirstUse(*this, locale_, QStringLiteral("zhCN"));
  }
  StringFieldController& textController() { return controllerAtFirstUse(*this, text_); }
  IntFieldController& verifiedBuildController() { return controllerAtFirstUse(*this, verifiedBuild_); }

 protected:
  void applyCandidate(const Entity& row) override {
    applied_ = row;
    idController().init(row.id);
    localeController().init(QString::fromStdString(row.locale));
    textController().init(QString::fromStdString(row.text.value_or(std::string())));
    if (row.verifiedBuild) {
      verifiedBuildController().init(*row.verifiedBuild);
    } else {
      verifiedBuildController().editingController().setText(QString());
    }
  }
  Entity collectCandidate() const override {
    auto& self = const_cast<PageTextLocaleLinkedListViewModel&>(*this);
    return {.id = self.idController().collect(),
            .locale = self.localeController().collect().toStdString(),
            .text = collectNullableText(self.textController(), !applied_.text),
            .verifiedBuild = collectNullableInt(self.verifiedBuildController())};
  }

 private:
  Entity applied_{};
  IntFieldController* id_ = nullptr;
  SelectFieldController<QString>* locale_ = nullptr;
  StringFieldController* text_ = nullptr;
  IntFieldController* verifiedBuild_ = nullptr;
};

ZELK_VIEW_MODEL_INSTANCE(LinkedListViewModel<PageTextLocaleTraits>)

}  // namespace zelk
