/*
 * Builds the column of a one-to-many tab inside a scroll area: the notice, a toolbar of fixed
 * height, and then the table that the derived template hands in through placeTable. The
 * constructor decides which buttons and error line exist, and the later setters skip the optional
 * ones that are null. The derived class wires the toolbar with connectToolbar once its view model
 * exists. Linking waits for the first show, and changeParentKey relinks only after that.
 */
#include "widget/editor/linked_tab_view.hpp"

#include <algorithm>

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "constant/page_size.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_inline_notice.hpp"
#include "widget/zelk_pagination.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

constexpr int kPageSize = kListPageSize;
// Used for the space above and below the column as well as between its parts.
constexpr int kTabGap = 16;

}  // namespace

namespace {

// The button belongs to its parent, but the caller still has to add it to a layout. The name
// becomes the object name, by which the button can be found.
QPushButton* toolbarButton(const QString& text, theme::ButtonStyle style, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setStyleSheet(theme::buttonStyle(style));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

LinkedTabViewBase::LinkedTabViewBase(std::int64_t parentKey, Toolbar bar, QWidget* parent)
    : QWidget(parent), parentKey_(parentKey) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(theme::scrollBarStyle());
  outer->addWidget(scroll);

  auto* body = new QWidget(scroll);
  // Kept as a member because the table is added only later, by placeTable.
  content_ = new QVBoxLayout(body);
  content_->setContentsMargins(0, kTabGap, 0, kTabGap);
  content_->setSpacing(kTabGap);
  notice_ = new ZelkInlineNotice(body);
  content_->addWidget(notice_);
  // The error line sits in the toolbar, whose height never changes: a message
  // that comes or goes never moves the rows under the pointer.
  auto* toolbarRow = new QWidget(body);
  auto* toolbar = new QHBoxLayout(toolbarRow);
  toolbar->setContentsMargins(0, 0, 0, 0);
  toolbar->setSpacing(8);
  createButton_ = toolbarButton(QStringLiteral("新增"), theme::ButtonStyle::primary, "linkedTabCreate", toolbarRow);
  toolbar->addWidget(createButton_);
  // Without selection the edit, copy and delete buttons stay null; without copy only the copy
  // button does.
  if (bar.selection) {
    editButton_ = toolbarButton(QStringLiteral("编辑"), theme::ButtonStyle::ghost, "linkedTabEdit", toolbarRow);
    toolbar->addWidget(editButton_);
    if (bar.copy) {
      copyButton_ = toolbarButton(QStringLiteral("复制"), theme::ButtonStyle::ghost, "linkedTabCopy", toolbarRow);
      toolbar->addWidget(copyButton_);
    }
  }
  int lineHeight = 0;
  if (bar.inlineError) {
    inlineError_ = new ZelkInlineError(std::nullopt, toolbarRow);
    inlineError_->setOneLine();
    // The stretch factor gives the error line the toolbar's spare width. In a tab without one, the
    // stretch added below takes it and keeps the pager at the right.
    toolbar->addWidget(inlineError_, 1);
    inlineError_->ensurePolished();
    // A sample text is set just long enough to measure the height of a filled line, then removed
    // again.
    inlineError_->setText(QStringLiteral("错"));
    lineHeight = inlineError_->sizeHint().height();
    inlineError_->setMessage(std::nullopt);
  }
  toolbar->addStretch();
  pagination_ = new ZelkPagination(toolbarRow);
  toolbar->addWidget(pagination_);
  if (bar.selection) {
    deleteButton_ =
        toolbarButton(QStringLiteral("删除"), theme::ButtonStyle::destructive, "linkedTabDelete", toolbarRow);
    toolbar->addWidget(deleteButton_);
  }
  // Styles must be applied before the size hint is read, or the fixed height would be taken from
  // unstyled widgets.
  for (QWidget* child : toolbarRow->findChildren<QWidget*>()) child->ensurePolished();
  // The taller of the two wins: a toolbar hint of 32 and a line of 36 fix the row at 36. Without
  // an error line the second value is 0.
  toolbarRow->setFixedHeight(std::max(toolbar->sizeHint().height(), lineHeight));
  content_->addWidget(toolbarRow);
  scroll->setWidget(body);
}

LinkedTabViewBase::~LinkedTabViewBase() = default;

// Before the first show only the key is stored. A tab built with 5 and given 7 while still hidden
// links once, to 7. The same key again does nothing, so this is no way to reload.
void LinkedTabViewBase::changeParentKey(std::int64_t parentKey) {
  if (parentKey == parentKey_) return;
  parentKey_ = parentKey;
  if (linked_) linkTo(parentKey_);
}

void LinkedTabViewBase::placeTable(ZelkDataTableBase* table) {
  table_ = table;
  content_->addWidget(table);
  // Takes the height left below the table, so that few rows stay at the top.
  content_->addStretch(1);
}

// linkTo is pure virtual and cannot be called from the base constructor; the first show comes when
// the derived view is complete. Hiding and showing the tab again does not link again.
void LinkedTabViewBase::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (linked_) return;
  // Set before linkTo, so that a show event arriving during the call does not link twice.
  linked_ = true;
  linkTo(parentKey_);
}

// A button that does not exist, or an action left empty, is skipped, so a tab without selection
// can pass only create and page.
void LinkedTabViewBase::connectToolbar(ToolbarActions actions) {
  const auto wire = [this](QPushButton* button, std::function<void()> act) {
    // The view is the connection's context, so the connection ends with it.
    if (button && act) connect(button, &QPushButton::clicked, this, [act = std::move(act)] { act(); });
  };
  wire(createButton_, std::move(actions.create));
  wire(editButton_, std::move(actions.editSelected));
  wire(copyButton_, std::move(actions.copySelected));
  wire(deleteButton_, std::move(actions.destroySelected));
  pagination_->setOnChange(std::move(actions.page));
}

void LinkedTabViewBase::setSelectionEnabled(bool enabled) {
  for (QPushButton* button : {editButton_, copyButton_, deleteButton_}) {
    if (button) button->setEnabled(enabled);
  }
}

// In a tab declared without an error line the message is dropped here.
void LinkedTabViewBase::showError(const std::optional<QString>& message) {
  if (inlineError_) inlineError_->setMessage(message);
}

void LinkedTabViewBase::showNotice(const std::optional<QString>& message) { notice_->setMessage(message); }

void LinkedTabViewBase::showPage(int page, std::int64_t total) {
  pagination_->setState(page, kPageSize, static_cast<int>(total));
}

void LinkedTabViewBase::setCreateEnabled(bool enabled) { createButton_->setEnabled(enabled); }

}  // namespace zelk
