// The first page: the connection form over a split window (picture on the
// left, form on the right) with the window's own header on top. "Connect"
// runs the bootstrap and, on success, replaces the whole stack with the shell.
// UI thread only.
#pragma once

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;

namespace zelk {

class BootstrapWorkflowViewModel;
class StringFieldController;

// The header strip over the top edge: drags the window, holds the window buttons.
class BootstrapWindowHeader : public QWidget {
 public:
  explicit BootstrapWindowHeader(QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class BootstrapSimulatorForm : public QWidget {
 public:
  BootstrapSimulatorForm(std::function<void()> connect, StringFieldController& host, StringFieldController& port,
                         StringFieldController& database, StringFieldController& username,
                         StringFieldController& password, QWidget* parent = nullptr);
  QSize sizeHint() const override;
};

class BootstrapPage : public QWidget {
  Q_OBJECT

 public:
  explicit BootstrapPage(QWidget* parent = nullptr);
  ~BootstrapPage() override;

  BootstrapWorkflowViewModel& viewModel() { return *viewModel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void prepare();
  void connectDatabase();
  QWidget* buildCoverPanel();
  QWidget* buildWorkspacePanel();
  QWidget* buildInformationPanel();

  std::unique_ptr<BootstrapWorkflowViewModel> viewModel_;
  BootstrapWindowHeader* header_ = nullptr;
  QLabel* version_ = nullptr;
  QPropertyNotifier versionNotifier_;
  bool prepared_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zelk
