#include "page/bootstrap/bootstrap_page.hpp"

#include "infrastructure/util/asset_dir.hpp"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <QPushButton>
#include <QVBoxLayout>

#include "di/service_locator.hpp"
#include "infrastructure/database/mysql_error_util.hpp"
#include "infrastructure/errors/error_kinds.hpp"
#include "infrastructure/async/background_task.hpp"
#include "page/window/main_window.hpp"
#include "router/zelk_router.hpp"
#include "view_model/core/bootstrap_workflow_view_model.hpp"
#include "view_model/core/core_errors.hpp"
#include "view_model/core/feature_state_view_model.hpp"
#include "view_model/core/zelk_state_view_model.hpp"
#include "widget/dialog/dialog_util.hpp"
#include "widget/zelk_string_input.hpp"
#include "widget/zelk_theme.hpp"
#include "widget/window_button.hpp"

namespace zelk {
namespace {

constexpr int kFormMaxWidth = 640;
constexpr int kFormPadding = 64;
constexpr int kBootstrapGap = 16;

// The server refused the account's name or password (access denied).
bool isRefusedLogin(const std::exception_ptr& failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    const auto server = MysqlErrorUtil::serverError(e);
    return server && server->code == 1045;
  } catch (...) {
  }
  return false;
}

// The cover picture, scaled to cover the half, under a gradient to white.
class CoverPanel : public QWidget {
 public:
  explicit CoverPanel(QWidget* parent) : QWidget(parent) {
    picture_.load(assetDir() + QStringLiteral("/image/background.png"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!picture_.isNull()) {
      const QSize scaled = picture_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
      const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
      painter.drawPixmap(target, picture_);
    } else {
      paintDefaultCover(painter);
    }
    QLinearGradient fade(0, 0, width(), 0);
    fade.setColorAt(0, QColor(255, 255, 255, 0));
    fade.setColorAt(1, QColor(255, 255, 255, 255));
    painter.fillRect(rect(), fade);
  }

 private:
  // Without the picture asset: a dusk sky over layered hills.
  void paintDefaultCover(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0x1E, 0x1B, 0x4B));
    sky.setColorAt(0.55, QColor(0x5B, 0x4B, 0x8A));
    sky.setColorAt(1, QColor(0xE8, 0xA8, 0x7C));
    painter.fillRect(rect(), sky);
    const QColor layers[] = {QColor(0x3B, 0x2F, 0x63), QColor(0x2A, 0x22, 0x4A), QColor(0x18, 0x14, 0x2E)};
    for (int i = 0; i < 3; ++i) {
      QPainterPath hill;
      const double base = height() * (0.62 + 0.11 * i);
      hill.moveTo(0, height());
      hill.lineTo(0, base);
      for (int x = 0; x <= width(); x += 40) {
        hill.lineTo(x, base - 40 * std::sin((x + 90.0 * i) / (120.0 + 30 * i)) - 18 * std::cos(x / 53.0));
      }
      hill.lineTo(width(), height());
      painter.fillPath(hill, layers[i]);
    }
  }

  QPixmap picture_;
};

}  // namespace

BootstrapWindowHeader::BootstrapWindowHeader(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 12, 16, 12);
  row->addStretch(1);
  row->addWidget(new WindowButton(this));
}

void BootstrapWindowHeader::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    startWindowDrag(this);
    return;
  }
  QWidget::mousePressEvent(event);
}

BootstrapSimulatorForm::BootstrapSimulatorForm(std::function<void()> connect, StringFieldController& host,
                                               StringFieldController& port, StringFieldController& database,
                                               StringFieldController& username, StringFieldController& password,
                                               QWidget* parent)
    : QWidget(parent) {
  setMaximumWidth(kFormMaxWidth + 2 * kFormPadding);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(kFormPadding, kFormPadding, kFormPadding, kFormPadding);
  column->setSpacing(kBootstrapGap);
  column->addStretch(1);
  auto* title = new QLabel(QStringLiteral("Welcome to Zelk"), this);
  title->setFont(theme::textFont(32, 500));
  column->addWidget(title);

  auto* hostRow = new QHBoxLayout();
  hostRow->setSpacing(kBootstrapGap);
  auto* hostInput = new ZelkStringInput(host, QStringLiteral("Host"), false, this);
  hostInput->setObjectName(QStringLiteral("hostInput"));
  hostRow->addWidget(hostInput, 1);
  auto* portInput = new ZelkStringInput(port, QStringLiteral("Port(Optional)"), false, this);
  portInput->setObjectName(QStringLiteral("portInput"));
  portInput->setFixedWidth(160);
  hostRow->addWidget(portInput);
  column->addLayout(hostRow);

  auto* databaseInput = new ZelkStringInput(database, QStringLiteral("Database"), false, this);
  databaseInput->setObjectName(QStringLiteral("databaseInput"));
  column->addWidget(databaseInput);
  auto* usernameInput = new ZelkStringInput(username, QStringLiteral("Username"), false, this);
  usernameInput->setObjectName(QStringLiteral("usernameInput"));
  column->addWidget(usernameInput);
  auto* passwordInput = new ZelkStringInput(password, QStringLiteral("Password"), true, this);
  passwordInput->setObjectName(QStringLiteral("passwordInput"));
  column->addWidget(passwordInput);

  auto* button = new QPushButton(QStringLiteral("Connect"), this);
  button->setObjectName(QStringLiteral("connectButton"));
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(theme::buttonStyle(theme::ButtonStyle::primary));
  auto run = std::make_shared<std::function<void()>>(std::move(connect));
  QObject::connect(button, &QPushButton::clicked, this, [run] { (*run)(); });
  // Return after typing the password connects, as the button does.
  QObject::connect(passwordInput, &QLineEdit::returnPressed, this, [run] { (*run)(); });
  column->addWidget(button);
  column->addStretch(1);
}

// As wide as the room allows, up to the maximum: the page centres it in its half.
QSize BootstrapSimulatorForm::sizeHint() const { return QSize(maximumWidth(), QWidget::sizeHint().height()); }

BootstrapPage::BootstrapPage(QWidget* parent)
    : QWidget(parent), viewModel_(ServiceLocator::instance().create<BootstrapWorkflowViewModel>()) {
  setObjectName(QStringLiteral("BootstrapPage"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // Two halves of equal width whatever their contents ask for.
  auto* cover = buildCoverPanel();
  cover->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  row->addWidget(cover, 1);

  auto* right = new QWidget(this);
  right->setObjectName(QStringLiteral("workspacePanel"));
  right->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* rightColumn = new QVBoxLayout(right);
  rightColumn->setContentsMargins(0, 0, 0, 0);
  rightColumn->setSpacing(0);
  rightColumn->addWidget(buildWorkspacePanel(), 1, Qt::AlignHCenter);
  rightColumn->addWidget(buildInformationPanel(), 0, Qt::AlignLeft | Qt::AlignBottom);
  row->addWidget(right, 1);

  header_ = new BootstrapWindowHeader(this);
  header_->raise();
}

BootstrapPage::~BootstrapPage() {
  *alive_ = false;
  viewModel_->dispose();
}

QWidget* BootstrapPage::buildCoverPanel() { return new CoverPanel(this); }

QWidget* BootstrapPage::buildWorkspacePanel() {
  auto& vm = *viewModel_;
  auto* form = new BootstrapSimulatorForm([this] { connectDatabase(); }, vm.hostController(), vm.portController(),
                                          vm.databaseController(), vm.usernameController(), vm.passwordController(),
                                          this);
  form->setObjectName(QStringLiteral("connectionForm"));
  form->setMinimumWidth(kFormMaxWidth / 2 + 2 * kFormPadding);
  form->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  return form;
}

QWidget* BootstrapPage::buildInformationPanel() {
  version_ = new QLabel(this);
  version_->setObjectName(QStringLiteral("appVersionLabel"));
  version_->setContentsMargins(16, 0, 0, 16);
  version_->setStyleSheet(QStringLiteral("color:%1;").arg(theme::css(theme::mutedForeground())));
  versionNotifier_ = viewModel_->appVersion.addNotifier([this] { version_->setText(viewModel_->appVersion.value()); });
  return version_;
}

void BootstrapPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  header_->setGeometry(0, 0, width(), header_->sizeHint().height());
}

void BootstrapPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (prepared_) return;
  prepared_ = true;
  prepare();
}

void BootstrapPage::prepare() {
  auto alive = alive_;
  viewModel_->prepare().then(
      QCoreApplication::instance(), guardedBy(this, [this, alive](QFuture<void> done) {
        if (!*alive) return;
        if (auto error = futureError(done)) {
          DialogUtil::instance().error(viewModel_->error.value().value_or(QStringLiteral("加载连接配置失败")));
        } else if (const auto notice = viewModel_->notice.value()) {
          DialogUtil::instance().error(*notice);
        }
      }));
}

void BootstrapPage::connectDatabase() {
  auto loading = std::make_shared<LoadingHandle>(DialogUtil::instance().loading());
  auto alive = alive_;
  viewModel_->start().then(
      QCoreApplication::instance(), guardedBy(this, [this, alive, loading](QFuture<void> done) {
        std::exception_ptr failure = futureError(done);
        if (!failure) {
          try {
            const auto result = viewModel_->result.value();
            if (!result) throw StateError("database bootstrap flow ended without a result");
            auto& locator = ServiceLocator::instance();
            locator.get<ZelkStateViewModel>().setLocaleSettings(result->hasLocaleTables, result->localeEnabled);
            locator.get<FeatureStateViewModel>().replaceFeatures(result->features);
            DialogUtil::instance().dismiss(*loading);
            if (!*alive) return;
            const auto finish = [] { router().root().replaceAll(Route(RouteName::ScaffoldRoute)); };
            if (!result->configSaved || !result->passwordStored) {
              const auto warning = result->configSaved ? DialogUtil::ConnectWarning::passwordNotStored
                                                       : DialogUtil::ConnectWarning::configNotSaved;
              DialogUtil::instance().alert(warning).then(QCoreApplication::instance(),
                                                  guardedBy(this, [alive, finish](QFuture<void>) {
                                                    if (*alive) finish();
                                                  }));
              return;
            }
            finish();
            return;
          } catch (...) {
            failure = std::current_exception();
          }
        }
        DialogUtil::instance().dismiss(*loading);
        if (!*alive) return;
        const bool refusedLogin = isRefusedLogin(failure);
        DialogUtil::instance()
            .error(viewModel_->error.value().value_or(userErrorText(failure)))
            .then(QCoreApplication::instance(), guardedBy(this, [this, alive, refusedLogin](QFuture<void>) {
                    // A refused login is corrected in the password, which the user types again.
                    if (!*alive || !refusedLogin) return;
                    if (auto* password = findChild<QLineEdit*>(QStringLiteral("passwordInput"))) {
                      password->setFocus(Qt::OtherFocusReason);
                      password->selectAll();
                    }
                  }));
      }));
}

}  // namespace zelk
