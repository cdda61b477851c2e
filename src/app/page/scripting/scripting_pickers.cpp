/*
 * Maps a reference kind to the picker widget that edits it: a switch chooses the delegate from the
 * catalogue, and one template joins it to the caller's field controller. Smart scripts and
 * conditions have a switch each, because their enumerations differ. The accessors at the end hand
 * these functions out as shared factories; SmartScriptView passes the first one to
 * presentIntegerField for its parameter cells.
 */
#include "page/scripting/scripting_pickers.hpp"

#include "widget/picker/entity_picker_factory.hpp"
#include "widget/picker/zelk_entity_picker.hpp"
#include "widget/zelk_entity_picker_delegates.hpp"

namespace zelk {

namespace {

using D = ZelkEntityPickerDelegates;

// T is deduced from the delegate, so the switches need not name an entity type per table. The
// plain QWidget* result lets branches with different entity types share one signature.
template <class T>
QWidget* pickerOf(const PickerDelegatePtr<T>& delegate, IntFieldController& controller, const QString& placeholder,
                  bool readOnly) {
  return makeEntityPicker<T>(controller, delegate, placeholder, readOnly);
}

QWidget* smartPicker(const SmartParameterReference& reference, IntFieldController& c, const QString& p, bool ro) {
  switch (reference) {
    case SmartParameterReference::area: return pickerOf(D::areaTable(), c, p, ro);
    case SmartParameterReference::cinematicSequence: return pickerOf(D::cinematicSequence(), c, p, ro);
    case SmartParameterReference::creature: return pickerOf(D::creatureTemplate(), c, p, ro);
    case SmartParameterReference::creatureDisplay: return pickerOf(D::creatureDisplayInfo(), c, p, ro);
    case SmartParameterReference::emote: return pickerOf(D::dbcEmote(), c, p, ro);
    case SmartParameterReference::factionTemplate: return pickerOf(D::dbcFactionTemplate(), c, p, ro);
    case SmartParameterReference::gameObject: return pickerOf(D::gameObjectTemplate(), c, p, ro);
    case SmartParameterReference::gossipMenu: return pickerOf(D::gossipMenu(), c, p, ro);
    case SmartParameterReference::item: return pickerOf(D::itemTemplate(), c, p, ro);
    case SmartParameterReference::map: return pickerOf(D::map(), c, p, ro);
    case SmartParameterReference::npcText: return pickerOf(D::npcText(), c, p, ro);
    case SmartParameterReference::quest: return pickerOf(D::questTemplate(), c, p, ro);
    case SmartParameterReference::spell: return pickerOf(D::spell(), c, p, ro);
    case SmartParameterReference::taxiPath: return pickerOf(D::taxiPath(), c, p, ro);
    // The two emote kinds use different delegates: textEmote takes emote(), while the kind named
    // emote takes dbcEmote(). Swapping them still compiles but offers the wrong list.
    case SmartParameterReference::textEmote: return pickerOf(D::emote(), c, p, ro);
    // This kind leaves the switch and gets its picker from the last return, which also gives every
    // path a result. With no default label, a compiler that checks enum switches can point out a
    // newly added kind; unhandled, it would get the waypoint picker.
    case SmartParameterReference::waypointPath: break;
  }
  return pickerOf(D::waypointData(), c, p, ro);
}

QWidget* conditionPicker(const ConditionValueReference& reference, IntFieldController& c, const QString& p, bool ro) {
  switch (reference) {
    case ConditionValueReference::achievement: return pickerOf(D::achievement(), c, p, ro);
    case ConditionValueReference::area: return pickerOf(D::areaTable(), c, p, ro);
    case ConditionValueReference::creature: return pickerOf(D::creatureTemplate(), c, p, ro);
    case ConditionValueReference::faction: return pickerOf(D::dbcFaction(), c, p, ro);
    case ConditionValueReference::gameObject: return pickerOf(D::gameObjectTemplate(), c, p, ro);
    case ConditionValueReference::item: return pickerOf(D::itemTemplate(), c, p, ro);
    case ConditionValueReference::map: return pickerOf(D::map(), c, p, ro);
    case ConditionValueReference::quest: return pickerOf(D::questTemplate(), c, p, ro);
    case ConditionValueReference::skill: return pickerOf(D::skillLine(), c, p, ro);
    case ConditionValueReference::spell: return pickerOf(D::spell(), c, p, ro);
    // As in smartPicker, the last kind falls out to the final return, so an enumerator added
    // without a case would show the title picker.
    case ConditionValueReference::title: break;
  }
  return pickerOf(D::charTitle(), c, p, ro);
}

}  // namespace

// The static is built on the first call and lives until the program ends, so callers may keep the
// reference.
const ReferencePickerFactory<SmartParameterReference>& smartParameterPickers() {
  static const ReferencePickerFactory<SmartParameterReference> factory = &smartPicker;
  return factory;
}

const ReferencePickerFactory<ConditionValueReference>& conditionValuePickers() {
  static const ReferencePickerFactory<ConditionValueReference> factory = &conditionPicker;
  return factory;
}

}  // namespace zelk
