// The area table editor's pages: the list (区域列表) and the detail page with
// its one form (区域): the basics with the name and its languages, the
// ambience and sounds, and the four liquids.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "view_model/dbc_achievement/area_table_view_model.hpp"
#include "widget/editor/dbc_editor_page.hpp"

namespace zelk {

// The faction group select's options in the order it offers them.
const SelectOptionsPtr& areaFactionGroupOptions();
const std::vector<FlagItem>& areaFlags();
// A real as the list shows it: the shortest text that reads back as the same
// value, with a digit after the point from 1e-6 up to below 1e21 in
// magnitude (-500.0, 0.0), in exponent form outside (1e+21, 1e-7). A FLOAT
// column's value (最低海拔) shows with the float's digits, as its form shows
// them (0.1, 3.4028235e+38, 1e-45), never widened to a double's.
QString shortestDoubleText(double value);
QString shortestFloatText(float value);

class AreaTableListPage final : public DbcListPage<AreaTableListViewModel> {
 public:
  explicit AreaTableListPage(QWidget* parent = nullptr);
  explicit AreaTableListPage(std::unique_ptr<AreaTableListViewModel> viewModel, QWidget* parent = nullptr);
  static Decl declaration();
};

class AreaTableDetailPage final : public DbcDetailPage<AreaTableDetailViewModel> {
 public:
  explicit AreaTableDetailPage(std::optional<std::int64_t> areaTableKey, QWidget* parent = nullptr);
  AreaTableDetailPage(std::optional<std::int64_t> areaTableKey, std::unique_ptr<AreaTableDetailViewModel> viewModel,
                      QWidget* parent = nullptr);
};

}  // namespace zelk
