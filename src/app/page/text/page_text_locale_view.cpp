#include "page/text/page_text_locale_view.hpp"

#include <QPushButton>

namespace zelk {

namespace {

using Brief = BriefPageTextLocaleEntity;
using ViewModel = PageTextLocaleLinkedListViewModel;

QString t(const char* text) { return QString::fromUtf8(text); }

// Each supported locale under its own code.
const std::shared_ptr<const ZelkSelectOptions<QString>>& localeOptions() {
  static const auto options = [] {
    ZelkSelectOptions<QString> out;
    for (std::string_view locale : kPageTextLocales) {
      const QString code = QString::fromLatin1(locale.data(), qsizetype(locale.size()));
      out.emplace_back(code, code);
    }
    return std::make_shared<const ZelkSelectOptions<QString>>(std::move(out));
  }();
  return options;
}

LinkedTabDeclaration<ViewModel> declaration() {
  LinkedTabDeclaration<ViewModel> d;
  d.columns = {
      {t("编号"), 120.0, 1, [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.id)); }},
      {t("语言"), 120.0, 1, [](const Brief& r) { return ZelkTableCell::ofText(QString::fromStdString(r.locale)); }},
      {t("文本"), 360.0, 1, [](const Brief& r) { return ZelkTableCell::ofText(QString::fromStdString(r.text)); }},
      {QStringLiteral("VerifiedBuild"), 140.0, 1,
       [](const Brief& r) { return ZelkTableCell::ofText(QString::number(r.verifiedBuild)); }},
  };
  d.createDialog = {t("新增本地化"), {}};
  d.editDialog = {t("编辑本地化"), {}};
  d.updateLabel = false;
  d.form = [](ViewModel& vm) -> std::vector<RowDialogRow> {
    return {
        {{numberField(t("编号"), QStringLiteral("ID"), vm.idController()),
          selectField(t("语言"), QStringLiteral("locale"), vm.localeController(), localeOptions()),
          numberField(t("验证版本"), QStringLiteral("VerifiedBuild"), vm.verifiedBuildController())}},
        {{textAreaField(t("文本"), QStringLiteral("Text"), vm.textController(), 8)}},
    };
  };
  return d;
}

}  // namespace

PageTextLocaleView::PageTextLocaleView(std::optional<std::int64_t> pageTextId, QWidget* parent,
                                       std::unique_ptr<ViewModel> viewModel)
    : LinkedTabView(pageTextId.value_or(0), declaration(), parent, std::move(viewModel)) {
  createButton()->setText(t("新增本地化"));
}

void PageTextLocaleView::setPageTextId(std::optional<std::int64_t> pageTextId) {
  if (pageTextId) setParentKey(*pageTextId);
}

}  // namespace zelk
