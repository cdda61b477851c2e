/*
 * Declares a one-section form, the spell's number beside its attribute mask, and passes it with
 * the saved message to the generic detail tab.
 */
#include "page/spell_server/spell_custom_attr_view.hpp"

#include "entity/spell_server/spell_server_options.hpp"

namespace zelk {

namespace {

std::vector<FormSectionSpec> sections() {
  // The mask is edited as flags from spellCustomAttrFlags(), so a change to that list changes the
  // choices offered here.
  return {{QStringLiteral("自定义属性"),
           {{form::input(QStringLiteral("编号"), "spellId", QStringLiteral("spell_id")),
             form::flags(QStringLiteral("属性"), "attributes", QStringLiteral("attributes"), spellCustomAttrFlags(),
                         QStringLiteral("自定义属性"))}}}};
}

}  // namespace

SpellCustomAttrView::SpellCustomAttrView(std::int64_t spellId, QWidget* parent,
                                         std::unique_ptr<SpellCustomAttrLinkedDetailViewModel> viewModel)
    : LinkedDetailTabView(spellId, {sections(), QStringLiteral("自定义属性已保存")}, parent, std::move(viewModel)) {}

}  // namespace zelk
