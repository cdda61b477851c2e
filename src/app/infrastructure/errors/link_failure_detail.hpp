// The detail a message about the database connection ends with, in Chinese:
// which limit ran out and how long it was, that the connection closed, that
// the host has no address, what the COMMIT's answer was lost to. The client's
// own English texts and class names are never shown; a library's own words
// (OpenSSL's reason) may follow as they are.
#pragma once

#include <exception>
#include <string>

namespace zelk {

// Empty when the failure names nothing the user could act on.
std::string linkFailureDetail(const std::exception& error);
std::string linkFailureDetail(const std::exception_ptr& error);

// The detail of one of the client's own texts (a MysqlClientException's message); empty for one it does not know.
std::string clientTextDetail(const std::string& text);

}  // namespace zelk
