// SPDX-License-Identifier: GPL-3.0-or-later
// The one door between the game's rules and the outside world: drawing,
// labels, timers, panels, boxes, dialogs, sound and chance.
#pragma once

#include <optional>
#include <string>

namespace ztx {

// The two paint surfaces the core draws on.
enum class Surface { Board, Palette };

// The four timers, in the order their ticks run when due at the same moment.
enum class TimerId { Ball, Clock, TitleReveal, Glint };
inline constexpr int kTimerCount = 4;

enum class LabelId { Score, Energy, Lives, Timer };

enum class PanelId { Play, Title };

// The two sound cues: the ball meets a deflector, the ball takes a pill.
enum class Cue { Deflect, Pill };

// The cue's name: its sound file's name without ".wav", and what the
// simulator reports.
constexpr const char* CueName(Cue cue) { return cue == Cue::Deflect ? "Default" : "Energy"; }

// How play ended, told to the player in a box: the last pill was taken, a
// trap took the ball, the clock ran out, or the last ball went.
enum class PlayOutcome { ScreenComplete, BallLost, OutOfTime, GameOver };

// The designer's two path questions: a screen to open, a name to save under.
enum class FileDialogKind { Open, Save };

// What a file dialog is to offer; the dialog answers a full path or nothing.
struct FileDialogRequest {
    std::string initialDir;  // the folder the dialog opens in
    std::string filter;      // "Description|*.EXT", or empty for every file
    std::string defaultExt;  // added to a typed name that has no extension
};

// Where the screens are kept. A screen of the sequence is the player's own
// when their folder holds that letter, the shipped one otherwise; the
// designer's dialogs open in the player's folder. The two are one folder
// unless the game is installed.
struct ScreenFolders {
    std::string shipped;
    std::string own;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Fills the rectangle with black; left and top included, right and bottom
    // excluded. Drawing is clipped to the surface.
    virtual void FillRect(Surface surface, int left, int top, int right, int bottom) = 0;
    // Draws tile `tile` with its top-left corner at (x, y), leaving its
    // transparent pixels alone. A number with no tile draws nothing.
    virtual void DrawTile(Surface surface, int x, int y, int tile) = 0;

    virtual void SetLabel(LabelId label, const std::string& text) = 0;

    // Called whenever a timer's enabled flag or interval changes. Enabling a
    // disabled timer starts its measure now.
    virtual void SwitchTimer(TimerId timer, bool enabled, int intervalMs) = 0;

    // Shows one panel and hides the other.
    virtual void ShowPanel(PanelId panel) = 0;
    // The title picture shows its top `rows` rows.
    virtual void SetTitleHeight(int rows) = 0;
    // Shows glint picture 1 to 4 over the tagline, or none for 0.
    virtual void ShowGlint(int glint) = 0;

    // The outcome's box (board/PlayerTexts.h), modal with an OK button; it
    // returns when closed.
    virtual void ShowOutcome(PlayOutcome outcome) = 0;
    // The standard error box for a failure that ended a handler.
    virtual void ShowError(const std::string& text) = 0;

    // Asks the player for a path and returns at once: the handler that asks
    // ends there. Once it has, the front end shows the dialog and hands the
    // answer to Game::AnswerFileDialog.
    virtual void AskPath(FileDialogKind kind, const FileDialogRequest& request) = 0;

    // Starts the cue and returns at once.
    virtual void PlaySound(Cue cue) = 0;

    // A uniform integer from 0 to n - 1 (n > 0), from the one generator.
    virtual int Random(int n) = 0;
    virtual void SeedRandomFromTime() = 0;

    // The process's working directory when the program started.
    virtual std::string CurrentDirectory() = 0;
    // Where the screens are kept, asked once at start-up: by default both are
    // the Levels folder under the working directory.
    virtual ScreenFolders LocateScreens() {
        const std::string levels = CurrentDirectory() + "/Levels";
        return {levels, levels};
    }
};

}  // namespace ztx
