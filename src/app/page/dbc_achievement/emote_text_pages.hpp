// The emote texts editor's pages: the list (表情文本列表) and the detail page
// with its one form (表情文本).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "view_model/dbc_achievement/emote_text_view_model.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

const std::vector<FormSectionSpec>& emoteTextSections();

class EmoteTextListPage final : public DbcListPage<EmoteTextListViewModel> {
 public:
  explicit EmoteTextListPage(QWidget* parent = nullptr);
  explicit EmoteTextListPage(std::unique_ptr<EmoteTextListViewModel> viewModel, QWidget* parent = nullptr);
  static Decl declaration();
};

class EmoteTextDetailPage final : public DbcDetailPage<EmoteTextDetailViewModel> {
 public:
  explicit EmoteTextDetailPage(std::optional<std::int64_t> emoteTextKey, QWidget* parent = nullptr);
  EmoteTextDetailPage(std::optional<std::int64_t> emoteTextKey, std::unique_ptr<EmoteTextDetailViewModel> viewModel,
                      QWidget* parent = nullptr);
};

}  // namespace zelk
