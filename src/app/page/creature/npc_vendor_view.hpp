// The "商人" tab of the creature detail page: the goods the creature sells.
// It has no inline error line and no copy.
#pragma once

#include <QColor>

#include <cstdint>

#include "view_model/creature/npc_vendor_linked_list_view_model.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

class NpcVendorView : public LinkedTabView<NpcVendorLinkedListViewModel> {
 public:
  explicit NpcVendorView(std::int64_t link, QWidget* parent = nullptr,
                         std::unique_ptr<NpcVendorLinkedListViewModel> viewModel = nullptr);

  // The item name's colour: the quality colours of 0 to 7, white for any other value.
  static QColor qualityColor(std::int64_t quality);
};

}  // namespace zelk
