/*
 * Carries an addon row into the form's inputs and reads it back; whether empty auras mean NULL is
 * decided by the shown record, not by the input.
 */
#include "view_model/creature/creature_template_addon_linked_detail_view_model.hpp"

namespace zelk {

void CreatureTemplateAddonLinkedDetailViewModel::applyCandidate(const CreatureTemplateAddonEntity& row) {
  entryController().init(row.entry);
  pathIdController().init(row.pathId);
  mountController().init(row.mount);
  emoteController().init(row.emote);
  bytes1Controller().init(row.bytes1);
  bytes2Controller().init(row.bytes2);
  visibilityDistanceTypeController().init(row.visibilityDistanceType);
  initNullableText(aurasController(), row.auras);
}

CreatureTemplateAddonEntity CreatureTemplateAddonLinkedDetailViewModel::collectCandidate() const {
  auto& self = const_cast<CreatureTemplateAddonLinkedDetailViewModel&>(*this);
  // With no row shown, auras count as loaded NULL, so empty text collects as NULL. If the shown
  // row has auras "123" and the text is cleared, the result is an empty string, not NULL.
  const auto& shown = record.value();
  return {.entry = self.entryController().collect(),
          .pathId = self.pathIdController().collect(),
          .mount = self.mountController().collect(),
          .emote = self.emoteController().collect(),
          .bytes1 = self.bytes1Controller().collect(),
          .bytes2 = self.bytes2Controller().collect(),
          .visibilityDistanceType = self.visibilityDistanceTypeController().collect(),
          .auras = collectNullableText(self.aurasController(), shown ? shown->auras : std::optional<std::string>())};
}

}  // namespace zelk
