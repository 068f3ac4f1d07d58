// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a screen to its end: plan, carry the plan out press by press, and
// plan again whenever chance or a lost ball changes the game.
#include "Solver.h"

#include <algorithm>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "PaceLadder.h"
#include "Planner.h"
#include "Playthrough.h"
#include "board/CellCodes.h"
#include "board/PlayerTexts.h"
#include "play/Directions.h"

namespace ztx::solve {
namespace {

// With no way to a pill in sight, the ball runs this far before the next look.
constexpr int kIdleCells = 3;
// Chance met this often without a pill taken is not worth another try: the
// next plans seek a pill past it.
constexpr int kMostChancesInARow = 4;
constexpr int kFruitlessPlansPerHalving = 8;
// A held pace needs longer ways ahead, and more of them tried.
constexpr int kPacedHorizon = 96;
constexpr int kPacedExpansions = 600;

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
        out_ << "startscreen " << setup.letter << "\ndifficulty " << DifficultyWord(setup.difficulty)
             << "\nplay\n";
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

PlanLimits LimitsFor(const Pace& pace) {
    if (!pace.Held()) return {};
    return {kPacedHorizon, kPacedExpansions};
}

class SeedPlayer {
public:
    SeedPlayer(const SolveSetup& setup, std::uint32_t seed, const Pace& planning, PlayUntil until)
        : play_(setup.home, Chance::Real),
          script_(setup.writeScript),
          until_(until),
          pace_(planning),
          leadMs_(setup.pace.leadMs),
          limits_(LimitsFor(planning)) {
        play_.platform().SetSeed(seed);
        script_.Start(setup);
        play_.Start(setup.letter, setup.difficulty);
        result_.pills = play_.game().PillsTotal;
    }

    SeedResult Play() {
        while (!over_) {
            PlanLimits limits = limits_;
            limits.takeChances = chancesSincePill_ < kMostChancesInARow;
            // Caught where no plan brings a pill, the ball mostly stays so:
            // the looks grow shorter, down to an eighth.
            limits.maxExpansions >>= std::min(fruitlessPlans_ / kFruitlessPlansPerHalving, 3);
            const int pills = play_.game().PillsTaken;
            Plan plan = PlanAhead(play_, Window(), pace_, ways_, limits);
            // Where only chance leads on, a gamble is better than none.
            if (plan.untilCell == 0 && !limits.takeChances) {
                limits.takeChances = true;
                plan = PlanAhead(play_, Window(), pace_, ways_, limits);
            }
            FollowPlan(plan);
            fruitlessPlans_ = play_.game().PillsTaken != pills ? 0 : fruitlessPlans_ + 1;
        }
        result_.clockTicks = play_.ClockTicks();
        result_.clockStart = static_cast<int>(play_.game().StartTime());
        result_.script = script_.Finish(play_.Now());
        return result_;
    }

private:
    // When the next press is allowed: after the ball has travelled a few
    // cells and the pace's gap has passed.
    PressWindow Window() const {
        return {std::max(0, lastPlacement_ + kCellsBetweenPlacements - cells_), lastPressMs_ + pace_.gapMs};
    }

    // Carries out a plan until it has done its work or something calls for
    // a new one.
    void FollowPlan(const Plan& plan) {
        const int base = cells_;
        const int until = plan.untilCell > 0 ? plan.untilCell : kIdleCells;
        std::size_t next = 0;
        for (;;) {
            for (; next < plan.placements.size() && plan.placements[next].atCell == cells_ - base; ++next) {
                const PlannedPlacement& p = plan.placements[next];
                if (!Placeable(play_.game(), p) || play_.Now() < Window().notBefore) return;
                script_.Place(play_.Now(), p);
                play_.Place(p.col, p.row, p.item);
                ++result_.placements;
                if (p.item == ccEraser) ++result_.erasures;
                lastPlacement_ = cells_;
                lastPressMs_ = play_.Now();
                pressed_[{p.col, p.row}] = lastPressMs_;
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
        const Game& g = play_.game();
        const std::pair<int, int> next{g.BallCol + StepOf(g.Direction).dc,
                                       g.BallRow + StepOf(g.Direction).dr};
        const int stepMs = g.TimerInterval(TimerId::Ball);
        const std::int64_t entry = play_.Now() + stepMs;
        Meet(next);
        TimeStep(stepMs);
        const int pills = g.PillsTaken;
        const Outcome outcome = play_.NextCell();
        ++cells_;
        if (g.PillsTaken != pills) chancesSincePill_ = 0;
        if (platform.randomEvent) ++chancesSincePill_;
        if (platform.ballsLost == 0) CheckLead(next, entry);
        result_.ballsLost += platform.ballsLost;
        if (platform.ballsLost > 0 && until_ == PlayUntil::FirstLoss) {
            over_ = true;
            return false;
        }
        // A new ball starts afresh: what went wrong with the last one says
        // nothing of where this one can go.
        if (platform.ballsLost > 0) chancesSincePill_ = fruitlessPlans_ = 0;
        result_.drewRandom = result_.drewRandom || platform.drew;
        if (outcome != Outcome::Playing) {
            result_.finished = outcome == Outcome::Finished;
            over_ = true;
            return false;
        }
        return !platform.randomEvent && platform.ballsLost == 0;
    }

    // The cell the ball is about to enter, by what it holds before the ball
    // changes it; a trap is met by passing next to it.
    void Meet(const std::pair<int, int>& cell) {
        const Grid& grid = play_.game().Cells;
        const auto [col, row] = cell;
        if (!InField(col, row)) return;
        ++At(result_.meetings, KindOf(grid.Code(col, row)));
        for (const ztx::Step s : {StepOf('R'), StepOf('L'), StepOf('U'), StepOf('D')}) {
            if (grid.Code(col + s.dc, row + s.dr) != ccTrap) continue;
            ++At(result_.meetings, CellKind::Trap);
            return;
        }
    }

    void TimeStep(int stepMs) {
        if (result_.ballMs == 0 || stepMs < result_.fastestStepMs) result_.fastestStepMs = stepMs;
        result_.ballMs += stepMs;
        if (stepMs > play_.game().StartInterval()) result_.slowMs += stepMs;
    }

    // A press counts against the lead when the ball first starts into its
    // cell afterwards.
    void CheckLead(const std::pair<int, int>& cell, std::int64_t entry) {
        const auto press = pressed_.find(cell);
        if (press == pressed_.end()) return;
        if (entry - press->second < leadMs_) ++result_.latePresses;
        pressed_.erase(press);
    }

    Playthrough play_;
    ScriptWriter script_;
    PlayUntil until_;
    Pace pace_;   // the search's
    int leadMs_;  // the player's, against which presses are late
    PlanLimits limits_;
    WayCache ways_;
    SeedResult result_;
    int cells_ = 0;
    int lastPlacement_ = -kCellsBetweenPlacements;
    std::int64_t lastPressMs_ = std::numeric_limits<std::int32_t>::min();
    std::map<std::pair<int, int>, std::int64_t> pressed_;  // presses whose cell the ball has not yet entered
    bool over_ = false;
    int chancesSincePill_ = 0;
    int fruitlessPlans_ = 0;  // plans in a row that took no pill
};

}  // namespace

SeedResult PlaySeed(const SolveSetup& setup, std::uint32_t seed, const Pace& planning, PlayUntil until) {
    return SeedPlayer(setup, seed, planning, until).Play();
}

SeedResult SolveSeed(const SolveSetup& setup, std::uint32_t seed) {
    const std::vector<Pace> paces = PlanningPaces(setup.pace);
    if (paces.empty()) throw std::out_of_range("a pace slower than the ladder's slowest");
    // Past the first game, only a clean finish is of use.
    SeedResult first = PlaySeed(setup, seed, paces.front());
    bool drew = first.drewRandom;
    for (std::size_t k = 1; k < paces.size() && !Clean(first); ++k) {
        SeedResult r = PlaySeed(setup, seed, paces[k], PlayUntil::FirstLoss);
        drew = drew || r.drewRandom;
        if (Clean(r)) first = std::move(r);
    }
    first.drewRandom = drew;
    return first;
}

std::vector<SeedResult> SolveSeeds(const SolveSetup& setup, std::uint32_t first, std::uint32_t count) {
    std::vector<SeedResult> games;
    for (std::uint32_t k = 0; k < count; ++k) {
        if (!games.empty() && !games.back().drewRandom) {
            games.push_back(games.back());
            continue;
        }
        games.push_back(SolveSeed(setup, first + k));
    }
    return games;
}

bool Clean(const SeedResult& r) { return r.finished && r.ballsLost == 0; }

SeedSummary Summarize(const std::vector<SeedResult>& games) {
    SeedSummary sum;
    if (games.empty()) return sum;
    std::vector<int> ticks;
    for (const SeedResult& r : games) {
        ++sum.seeds;
        sum.finished += r.finished ? 1 : 0;
        sum.clean += Clean(r) ? 1 : 0;
        ticks.push_back(r.clockTicks);
        sum.meanPlacements += r.placements;
        sum.mostPlacements = std::max(sum.mostPlacements, r.placements);
        if (Clean(r) && (sum.fewestCleanPlacements == 0 || r.placements < sum.fewestCleanPlacements))
            sum.fewestCleanPlacements = r.placements;
        sum.meanErasures += r.erasures;
        sum.ballsLost += r.ballsLost;
        sum.latePresses += r.latePresses;
        if (sum.seeds == 1 || r.fastestStepMs < sum.fastestStepMs) sum.fastestStepMs = r.fastestStepMs;
        if (r.ballMs > 0) sum.mostSlowShare = std::max(sum.mostSlowShare, double(r.slowMs) / r.ballMs);
    }
    std::sort(ticks.begin(), ticks.end());
    sum.medianTicks = ticks[ticks.size() / 2];
    sum.mostTicks = ticks.back();
    sum.clockStart = games.front().clockStart;
    sum.pills = games.front().pills;
    sum.meanPlacements /= sum.seeds;
    sum.meanErasures /= sum.seeds;
    return sum;
}

}  // namespace ztx::solve
