// What a read that cannot go without a client table shows in its place (a DBC
// editor's own table before any import): the table by its DBC file's name and
// what to do. Kept apart from missing_client_tables.hpp, which many reads include.
#pragma once

#include <string>

namespace zelk {

// "缺少客户端数据表 Spell，请先导入 DBC" for "zelk.dbc_spell".
std::string missingClientTableText(const std::string& table);

}  // namespace zelk
