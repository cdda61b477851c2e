// The user-facing text of a caught failure, for the core view models.
#pragma once

#include <QString>
#include <exception>

namespace zelk {

QString userErrorText(std::exception_ptr error);

}  // namespace zelk
