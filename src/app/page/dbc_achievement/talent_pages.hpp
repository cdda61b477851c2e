// The talents editor's pages: the list (天赋列表) and the detail page with its
// one form (天赋).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "view_model/dbc_achievement/talent_view_model.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

// "加入法术书": whether the talent's spell goes straight into the spell book.
const SelectOptionsPtr& talentSpellBookOptions();
const std::vector<FormSectionSpec>& talentSections();

class TalentListPage final : public DbcListPage<TalentListViewModel> {
 public:
  explicit TalentListPage(QWidget* parent = nullptr);
  explicit TalentListPage(std::unique_ptr<TalentListViewModel> viewModel, QWidget* parent = nullptr);
  static Decl declaration();
};

class TalentDetailPage final : public DbcDetailPage<TalentDetailViewModel> {
 public:
  explicit TalentDetailPage(std::optional<std::int64_t> talentKey, QWidget* parent = nullptr);
  TalentDetailPage(std::optional<std::int64_t> talentKey, std::unique_ptr<TalentDetailViewModel> viewModel,
                   QWidget* parent = nullptr);
};

}  // namespace zelk
