// Games, screens and test runs: starting, finishing, losing.
#include <string>

#include "board/CellCodes.h"
#include "board/Game.h"

namespace ztx {
namespace {

const std::string kCompleteCaption = "Marvolo";
const std::string kCompleteText = "All Energy Pills Collected\rScreen Complete";
const std::string kAllLost = "You have lost all your balls!";

constexpr int kTitleShownWhole = 380;

// The letter after a finished screen: a test run goes on with A, Z wraps.
char NextScreenLetter(char letter) {
    if (letter == '1' || letter == 'Z') return 'A';
    if (letter >= 'A' && letter < 'Z') return static_cast<char>(letter + 1);
    return letter;
}

// Cells of the field and of the nearer margin column and row holding `code`.
int CountCells(const Grid& grid, int code) {
    int count = 0;
    for (int c = 0; c <= kFieldColumns; ++c)
        for (int r = 0; r <= kFieldRows; ++r)
            if (grid.Holds(c, r, code)) ++count;
    return count;
}

}  // namespace

void Game::StartNewGame() {
    SetTimerEnabled(TimerId::Glint, false);
    SetTimerEnabled(TimerId::TitleReveal, false);
    platform_->ShowPanel(PanelId::Play);
    Lives = 3;
    DesignMode = false;
    Score = 0;
    ShowScore();
    platform_->FillRect(Surface::Palette, 0, 0, 400, 400);
    DrawPlayPalette();
    ScreenLetter = StartLetter;
    ShowLives();
    LoadScreen(ScreenPath(ScreenLetter));
    BeginScreen();
}

void Game::StartTestRun() {
    Lives = 3;
    ScreenLetter = '1';
    ShowLives();
    BeginScreen();
}

void Game::StopTestRun() {
    DisablePlayTimers();
    DrawBoard();
}

void Game::BeginScreen() {
    TimeLeft = StartTime();
    PillsTotal = 0;
    PillsTaken = 0;
    BallCol = 0;
    BallRow = 0;
    Direction = 'R';
    SelectedItem = -1;
    SetTimerInterval(TimerId::Ball, StartInterval());
    PillsTotal = CountCells(Cells, ccEnergyPill);
    ShowEnergy();
    CountTeleports();
    ArmBall();
}

void Game::CountTeleports() { TeleportCount = CountCells(Cells, ccTeleport); }

void Game::ScreenComplete() {
    ScreenLetter = NextScreenLetter(ScreenLetter);
    ShowLives();
    DisablePlayTimers();
    platform_->ShowMessage(kCompleteCaption, kCompleteText);
    LoadScreen(ScreenPath(ScreenLetter));
    BeginScreen();
}

void Game::GameOver() {
    platform_->ShowMessage(kAllLost);
    DisablePlayTimers();
    SetTimerEnabled(TimerId::Glint, true);
    platform_->ShowPanel(PanelId::Title);
    TitleHeight = kTitleShownWhole;
    platform_->SetTitleHeight(TitleHeight);
}

}  // namespace ztx
