#include "widget/editor/linked_tab_view.hpp"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "widget/dialog/dialog_util.hpp"
#include "widget/dialog/zelk_dialog.hpp"
#include "widget/kit_support.hpp"
#include "widget/zelk_header.hpp"
#include "widget/zelk_pagination.hpp"
#include "widget/zelk_theme.hpp"

namespace zelk {

namespace {

constexpr int kPageSize = 50;
constexpr int kGap = 16;

bool overtaken(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const OperationOvertakenError&) {
    return true;
  } catch (...) {
    return false;
  }
}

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

LinkedTabViewBase::~LinkedTabViewBase() { closeRowDialog(); }

void LinkedTabViewBase::closeRowDialog() {
  if (!dialog_) return;
  dialog_->setDismissBlocked(false);
  dialog_->dismiss();
  dialog_.clear();
}

std::exception_ptr LinkedTabViewBase::failureOf(const QFuture<void>& done) {
  try {
    QFuture<void> copy = done;
    copy.waitForFinished();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

void LinkedTabViewBase::reportFailure(const QString& prefix, const std::exception_ptr& failure) {
  if (!failure || overtaken(failure)) return;
  DialogUtil::instance().error(prefix + kit::errorText(failure));
}

void LinkedTabViewBase::toast(const QString& message) { DialogUtil::instance().success(message); }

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

void LinkedTabViewBase::showRowDialog(RowDialogSpec spec) {
  closeRowDialog();
  dialog_ = openRowDialog(this, std::move(spec));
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

void LinkedTabViewBase::confirmDelete(std::function<void()> confirmed) {
  DialogUtil::instance()
      .confirm(QStringLiteral("删除"), QStringLiteral("将永久删除该记录，确认继续？"), QStringLiteral("确认删除"), true)
      .then(this, [confirmed = std::move(confirmed)](bool yes) {
        if (yes) confirmed();
      });
}

}  // namespace zelk
