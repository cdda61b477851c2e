// The size guard run before a DBC file is loaded, from its header alone, so a
// damaged header cannot make the reader allocate without bound.
#pragma once

#include <string>

namespace zelk {

// RefusedInputException when the header promises more than 512 MiB of records
// and strings; a file too short for a header is left to the reader.
void assertDbcPayloadSafe(const std::string& path);

}  // namespace zelk
