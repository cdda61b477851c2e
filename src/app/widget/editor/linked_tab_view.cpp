#include "widget/editor/linked_tab_view.hpp"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "widget/zelk_header.hpp"
#include "widget/zelk_pagination.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

constexpr int kPageSize = 50;
constexpr int kGap = 16;

}  // namespace

LinkedTabViewBase::LinkedTabViewBase(int parentKey, bool showsInlineError, QWidget* parent)
    : QWidget(parent), parentKey_(parentKey) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(theme::scrollBarStyle());
  outer->addWidget(scroll);

  auto* body = new QWidget(scroll);
  content_ = new QVBoxLayout(body);
  content_->setContentsMargins(0, kGap, 0, kGap);
  content_->setSpacing(kGap);
  if (showsInlineError) {
    inlineError_ = new ZelkInlineError(std::nullopt, body);
    content_->addWidget(inlineError_);
  }
  auto* toolbar = new QHBoxLayout();
  createButton_ = new QPushButton(QStringLiteral("新增"), body);
  createButton_->setObjectName(QStringLiteral("linkedTabCreate"));
  createButton_->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::primary));
  createButton_->setCursor(Qt::PointingHandCursor);
  toolbar->addWidget(createButton_);
  toolbar->addStretch(1);
  pagination_ = new ZelkPagination(body);
  toolbar->addWidget(pagination_);
  content_->addLayout(toolbar);
  scroll->setWidget(body);
}

LinkedTabViewBase::~LinkedTabViewBase() = default;

void LinkedTabViewBase::changeParentKey(int parentKey) {
  if (parentKey == parentKey_) return;
  parentKey_ = parentKey;
  if (linked_) linkTo(parentKey_);
}

void LinkedTabViewBase::placeTable(ZelkDataTableBase* table) {
  table_ = table;
  content_->addWidget(table);
  content_->addStretch(1);
}

void LinkedTabViewBase::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (linked_) return;
  linked_ = true;
  linkTo(parentKey_);
}

void LinkedTabViewBase::connectToolbar(std::function<void()> onCreate, std::function<void(int)> onPage) {
  connect(createButton_, &QPushButton::clicked, this, [onCreate = std::move(onCreate)] { onCreate(); });
  pagination_->setOnChange(std::move(onPage));
}

void LinkedTabViewBase::showError(const std::optional<QString>& message) {
  if (inlineError_) inlineError_->setMessage(message);
}

void LinkedTabViewBase::showPage(int page, std::int64_t total) {
  pagination_->setState(page, kPageSize, static_cast<int>(total));
}

void LinkedTabViewBase::setCreateEnabled(bool enabled) { createButton_->setEnabled(enabled); }

}  // namespace zelk
