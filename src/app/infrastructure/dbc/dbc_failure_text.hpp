// The text a failure shows in the DBC tasks' reports: the database's failures
// through zelkErrorMessage, the refusals and path failures by their Chinese
// sentence, the reader's in Chinese with its text (type name first) as detail;
// any other failure keeps its what().
#pragma once

#include <exception>
#include <string>

namespace zelk {

std::string dbcFailureText(const std::exception_ptr& error);
std::string dbcFailureText(const std::exception& error);

}  // namespace zelk
