// The "抗性" tab of the creature detail page: the creature's resistance per school.
#pragma once

#include <QString>

#include <cstdint>

#include "view_model/creature/creature_template_resistance_linked_list_view_model.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

class CreatureTemplateResistanceView : public LinkedTabView<CreatureTemplateResistanceLinkedListViewModel> {
 public:
  explicit CreatureTemplateResistanceView(std::int64_t link, QWidget* parent = nullptr,
                                          std::unique_ptr<CreatureTemplateResistanceLinkedListViewModel> viewModel = nullptr);

  // "物理" … "奥术" for 0 to 6, otherwise "未知 (n)".
  static QString schoolName(std::int64_t school);
};

}  // namespace zelk
