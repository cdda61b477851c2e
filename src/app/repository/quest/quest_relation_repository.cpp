#include "repository/quest/quest_relation_repository.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace zelk {

namespace {

// The texts of one table's list, every one a literal (the list keeps views of them).
struct RelationList {
  std::string_view table;
  std::string_view alias;
  std::string_view id;       // "cqs.id"
  std::string_view quest;    // "cqs.quest"
  std::string_view templateTable;
  std::string_view templateEntry;
  std::string_view name;
  std::string_view localeTable;
  std::string_view localeLeft;  // the creature tables join on the row's id, the object tables on the template
  std::string_view localeEntry;
  std::string_view localeColumn;
  std::string_view localeName;
};

constexpr std::array<RelationList, 4> kLists = {{
    {"creature_queststarter", "cqs", "cqs.id", "cqs.quest", "creature_template as ct", "ct.entry", "ct.name",
     "creature_template_locale as ctl", "cqs.id", "ctl.entry", "ctl.locale", "ctl.Name as localeName"},
    {"creature_questender", "cqe", "cqe.id", "cqe.quest", "creature_template as ct", "ct.entry", "ct.name",
     "creature_template_locale as ctl", "cqe.id", "ctl.entry", "ctl.locale", "ctl.Name as localeName"},
    {"gameobject_queststarter", "gos", "gos.id", "gos.quest", "gameobject_template as got", "got.entry", "got.name",
     "gameobject_template_locale as gotl", "got.entry", "gotl.entry", "gotl.locale", "gotl.name as localeName"},
    {"gameobject_questender", "goe", "goe.id", "goe.quest", "gameobject_template as got", "got.entry", "got.name",
     "gameobject_template_locale as gotl", "got.entry", "gotl.entry", "gotl.locale", "gotl.name as localeName"},
}};

}  // namespace

LinkedListSpec questRelationList(std::string_view table) {
  for (const RelationList& l : kLists) {
    if (l.table != table) continue;
    LinkedListSpec spec;
    spec.list.table = l.table;
    spec.list.alias = l.alias;
    spec.list.briefColumns = {l.id, l.quest, l.name};
    spec.list.joins = {{.table = l.templateTable, .left = l.id, .right = l.templateEntry, .listOnly = true}};
    spec.list.pageOrder = l.id;
    spec.list.localeJoin =
        LocaleJoin{.table = l.localeTable, .on = {{l.localeLeft, l.localeEntry}}, .localeColumn = l.localeColumn};
    // After the template join, which the object tables' locale join names.
    spec.list.localeJoinAfter = 1;
    spec.list.localeColumns = {l.localeName};
    spec.linkColumn = "quest";
    spec.pageLinkColumn = l.quest;
    return spec;
  }
  throw std::invalid_argument("no quest relation table " + std::string(table));
}

}  // namespace zelk
