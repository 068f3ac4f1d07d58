// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: layout, buttons, menus and the wiring of events to the game.
#include "ui/MainWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>

#include "frontend/BitmapFont.h"
#include "frontend/Layout.h"
#include "frontend/PlayShown.h"
#include "ui/AboutBox.h"
#include "ui/Assets.h"
#include "ui/GlyphButton.h"
#include "ui/MessageBoxes.h"
#include "ui/PaceTimer.h"
#include "ui/PaintSurface.h"
#include "ui/PictureWidget.h"
#include "ui/PlayPanel.h"
#include "ui/QtGeometry.h"
#include "ui/TextButton.h"
#include "ui/TextLabel.h"
#include "ui/TitlePanel.h"
#include "ui/UiStyle.h"
#include "ui/WindowDragger.h"
#include "ui/WindowShape.h"
#include "ui/sound/OpenAlDevice.h"

namespace ztx::ui {

namespace {

// With the tick log built in, each ball tick writes its steady-clock time in
// nanoseconds to stderr, for measuring the real program's pace.
void LogTick() {
#ifdef ZTX_TICK_LOG
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "ztx-tick %lld\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
#endif
}

}  // namespace

MainWindow::MainWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(ApplicationTitle());
    setFixedSize(ToQSize(frontend::kWindowSize));
    BuildWindowControls();
    ShapeWindow(*this, MainWindowShape());  // after the cabinet picture, which it may cut
    BuildButtons();
    BuildMenus();
    BuildTimers();
    // Once its pictures are in place: on Wayland they are cut to the shape.
    ShapeWindow(*this, MainWindowShape());
    platform_ = std::make_unique<QtPlatform>(
        PlatformParts{*this, *playPanel_, *titlePanel_, timers_, sound_, [this] {
                          frontend::ShowPlaySurfaces(
                              *game_, [this](const std::function<void()>& handler) { Run(handler); });
                      }});
    game_ = std::make_unique<Game>(*platform_);
    // Start-up tells the real timers the game's start state.
    Run([this] { game_->StartUp(); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { sound_.SetActive(state == Qt::ApplicationActive); });
    move(CentredOnScreen(size()));
}

MainWindow::~MainWindow() = default;

AboutBox& MainWindow::aboutBox() {
    if (!about_) about_ = new AboutBox(this);
    return *about_;
}

void MainWindow::Run(const std::function<void()>& handler) {
    RunHandler(*game_, handler);
    playPanel_->Present();
}

void MainWindow::BuildWindowControls() {
    // Created bottom to top: later siblings lie over earlier ones.
    auto* background = new PictureWidget(LoadPicture(ToQString(frontend::kCabinetPictureFile), kPureGreen),
                                         PictureWidget::Fit::Unscaled, this);
    background->setObjectName(QStringLiteral("cabinet"));
    background->setGeometry(ToQRect(frontend::kCabinetPicture));
    new WindowDragger(background);

    auto* close = new GlyphButton(LoadPicture(QStringLiteral("close.png"), kBlack), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setGeometry(ToQRect(frontend::kCloseButton));
    connect(close, &QAbstractButton::clicked, this, &QWidget::close);
    auto* minimize = new GlyphButton(LoadPicture(QStringLiteral("minimize.png"), kBlack), this);
    minimize->setObjectName(QStringLiteral("minimizeButton"));
    minimize->setGeometry(ToQRect(frontend::kMinimizeButton));
    connect(minimize, &QAbstractButton::clicked, this, &QWidget::showMinimized);

    // Doubled pixels make the bold, large line.
    auto* title = new TextLabel(ToQString(frontend::kSignature), QColor::fromRgba(frontend::kSignatureInk),
                                frontend::kLargeTextScale, this);
    title->setObjectName(QStringLiteral("signature"));
    title->move(ToQPoint(frontend::kSignatureAt));
    title->adjustSize();

    playPanel_ = new PlayPanel(this);
    playPanel_->setObjectName(QStringLiteral("playPanel"));
    playPanel_->setGeometry(ToQRect(frontend::kPlayPanel));
    playPanel_->hide();
    titlePanel_ = new TitlePanel(this);
    titlePanel_->setObjectName(QStringLiteral("titlePanel"));
    titlePanel_->setGeometry(ToQRect(frontend::kTitlePanel));
    titlePanel_->onTitleClick = [this] { Run([this] { game_->StartNewGame(); }); };

    PaintSurface& board = playPanel_->Board();
    board.onPress = [this](Qt::MouseButton button, int x, int y) {
        const MouseButton which = button == Qt::RightButton    ? MouseButton::Right
                                  : button == Qt::MiddleButton ? MouseButton::Middle
                                                               : MouseButton::Left;
        Run([=, this] { game_->PressBoard(which, x, y); });
    };
    board.onMove = [this](int x, int y) { Run([=, this] { game_->DragOnBoard(x, y); }); };
    board.onRelease = [this](int x, int y) { Run([=, this] { game_->ReleaseBoard(x, y); }); };
    playPanel_->Palette().onPress = [this](Qt::MouseButton, int x, int y) {
        Run([=, this] { game_->PressPalette(x, y); });
    };
}

void MainWindow::BuildButtons() {
    buttonWindow_ = {[this](const std::function<void()>& handler) { Run(handler); },
                     [this](frontend::MenuId menu, frontend::ButtonId from) { OpenMenu(menu, from); },
                     [this] { aboutBox().ShowModal(); }};
    // Object names the window's tests find the buttons by, in ButtonId order.
    constexpr std::array<const char*, frontend::kButtons.size()> names = {
        "playButton", "startScreenButton", "difficultyButton", "designerButton", "aboutButton"};
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const auto id = static_cast<frontend::ButtonId>(i);
        auto* button = new TextButton(ToQString(frontend::Button(id).caption), this);
        button->setObjectName(QString::fromLatin1(names[i]));
        button->setGeometry(ToQRect(frontend::Button(id).rect));
        // Enter presses the focused button, as Space does.
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this,
                [this, id] { frontend::PressButton(id, *game_, buttonWindow_); });
        if (i > 0) setTabOrder(buttons_[i - 1], button);
        buttons_[i] = button;
    }
    buttons_.front()->setFocus();
}

void MainWindow::BuildMenus() {
    // Object names the window's tests find the menus by, in MenuId order.
    constexpr std::array<const char*, frontend::kMenus.size()> names = {"startScreenMenu", "difficultyMenu",
                                                                        "designerMenu"};
    for (const frontend::MenuId id : frontend::kMenus) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(names[static_cast<std::size_t>(id)]));
        menu->setFont(UiFont(frontend::kMenuTextHeight));
        // Items of a set are checkable items, not an exclusive action group,
        // which would draw radio dots instead of check marks.
        for (const frontend::MenuItem& item : menus_.Items(id)) {
            if (item.caption.empty()) {
                menu->addSeparator();
            } else {
                menu->addAction(ToQString(item.caption))->setCheckable(item.oneOfSet);
            }
        }
        menuWidgets_[static_cast<std::size_t>(id)] = menu;
        ShowChecks(id);
        // Qt toggles a checkable item as it is triggered: the table's marks stand.
        connect(menu, &QMenu::triggered, this, [this, id] { ShowChecks(id); });
    }
}

void MainWindow::ShowChecks(frontend::MenuId id) {
    const QList<QAction*> items = menuWidgets_[static_cast<std::size_t>(id)]->actions();
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setChecked(menus_.Checked(id, static_cast<std::size_t>(i)));
}

void MainWindow::OpenMenu(frontend::MenuId id, frontend::ButtonId from) {
    QMenu* menu = menuWidgets_[static_cast<std::size_t>(id)];
    const QPushButton* button = buttons_[static_cast<std::size_t>(from)];
    QAction* chosen = nullptr;
    {
        BallHold hold(timer(TimerId::Ball));
        chosen = menu->exec(button->mapToGlobal(QPoint(button->width(), 0)));
    }
    if (!chosen) return;
    const std::function<void(Game&)> handler =
        menus_.Choose(id, static_cast<int>(menu->actions().indexOf(chosen)));
    ShowChecks(id);
    if (handler) Run([this, &handler] { handler(*game_); });
}

void MainWindow::BuildTimers() {
    for (int i = 0; i < kTimerCount; ++i) {
        const auto timer = static_cast<TimerId>(i);
        timers_[i] = new PaceTimer(
            [this, timer] {
                if (timer == TimerId::Ball) LogTick();
                Run([this, timer] { game_->OnTick(timer); });
            },
            this);
    }
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (firstFrameDrawn_) return;
    firstFrameDrawn_ = true;
    // What the first frame does not show waits until it is on the screen: the
    // icon, and the sound output (opening it takes longer than drawing the
    // window), still before any input can start play.
    QTimer::singleShot(0, this, [this] {
        // A window icon is shown small; the installed icons carry the large sizes.
        // Pixel art: every fourth pixel, as the installed icons are scaled.
        const QImage icon = LoadPicture(QStringLiteral("icon.png"));
        setWindowIcon(QIcon(QPixmap::fromImage(icon.scaled(64, 64))));
        sound_.Open(sound::OpenDefaultOpenAlDevice(), [](const std::string& name) {
            const QByteArray wav = LoadAsset(QString::fromStdString(name));
            return std::vector<std::uint8_t>(wav.begin(), wav.end());
        });
    });
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // A button's access key works alone too, since nothing here takes text.
    if (event->modifiers() == Qt::NoModifier && !event->text().isEmpty()) {
        for (QPushButton* button : buttons_) {
            const char key = frontend::AccessKey(button->text().toStdString());
            if (key != 0 && QChar(QLatin1Char(key)) == event->text().at(0).toLower()) {
                button->setFocus();
                button->animateClick();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

}  // namespace ztx::ui
