// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and running `ztx sim` scripts.
#include "SimScript.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/PlayerTexts.h"

namespace ztx::sim {
namespace {

// Runs a script line by line against a Simulator. RunScript cuts a line into a command word and
// its arguments, looks the word up in a table and calls the function found there. Small factories
// build most table entries: they check the arguments first and then act on the game, mostly inside
// the simulator's Run. A false result or a SimAbort ends the script with status 2.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    // A blank text must stop here, as there would be no first character to cut from.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    // The carriage return is among the trimmed characters, so scripts with Windows line ends read
    // the same.
    return text.substr(first, last - first + 1);
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Accepts a word only if the whole of it is a number that fits Int: `12x` leaves a rest, and an
// overflowing value sets the error code. A leading plus sign is refused too.
template <class Int>
std::optional<Int> Number(const std::string& word) {
    Int value{};
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// One script line: the command word, the rest as typed, and its words.
struct Line {
    // Kept unsplit for `open` and `save`, whose paths may contain spaces.
    std::string rest;
    std::vector<std::string> args;
};

// A command returns false when its arguments do not fit it.
using Command = std::function<bool(Simulator&, const Line&, std::ostream&)>;

// `ball [N]` and `clock [N]`: N ticks now, default 1.
Command Ticks(TimerId timer) {
    return [timer](Simulator& sim, const Line& line, std::ostream&) {
        if (line.args.size() > 1) return false;
        const auto n =
            line.args.empty() ? std::optional<std::int64_t>(1) : Number<std::int64_t>(line.args[0]);
        // Zero is allowed and does nothing; a negative or unreadable count makes the line an error
        // before any tick runs.
        if (!n || *n < 0) return false;
        for (std::int64_t i = 0; i < *n; ++i) sim.Tick(timer);
        return true;
    };
}

// A command without arguments that runs one handler.
Command Click(void (Game::*handler)()) {
    // The member pointer is bound to the simulator's game at each call, so one table entry serves
    // any Simulator.
    return [handler](Simulator& sim, const Line& line, std::ostream&) {
        if (!line.args.empty()) return false;
        sim.Run([&] { (sim.game().*handler)(); });
        return true;
    };
}

// `open [PATH]` and `save [PATH]`: the path is typed into the dialog.
Command Dialog(void (Game::*handler)()) {
    return [handler](Simulator& sim, const Line& line, std::ostream&) {
        // The answer has to be set before the handler runs; without a path it is none, which
        // cancels the dialog.
        sim.platform().SetDialogAnswer(line.rest.empty() ? std::nullopt
                                                         : std::optional<std::string>(line.rest));
        sim.Run([&] { (sim.game().*handler)(); });
        // Cleared again so that an answer the handler didn't use can't reach a later dialog.
        sim.platform().SetDialogAnswer(std::nullopt);
        return true;
    };
}

// A command taking a board or palette pixel position.
Command AtPixel(std::function<void(Game&, int, int, const std::vector<std::string>&)> act,
                std::size_t extraArgs) {
    // `extraArgs` is how many words may follow x and y. With 1, `press 40 60 right` passes and a
    // fourth word is refused; with 0, two words are the exact count.
    return [act, extraArgs](Simulator& sim, const Line& line, std::ostream&) {
        if (line.args.size() < 2 || line.args.size() > 2 + extraArgs) return false;
        const auto x = Number<int>(line.args[0]);
        const auto y = Number<int>(line.args[1]);
        if (!x || !y) return false;
        // The words go along unparsed, so an action can read its extra arguments itself.
        sim.Run([&] { act(sim.game(), *x, *y, line.args); });
        return true;
    };
}

// A missing third word means the left button; an unknown one gives none, which makes the line an
// error.
std::optional<MouseButton> ButtonOf(const std::vector<std::string>& args) {
    if (args.size() < 3 || args[2] == "left") return MouseButton::Left;
    if (args[2] == "middle") return MouseButton::Middle;
    if (args[2] == "right") return MouseButton::Right;
    return std::nullopt;
}

bool Press(Simulator& sim, const Line& line, std::ostream& out) {
    const auto button = ButtonOf(line.args);
    if (!button) return false;
    // The button is settled first and copied into a command built for this one call; AtPixel then
    // checks the position.
    return AtPixel([b = *button](Game& g, int x, int y, const auto&) { g.PressBoard(b, x, y); }, 1)(sim, line,
                                                                                                    out);
}

bool StartScreen(Simulator& sim, const Line& line, std::ostream&) {
    // The count and length tests come first, so that reading the first character is valid.
    if (line.args.size() != 1 || line.args[0].size() != 1 ||
        kStartLetters.find(line.args[0][0]) == std::string_view::npos)
        return false;
    sim.Run([&] { sim.game().ChooseStartScreen(line.args[0][0]); });
    return true;
}

bool ChooseDifficulty(Simulator& sim, const Line& line, std::ostream&) {
    if (line.args.size() != 1) return false;
    const auto difficulty = DifficultyOfWord(line.args[0]);
    // An unknown word is refused before the game is touched.
    if (!difficulty) return false;
    sim.Run([&] { sim.game().ChooseDifficulty(*difficulty); });
    return true;
}

bool WaitCommand(Simulator& sim, const Line& line, std::ostream&) {
    if (line.args.size() != 1) return false;
    const auto ms = Number<std::int64_t>(line.args[0]);
    if (!ms || *ms < 0) return false;
    // Moves the simulator's virtual time on, unlike `ball` and `clock`, which give ticks directly.
    sim.Wait(*ms);
    return true;
}

// A command without arguments that prints a view.
Command View(std::function<void(Simulator&, std::ostream&)> print) {
    // Doesn't go through Run, since a view prints and calls no game handler.
    return [print](Simulator& sim, const Line& line, std::ostream& out) {
        if (!line.args.empty()) return false;
        print(sim, out);
        return true;
    };
}

const std::map<std::string, Command>& Commands() {
    // Built on the first call and kept for the whole program, so a lookup per script line costs no
    // rebuilding.
    static const std::map<std::string, Command> commands = {
        {"play", Click(&Game::StartNewGame)},
        {"startscreen", StartScreen},
        {"difficulty", ChooseDifficulty},
        {"designer", Click(&Game::StartDesigner)},
        {"open", Dialog(&Game::OpenScreenInDesigner)},
        {"save", Dialog(&Game::SaveDesignedScreen)},
        {"test", Click(&Game::StartTestRun)},
        {"stop", Click(&Game::StopTestRun)},
        {"clear", Click(&Game::ClearBoard)},
        {"palette", AtPixel([](Game& g, int x, int y, const auto&) { g.PressPalette(x, y); }, 0)},
        {"press", Press},
        {"drag", AtPixel([](Game& g, int x, int y, const auto&) { g.DragOnBoard(x, y); }, 0)},
        {"release", AtPixel([](Game& g, int x, int y, const auto&) { g.ReleaseBoard(x, y); }, 0)},
        {"ball", Ticks(TimerId::Ball)},
        {"clock", Ticks(TimerId::Clock)},
        {"wait", WaitCommand},
        {"state", View(PrintState)},
        {"grid", View([](Simulator& sim, std::ostream& out) { PrintGrid(sim.game(), out); })},
        {"labels", View([](Simulator& sim, std::ostream& out) { PrintLabels(sim.platform(), out); })},
    };
    return commands;
}

// A zero character would put an invisible byte in the output; a dash keeps the field readable.
char Shown(char c) { return c == 0 ? '-' : c; }

}  // namespace

void PrintState(Simulator& sim, std::ostream& out) {
    const Game& g = sim.game();
    // One line of key=value pairs; the time is rounded to a whole number, so 12.5 prints as 13.
    out << "state letter=" << Shown(g.ScreenLetter) << " lives=" << g.Lives << " score=" << g.Score
        << " pills=" << g.PillsTaken << '/' << g.PillsTotal << " time=" << std::lround(g.TimeLeft)
        << " dir=" << Shown(g.Direction) << " ball=" << g.BallCol << ',' << g.BallRow << " pos=" << g.BallX
        << ',' << g.BallY << " interval=" << g.TimerInterval(TimerId::Ball) << " selected=" << g.SelectedItem
        << " design=" << g.DesignMode << " moving=" << g.TimerEnabled(TimerId::Ball)
        << " clock=" << g.TimerEnabled(TimerId::Clock)
        << " panel=" << (sim.platform().Panel() == PanelId::Title ? "title" : "play") << '\n';
}

void PrintGrid(const Game& game, std::ostream& out) {
    // Covers the whole grid, margin included, so rows and columns here are grid positions.
    for (int r = 0; r < Grid::kRows; ++r) {
        for (int c = 0; c < Grid::kColumns; ++c) {
            if (c > 0) out << ' ';
            const std::string text = game.Cells.Text(c, r);
            // An empty cell becomes a dot, so that splitting a line at its spaces still gives one
            // word per column.
            out << (text.empty() ? "." : text);
        }
        out << '\n';
    }
}

void PrintLabels(const SimPlatform& platform, std::ostream& out) {
    out << "labels score=" << platform.Label(LabelId::Score) << " energy=" << platform.Label(LabelId::Energy)
        << " lives=" << platform.Label(LabelId::Lives) << " timer=" << platform.Label(LabelId::Timer) << '\n';
}

int RunScript(Simulator& sim, std::istream& script, std::ostream& out, std::ostream& err) {
    int number = 0;
    for (std::string raw; std::getline(script, raw);) {
        // Counted before blank lines are skipped, so messages give the line's true place in the
        // script.
        ++number;
        // A `#` starts a note wherever it stands, even inside a path; without one, the whole line
        // is kept.
        const std::string text = Trim(raw.substr(0, raw.find('#')));
        if (text.empty()) continue;
        // `press 40 60 right # x` gives the word `press`, the rest `40 60 right` and three
        // arguments. A lone word has no space, and the rest is then empty.
        const auto space = text.find_first_of(" \t");
        const std::string word = text.substr(0, space);
        Line line;
        line.rest = space == std::string::npos ? std::string() : Trim(text.substr(space));
        line.args = Words(line.rest);
        const auto command = Commands().find(word);
        bool ran = false;
        try {
            // The lookup is tested first, as an unknown word has no command to call. Both an
            // unknown word and arguments that don't fit leave `ran` false.
            ran = command != Commands().end() && command->second(sim, line, out);
        } catch (const SimAbort& abort) {
            // Output written so far is pushed out first, so that it comes before the error where
            // both streams share a terminal.
            out.flush();
            err << "ztx sim: line " << number << ": " << abort.what() << '\n';
            return 2;
        }
        if (!ran) {
            out.flush();
            err << "ztx sim: line " << number << " is not a command: " << text << '\n';
            return 2;
        }
    }
    return 0;
}

}  // namespace ztx::sim
