// Turns any failure caught at the UI boundary into the one Chinese sentence the
// user sees. The application's own exceptions never show their English text;
// database failures show their full technical text. Never throws.
#pragma once

#include <exception>
#include <string>

namespace zelk {

std::string zelkErrorMessage(const std::exception& error);
std::string zelkErrorMessage(const std::exception_ptr& error);

}  // namespace zelk
