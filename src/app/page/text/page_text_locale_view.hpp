// The "本地化" tab of the page text page: the translations of one page text. It follows the page's stored
// ID: given another ID it relinks in place (on page 1); a page text not stored yet leaves it unlinked.
#pragma once

#include <memory>
#include <optional>

#include "view_model/text/page_text_locale_linked_list_view_model.hpp"
#include "widget/editor/linked_tab_view.hpp"

namespace zelk {

class PageTextLocaleView : public LinkedTabView<PageTextLocaleLinkedListViewModel> {
 public:
  explicit PageTextLocaleView(std::optional<std::int64_t> pageTextId, QWidget* parent = nullptr,
                              std::unique_ptr<PageTextLocaleLinkedListViewModel> viewModel = nullptr);

  // The page's stored ID changed; none changes nothing.
  void setPageTextId(std::optional<std::int64_t> pageTextId);
};

}  // namespace zelk
