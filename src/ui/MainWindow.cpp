// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: painting, buttons, menus and the wiring of events to the game.
#include "ui/MainWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "board/PlayerTexts.h"
#include "editing/PaletteArea.h"
#include "frontend/BitmapFont.h"
#include "frontend/Layout.h"
#include "frontend/PictureNames.h"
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
    platform_ =
        std::make_unique<QtPlatform>(cabinet_, PlatformParts{*this, timers(), sound_, [this] { Present(); }});
    platform_->onPlayShown = [this] { ShowPlaySurfaces(); };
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

QPushButton* MainWindow::AddButton(const char* name, frontend::ButtonId id) {
    const frontend::ButtonPlace& place = frontend::Button(id);
    auto* button = new TextButton(ToQString(place.caption), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(ToQRect(place.rect));
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

void MainWindow::BuildButtons() {
    using frontend::ButtonId;
    QPushButton* play = AddButton("playButton", ButtonId::PlayGame);
    QPushButton* start = AddButton("startScreenButton", ButtonId::StartScreen);
    QPushButton* level = AddButton("difficultyButton", ButtonId::Difficulty);
    QPushButton* designer = AddButton("designerButton", ButtonId::Designer);
    QPushButton* about = AddButton("aboutButton", ButtonId::About);
    buttons_ = {play, start, level, designer, about};
    for (std::size_t i = 1; i < buttons_.size(); ++i) setTabOrder(buttons_[i - 1], buttons_[i]);
    play->setFocus();

    connect(play, &QPushButton::clicked, this, [this] { Run([this] { game_->StartNewGame(); }); });
    connect(start, &QPushButton::clicked, this, [this, start] { OpenMenu(startScreenMenu_, start); });
    connect(level, &QPushButton::clicked, this, [this, level] { OpenMenu(difficultyMenu_, level); });
    connect(designer, &QPushButton::clicked, this, [this, designer] { OpenMenu(designerMenu_, designer); });
    connect(about, &QPushButton::clicked, this, [this] { aboutBox().ShowModal(); });
}

QMenu* MainWindow::AddMenu(const char* name) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setFont(UiFont(11));
    return menu;
}

void MainWindow::AddItem(QMenu* menu, const QString& caption, std::function<void()> handler, bool checked) {
    QAction* item = menu->addAction(caption);
    if (checked) item->setChecked(true);
    itemHandlers_[item] = std::move(handler);
}

void MainWindow::BuildMenus() {
    startScreenMenu_ = AddMenu("startScreenMenu");
    for (const char letter : kStartLetters) {
        AddItem(startScreenMenu_, QString(QLatin1Char(letter)),
                [this, letter] { game_->ChooseStartScreen(letter); });
    }
    difficultyMenu_ = AddMenu("difficultyMenu");
    for (const DifficultyName& name : kDifficultyNames) {
        const Difficulty difficulty = name.difficulty;
        AddItem(difficultyMenu_,
                QString::fromLatin1(name.menuItem.data(), static_cast<qsizetype>(name.menuItem.size())),
                [this, difficulty] { game_->ChooseDifficulty(difficulty); });
    }
    // Each of these two menus keeps one check mark, on its first item at start.
    // The choice clears the others itself: an exclusive action group would
    // draw radio dots instead.
    for (QMenu* menu : {startScreenMenu_, difficultyMenu_}) {
        for (QAction* item : menu->actions()) item->setCheckable(true);
        menu->actions().first()->setChecked(true);
        connect(menu, &QMenu::triggered, menu, [menu](QAction* chosen) {
            for (QAction* item : menu->actions()) item->setChecked(item == chosen);
        });
    }

    designerMenu_ = AddMenu("designerMenu");
    AddItem(designerMenu_, QStringLiteral("&Start Designer"), [this] { game_->StartDesigner(); });
    designerMenu_->addSeparator();
    AddItem(designerMenu_, QStringLiteral("&Open Level"), [this] { game_->OpenScreenInDesigner(); });
    AddItem(designerMenu_, QStringLiteral("&Save Level"), [this] { game_->SaveDesignedScreen(); });
    designerMenu_->addSeparator();
    AddItem(designerMenu_, QStringLiteral("&Start Current Level"), [this] { game_->StartTestRun(); });
    AddItem(designerMenu_, QStringLiteral("&Stop Current Level"), [this] { game_->StopTestRun(); });
    designerMenu_->addSeparator();
    AddItem(designerMenu_, QStringLiteral("&Clear Screen"), [this] { game_->ClearBoard(); });
}

void MainWindow::OpenMenu(QMenu* menu, QPushButton* button) {
    QAction* chosen = nullptr;
    {
        frontend::BallHold hold(timers());
        chosen = menu->exec(button->mapToGlobal(QPoint(button->width(), 0)));
    }
    const auto handler = itemHandlers_.find(chosen);
    if (handler != itemHandlers_.end()) Run(handler->second);
}

void MainWindow::BuildTimers() {
    paceTimer_ = new PaceTimer(
        [this](TimerId timer) {
            frontend::LogTick(timer);
            Run([this, timer] { game_->OnTick(timer); });
        },
        this);
}

void MainWindow::ShowPlaySurfaces() {
    // What a freshly shown paint area gets: a black palette, then both drawn.
    WipePalette(*platform_);
    Run([this] { game_->DrawPalette(); });
    Run([this] { game_->DrawBoard(); });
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
