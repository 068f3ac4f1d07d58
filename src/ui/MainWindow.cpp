// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: painting, buttons, menus and the wiring of events to the game.
#include "ui/MainWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <array>
#include <functional>

#include "frontend/BitmapFont.h"
#include "frontend/Layout.h"
#include "frontend/PictureNames.h"
#include "frontend/PlayShown.h"
#include "frontend/TickLog.h"
#include "ui/AboutBox.h"
#include "ui/Assets.h"
#include "ui/CabinetView.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBoxes.h"
#include "ui/PaceTimer.h"
#include "ui/QtGeometry.h"
#include "ui/TextButton.h"
#include "ui/UiStyle.h"
#include "ui/WindowDragger.h"
#include "ui/WindowShape.h"
#include "ui/sound/OpenAlDevice.h"

namespace ztx::ui {

MainWindow::MainWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), cabinet_(Pictures()) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(ApplicationTitle());
    setFixedSize(ToQSize(frontend::kWindowSize));
    // Below the buttons: later siblings lie over earlier ones.
    view_ = new CabinetView(cabinet_, this);
    view_->setObjectName(QStringLiteral("cabinet"));
    BuildButtons();
    BuildMenus();
    BuildTimers();
    ShapeWindow(*this, MainWindowShape());
    platform_ = std::make_unique<QtPlatform>(
        cabinet_, *this,
        frontend::DesktopParts{timers(), sound_, ApplicationTitle().toStdString(), [this] { Present(); }});
    platform_->onPlayShown = [this] {
        frontend::ShowPlaySurfaces(*game_, [this](const std::function<void()>& handler) { Run(handler); });
    };
    game_ = std::make_unique<Game>(*platform_);
    pointer_ = std::make_unique<frontend::WindowPointer>(cabinet_, *game_, static_cast<WindowHost&>(*this));
    view_->SetPointer(*pointer_);
    view_->onFirstFrame = [this] { AfterFirstFrame(); };
    // Start-up tells the real timers the game's start state.
    Run([this] { game_->StartUp(); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { sound_.SetActive(state == Qt::ApplicationActive); });
    move(CentredOnScreen(size()));
}

MainWindow::~MainWindow() = default;

frontend::Pacers& MainWindow::timers() const { return paceTimer_->Pacers(); }

AboutBox& MainWindow::aboutBox() {
    if (!about_) about_ = new AboutBox(this);
    return *about_;
}

void MainWindow::Run(const std::function<void()>& handler) {
    RunHandler(*game_, handler);
    Present();
    frontend::AnswerOnDesktop(
        platform_->Asked(), timers(), *game_,
        [this](const frontend::PathQuestion& question) {
            return AskFilePath(this, question.kind, question.request);
        },
        [this](const std::function<void()>& answer) { Run(answer); });
}

void MainWindow::Present() { view_->Present(); }

bool MainWindow::HandDragToSystem(MouseButton button) {
    const Qt::MouseButton which = button == MouseButton::Right    ? Qt::RightButton
                                  : button == MouseButton::Middle ? Qt::MiddleButton
                                                                  : Qt::LeftButton;
    QWindow* handle = windowHandle();
    return WindowDragger::AskWindowSystem(which) && handle && handle->startSystemMove();
}

void MainWindow::MoveWindowBy(frontend::Point offset) { move(pos() + ToQPoint(offset)); }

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
        frontend::BallHold hold(timers());
        chosen = menu->exec(button->mapToGlobal(QPoint(button->width(), 0)));
    }
    if (!chosen) return;
    const std::function<void(Game&)> handler =
        menus_.Choose(id, static_cast<int>(menu->actions().indexOf(chosen)));
    ShowChecks(id);
    if (handler) Run([this, &handler] { handler(*game_); });
}

void MainWindow::BuildTimers() {
    paceTimer_ = new PaceTimer(
        [this](TimerId timer) {
            frontend::LogTick(timer);
            Run([this, timer] { game_->OnTick(timer); });
        },
        this);
}

void MainWindow::AfterFirstFrame() {
    // The icon, and the sound output (opening it takes longer than drawing the
    // window), still before any input can start play.
    QTimer::singleShot(0, this, [this] {
        // A window icon is shown small; the installed icons carry the large sizes.
        // Pixel art: every fourth pixel, as the installed icons are scaled.
        const QImage icon = LoadPicture(ToQString(frontend::pictures::kIcon));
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
