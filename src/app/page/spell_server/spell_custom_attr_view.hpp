// The "自定义属性" tab of the spell detail page: the spell's spell_custom_attr
// row (one mask of 32 custom attributes), edited in place. Given the spell's
// id; a host that passes another id relinks it (setParentKey).
#pragma once

#include <memory>

#include "view_model/spell_server/spell_custom_attr_linked_detail_view_model.hpp"
#include "widget/editor/linked_detail_tab_view.hpp"

namespace zelk {

class SpellCustomAttrView : public LinkedDetailTabView<SpellCustomAttrLinkedDetailViewModel> {
 public:
  explicit SpellCustomAttrView(std::int64_t spellId, QWidget* parent = nullptr,
                               std::unique_ptr<SpellCustomAttrLinkedDetailViewModel> viewModel = nullptr);
};

}  // namespace zelk
