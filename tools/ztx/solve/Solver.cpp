// Playing a screen to its end: plan, carry the plan out press by press, and
// plan again whenever chance or a lost ball changes the game.
#include "Solver.h"

#include <algorithm>
#include <sstream>

#include "Planner.h"
#include "Playthrough.h"
#include "board/CellCodes.h"

namespace ztx::solve {
namespace {

// With no way to a pill in sight, the ball runs this far before the next look.
constexpr int kIdleCells = 3;

const char* DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "easy";
        case Difficulty::Moderate: return "moderate";
        case Difficulty::Hard: return "hard";
    }
    return "easy";
}

bool Placeable(const Game& game, const PlannedPlacement& p) {
    const int code = game.Cells.Code(p.col, p.row);
    if (code != ccEmpty && code != ccMirrorBack && code != ccMirrorFwd) return false;
    return p.item == ccEraser ? code != ccEmpty : code != p.item;
}

// The play written down as `ztx sim` commands, with virtual time as waits.
class ScriptWriter {
public:
    explicit ScriptWriter(bool enabled) : enabled_(enabled) {}

    void Start(const SolveSetup& setup) {
        if (!enabled_) return;
        out_ << "startscreen " << setup.letter << "\ndifficulty " << DifficultyName(setup.difficulty) << "\nplay\n";
    }
    void Place(std::int64_t now, const PlannedPlacement& p) {
        if (!enabled_) return;
        WaitUntil(now);
        const int x = Playthrough::CellCentre(p.col);
        const int y = Playthrough::CellCentre(p.row);
        out_ << "palette " << Playthrough::PaletteX(p.item) << ' ' << Playthrough::kPaletteY << '\n'
             << "press " << x << ' ' << y << "\nrelease " << x << ' ' << y << '\n';
    }
    std::string Finish(std::int64_t now) {
        if (!enabled_) return {};
        WaitUntil(now);
        out_ << "state\n";
        return out_.str();
    }

private:
    void WaitUntil(std::int64_t now) {
        if (now > written_) out_ << "wait " << now - written_ << '\n';
        written_ = now;
    }

    bool enabled_;
    std::ostringstream out_;
    std::int64_t written_ = 0;
};

class SeedPlayer {
public:
    SeedPlayer(const SolveSetup& setup, std::uint32_t seed)
        : play_(setup.home, Chance::Real), script_(setup.writeScript) {
        play_.platform().SetSeed(seed);
        script_.Start(setup);
        play_.Start(setup.letter, setup.difficulty);
    }

    SeedResult Play() {
        while (!over_) FollowPlan(PlanAhead(play_, CoolDown(), ways_));
        result_.clockTicks = play_.ClockTicks();
        result_.clockStart = static_cast<int>(play_.game().StartTime());
        result_.script = script_.Finish(play_.Now());
        return result_;
    }

private:
    // Cells the ball must still travel before the next press is allowed.
    int CoolDown() const { return std::max(0, lastPlacement_ + kCellsBetweenPlacements - cells_); }

    // Carries out a plan until it has done its work or something calls for
    // a new one.
    void FollowPlan(const Plan& plan) {
        const int base = cells_;
        const int until = plan.untilCell > 0 ? plan.untilCell : kIdleCells;
        std::size_t next = 0;
        for (;;) {
            for (; next < plan.placements.size() && plan.placements[next].atCell == cells_ - base; ++next) {
                const PlannedPlacement& p = plan.placements[next];
                if (!Placeable(play_.game(), p)) return;
                script_.Place(play_.Now(), p);
                play_.Place(p.col, p.row, p.item);
                ++result_.placements;
                lastPlacement_ = cells_;
            }
            if (cells_ - base >= until && next == plan.placements.size()) return;
            if (!Step()) return;
            if (play_.platform().grew && !StillPlaceable(plan, next)) return;
        }
    }

    bool StillPlaceable(const Plan& plan, std::size_t next) const {
        for (std::size_t i = next; i < plan.placements.size(); ++i)
            if (!Placeable(play_.game(), plan.placements[i])) return false;
        return true;
    }

    // One cell on; false when play is over or chance or a lost ball calls
    // for a new plan.
    bool Step() {
        SolvePlatform& platform = play_.platform();
        platform.ResetEvents();
        const Outcome outcome = play_.NextCell();
        ++cells_;
        result_.ballsLost += platform.ballsLost;
        result_.drewRandom = result_.drewRandom || platform.drew;
        if (outcome != Outcome::Playing) {
            result_.finished = outcome == Outcome::Finished;
            over_ = true;
            return false;
        }
        return !platform.randomEvent && platform.ballsLost == 0;
    }

    Playthrough play_;
    ScriptWriter script_;
    WayCache ways_;
    SeedResult result_;
    int cells_ = 0;
    int lastPlacement_ = -kCellsBetweenPlacements;
    bool over_ = false;
};

}  // namespace

SeedResult SolveSeed(const SolveSetup& setup, std::uint32_t seed) { return SeedPlayer(setup, seed).Play(); }

}  // namespace ztx::solve
