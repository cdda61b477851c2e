/*
 * Adapts the generic repository delegate to a fixed two-text form: an id text and a name text go
 * in, pairs of id and display name come out. Each accessor hands signedSource its filter field
 * names and a function that reads the name from a row, then keeps the result in a local static. If
 * a repository's filter lacks a named field, the first call throws std::logic_error, and as the
 * static is then still unset, the next call tries again.
 */
#include "widget/picker/signed_entity_sources.hpp"

#include "repository/creature/creature_template_repository.hpp"
#include "repository/dbc_achievement/area_table_repository.hpp"
#include "repository/dbc_quest_stat/quest_sort_repository.hpp"
#include "repository/game_object/game_object_template_repository.hpp"
#include "widget/picker/repository_picker_delegate.hpp"

namespace zelk {

namespace {

// A source over the generic picker delegate of the repository: the id text
// goes to idField, the name text to nameField.
template <class Repo>
SignedEntitySource signedSource(QString title, QString failureText, std::string_view idField,
                                std::string_view nameField,
                                std::function<QString(const typename Repo::BriefType&)> nameOf) {
  // The order of the filters fixes which text goes where: text 0 fills idField and text 1
  // nameField, so search and count below must both pass the id text first. Labels and columns stay
  // empty because only the delegate's search, count and idOf are used here.
  auto delegate = repositoryPickerDelegate(RepositoryPickerKey<Repo>{
      .title = title, .failureText = failureText, .filters = {{{}, idField}, {{}, nameField}}, .columns = {}});
  return {
      .title = title,
      .failureText = failureText,
      .search =
          [delegate, nameOf](int page, const QString& idText, const QString& nameText, AbsentClientTables* noted) {
            std::vector<SignedEntityBrief> out;
            // Rows keep the order of the page, and ids are passed on as idOf gives them, with no
            // sign applied. An exception from the read goes through to the caller.
            for (const auto& row : delegate->search(page, {idText, nameText}, noted)) {
              out.push_back({delegate->idOf(row), nameOf(row)});
            }
            return out;
          },
      .count = [delegate](const QString& idText, const QString& nameText,
                          AbsentClientTables* noted) { return delegate->count({idText, nameText}, noted); },
  };
}

}  // namespace

const SignedEntitySource& SignedEntitySources::creature() {
  static const auto source = signedSource<CreatureTemplateRepository>(
      QStringLiteral("生物模板"), QStringLiteral("搜索生物模板失败"), "entry", "name",
      [](const BriefCreatureTemplateEntity& row) { return QString::fromStdString(row.displayName()); });
  return source;
}

const SignedEntitySource& SignedEntitySources::gameObject() {
  static const auto source = signedSource<GameObjectTemplateRepository>(
      QStringLiteral("游戏对象模板"), QStringLiteral("搜索游戏对象模板失败"), "entry", "name",
      [](const BriefGameObjectTemplateEntity& row) { return QString::fromStdString(row.displayName()); });
  return source;
}

const SignedEntitySource& SignedEntitySources::areaTable() {
  // The name is the zhCN field alone, with no fallback, so a row where it is empty gets an empty
  // name.
  static const auto source = signedSource<AreaTableRepository>(
      QStringLiteral("区域"), QStringLiteral("搜索区域失败"), "id", "name",
      [](const BriefAreaTableEntity& row) { return QString::fromStdString(row.areaNameLangZhCN); });
  return source;
}

const SignedEntitySource& SignedEntitySources::questSort() {
  static const auto source = signedSource<QuestSortRepository>(
      QStringLiteral("任务排序"), QStringLiteral("搜索任务排序失败"), "id", "name",
      [](const BriefQuestSortEntity& row) { return QString::fromStdString(row.sortNameLangZhCN); });
  return source;
}

}  // namespace zelk
