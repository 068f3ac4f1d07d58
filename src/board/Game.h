// SPDX-License-Identifier: GPL-3.0-or-later
// The game: its state record, the cell grid and every handler. The handlers
// are spread over board/, play/ and editing/ by subsystem; everything outside
// is reached through the Platform.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "board/Difficulty.h"
#include "board/Grid.h"
#include "board/Platform.h"

namespace ztx {

enum class MouseButton { Left, Middle, Right };

class Game {
public:
    explicit Game(Platform& platform) : platform_(&platform) {}
    // A copy of another game's whole state that talks to another platform:
    // lets a planner try moves ahead without touching the game being played.
    Game(const Game& other, Platform& platform) : Game(other) { platform_ = &platform; }
    Game& operator=(const Game&) = delete;

    // ---- State record, in declaration order, with its start values ----
    int SelectedItem = 0;
    bool Painting = false;
    int BallCol = 0;
    int BallRow = 0;
    int TargetX = 0;
    int TargetY = 0;
    int BallX = 0;
    int BallY = 0;
    bool RightButton = false;
    char Direction = 0;  // 'R', 'L', 'U', 'D'; 0 before the first screen
    ScreenFolders Screens;
    bool DesignMode = false;
    int PillsTotal = 0;
    int PillsTaken = 0;
    int Lives = 0;
    char ScreenLetter = 0;  // 'A'..'Z', '1' for a test run
    float TimeLeft = 0.0f;
    int Score = 0;
    int TeleportCount = 0;

    // The title screen: rows of the title picture shown, and the glint
    // timer's step counter.
    int TitleHeight = 0;
    int GlintStep = 0;
    static constexpr int kTitleRows = 380;  // the whole title picture

    // The title screen's menus: where a new game starts and how fast it runs.
    char StartLetter = 'A';
    Difficulty ChosenDifficulty = Difficulty::Easy;
    int StartInterval() const;  // the ball's Interval when a screen begins
    float StartTime() const;    // the clock when a screen begins or a ball restarts

    Grid Cells;

    // ---- Timers (state held here; the platform is told of every change) ----
    bool TimerEnabled(TimerId timer) const { return timers_[Index(timer)].enabled; }
    int TimerInterval(TimerId timer) const { return timers_[Index(timer)].interval; }
    void SetTimerEnabled(TimerId timer, bool enabled);
    void SetTimerInterval(TimerId timer, int intervalMs);
    // Both play timers, the ball's first.
    void EnablePlayTimers();
    void DisablePlayTimers();

    // ---- Board model ----
    void StartUp();
    void LoadScreen(const std::string& path);
    void SaveScreen(const std::string& path);
    // The player's <letter>.ztx if they have one, else the shipped one.
    std::string ScreenPath(char letter) const;
    void JoinWall(int col, int row);
    static int WallPieceFor(int up, int right, int down, int left);
    void RejoinNeighbours(int col, int row);

    // ---- Board drawing ----
    void DrawBoard();
    void DrawCell(int col, int row, int code);

    // ---- Timer ticks ----
    // Runs the timer's tick handler: the one dispatch of window, simulator
    // and solver.
    void OnTick(TimerId timer);

    // ---- Play engine ----
    void OnBallTick();
    void ArmBall();
    int CellAhead() const;
    void EnterCell(int col, int row, bool arriving);
    void StartNewGame();
    void StartTestRun();
    void StopTestRun();
    void BeginScreen();
    void CountTeleports();
    void ScreenComplete();
    void GameOver();
    // A trap (BallLost) or the clock (OutOfTime) took the ball.
    void LoseBall(PlayOutcome how);
    // The ball starts again from the top-left corner heading right, with the
    // clock full.
    void RestartBall();
    void OnClockTick();
    // Each growth cell draws one in kGrowthOdds per tick.
    static constexpr int kGrowthOdds = 250;
    void GrowSpreaders();
    // The four play labels, in their formats.
    void ShowScore();
    void ShowEnergy();
    void ShowLives();
    void ShowTimer();
    // A uniform draw 0..n-1; a draw with n <= 0 gives 0 and asks nothing.
    int RandomChoice(int n);

    // ---- Title screen ----
    void OnTitleRevealTick();
    void OnGlintTick();
    void ChooseStartScreen(char letter);
    void ChooseDifficulty(Difficulty difficulty);

    // ---- Editing ----
    void DrawDesignerPalette();
    void DrawPlayPalette();
    void DrawPalette();
    void PressPalette(int x, int y);
    void PressBoard(MouseButton button, int x, int y);
    void DragOnBoard(int x, int y);
    void ReleaseBoard(int x, int y);
    void PlaceItem(int x, int y);
    void StartDesigner();
    // These two ask for a path and end; the answer does the rest.
    void OpenScreenInDesigner();
    void SaveDesignedScreen();
    // The player's answer to the path asked for last: a path, or none for a
    // cancel. An answer nothing asked for is ignored.
    void AnswerFileDialog(const std::optional<std::string>& path);
    void ClearBoard();

    Platform& platform() { return *platform_; }

private:
    Game(const Game&) = default;

    struct TimerState {
        bool enabled;
        int interval;
    };
    static constexpr int Index(TimerId timer) { return static_cast<int>(timer); }

    // Notes the question, then asks the platform.
    void AskPath(FileDialogKind kind);

    Platform* platform_;
    // The path question waiting for its answer.
    std::optional<FileDialogKind> asked_;
    // Component defaults: only the title reveal runs at start.
    std::array<TimerState, kTimerCount> timers_{{{false, 40}, {false, 160}, {true, 100}, {false, 1000}}};
};

// Runs one event handler; a Failure it raises ends it and is shown in the
// error box, and the program carries on.
template <class Handler>
void RunHandler(Game& game, Handler&& handler);

}  // namespace ztx

#include "board/Failure.h"

namespace ztx {

template <class Handler>
void RunHandler(Game& game, Handler&& handler) {
    try {
        handler();
    } catch (const Failure& failure) {
        game.platform().ShowError(failure.what());
    }
}

}  // namespace ztx
