// The pickers behind the reference parameters of smart scripts and the
// reference values of conditions, one catalogue member per referenced table.
#pragma once

#include "constant/scripting/condition_value_config.hpp"
#include "constant/scripting/smart_script_constants.hpp"
#include "widget/zelk_integer_field_row.hpp"

namespace zelk {

const ReferencePickerFactory<SmartParameterReference>& smartParameterPickers();
const ReferencePickerFactory<ConditionValueReference>& conditionValuePickers();

}  // namespace zelk
