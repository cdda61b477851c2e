/*
 * Turns a caught exception into the text shown to the user, as a QString.
 */
#include "view_model/core/core_errors.hpp"

#include "infrastructure/errors/zelk_error_message.hpp"

namespace zelk {

QString userErrorText(std::exception_ptr error) { return QString::fromStdString(zelkErrorMessage(error)); }

}  // namespace zelk
