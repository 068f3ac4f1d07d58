// SPDX-License-Identifier: GPL-3.0-or-later
// A best-first search over placement sequences, each tried on a copy of the
// game: a sequence is scored by when its ball reaches a pill, or, before it
// does, by how near to one it is when the next placement acts.
#include "Planner.h"

#include <algorithm>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

#include "board/CellCodes.h"
#include "play/Directions.h"

namespace ztx::solve {
namespace {

// The ball after a completed cell.
struct Visit {
    int col;
    int row;
    char direction;
    std::int64_t time;
    int stepMs;  // the ball's step from here on: it starts into the next cell one step later
};

Visit VisitOf(Playthrough& play) {
    const Game& g = play.game();
    return {g.BallCol, g.BallRow, g.Direction, play.Now(), g.TimerInterval(TimerId::Ball)};
}

// Where one placement sequence leads when nothing more is placed.
struct Trace {
    std::vector<Visit> visits;  // visits[0]: where the sequence left the ball
    Grid start;                 // the grid when the sequence left the ball
    Outcome end = Outcome::Playing;
    bool pillTaken = false;  // the last visit took a pill or finished
};

// A placement sequence: its last placement and the sequence before it.
struct Node {
    int parent;
    PlannedPlacement placement;
    int depth;
    bool waiting;  // put beside the way, for a later turn
};

struct Candidate {
    double cost;
    int node;
    int untilCell;  // >= 0 for a sequence that has done its work
    bool operator>(const Candidate& other) const { return cost > other.cost; }
};

// A placement sequence costs a little of its own, so that of two equally
// quick ways the one with fewer presses wins.
constexpr double kPlacementCost = 0.5;  // in cells
constexpr double kRandomEventCost = 6;  // in cells: a gamble is worth less than a pill
constexpr int kLongestChanceWay = 60;   // in cells
// The distance still to go counts double: the search heads for a pill
// rather than trying every way near the ball first.
constexpr double kGreed = 2;
// A deflector put beside the way costs a little more, and only so many of
// them wait at once.
constexpr double kWaitingCost = 1;
constexpr int kMostWaitingDepth = 3;
// Cells followed after a pill to see that the ball can still be turned; at
// a slow pace, as many more as the pace needs.
constexpr int kPocketWatch = 16;
constexpr int kLongestPocketWatch = 160;
// The search past a pill for the next one.
constexpr PlanLimits kLookPastLimits{48, 40};

// A new ball starts in the top-left corner heading right. A / as the first
// thing to turn it on its way turns it into the top edge, and it runs back
// and forth in the corner too quickly for any press to let it out: a lost
// ball would cost the next one too. Pills, speed cells and gates it may pass
// leave it running right.
bool LetsNewBallRunOn(int code) {
    return code == ccEmpty || code == ccEnergyPill || code == ccGateRight || code == ccFaster ||
           code == ccSlower;
}

bool TrapsNewBall(const Grid& grid, int col, int row, int item) {
    if (item != ccMirrorFwd || row != 0) return false;
    for (int c = 0; c < col; ++c)
        if (!LetsNewBallRunOn(grid.Code(c, 0))) return false;
    return true;
}

class Search {
public:
    Search(const Playthrough& root, const PressWindow& window, const Pace& pace, const WayToPills& way,
           const PlanLimits& limits, bool lookingPast = false)
        : root_(root, Chance::Planning),
          window_(window),
          pace_(pace),
          limits_(limits),
          lookingPast_(lookingPast),
          way_(way),
          cellMs_(4.0 * root_.game().TimerInterval(TimerId::Ball)),
          startTime_(root_.Now()) {
        const Grid& grid = root_.game().Cells;
        for (int c = 0; c < kFieldColumns; ++c)
            for (int r = 0; r < kFieldRows; ++r)
                if (grid.Holds(c, r, ccTeleport)) teleports_.emplace_back(c, r);
    }

    Plan Run() {
        const Game& g = root_.game();
        if (way_.From(g.BallCol, g.BallRow, g.Direction) >= kUnreachable) return {};
        open_.push({0, -1, -1});
        for (int expanded = 0; !open_.empty() && expanded < limits_.maxExpansions;) {
            const Candidate best = open_.top();
            open_.pop();
            if (best.untilCell >= 0) return PlanOf(best.node, best.untilCell);
            Expand(best.node);
            ++expanded;
        }
        if (bestDone_) return PlanOf(bestDone_->node, bestDone_->untilCell);
        // No pill in reach of the search: get as near to one as it can, or
        // at least keep the ball.
        if (nearest_) return PlanOf(nearest_->node, nearest_->arrival);
        if (safe_) return PlanOf(safe_->node, safe_->arrival);
        return {};
    }

    // Whether some sequence takes a pill.
    bool FindsPill() {
        const Game& g = root_.game();
        if (way_.From(g.BallCol, g.BallRow, g.Direction) >= kUnreachable) return false;
        open_.push({0, -1, -1});
        for (int expanded = 0; !open_.empty() && expanded < limits_.maxExpansions; ++expanded) {
            const Candidate best = open_.top();
            open_.pop();
            if (best.untilCell >= 0) return true;
            Expand(best.node);
        }
        return bestDone_.has_value();
    }

private:
    std::vector<PlannedPlacement> Chain(int node) const {
        std::vector<PlannedPlacement> chain;
        for (int n = node; n >= 0; n = nodes_[n].parent) chain.push_back(nodes_[n].placement);
        return {chain.rbegin(), chain.rend()};
    }

    Plan PlanOf(int node, int untilCell) const { return {Chain(node), untilCell}; }

    // Plays the sequence on a fresh copy; false if a placement did not take.
    bool Replay(Playthrough& play, int node, int& cells) const {
        for (const PlannedPlacement& p : Chain(node)) {
            while (cells < p.atCell) {
                if (play.NextCell() != Outcome::Playing) return false;
                ++cells;
            }
            play.Place(p.col, p.row, p.item);
            const int expected = p.item == ccEraser ? ccEmpty : p.item;
            if (play.game().Cells.Code(p.col, p.row) != expected) return false;
        }
        return true;
    }

    // `notBefore`: when the sequence allows its next press.
    Trace Follow(Playthrough& play, std::int64_t notBefore) const {
        Trace trace;
        const Game& g = play.game();
        int pills = g.PillsTaken;
        trace.visits.push_back(VisitOf(play));
        trace.start = g.Cells;
        for (int i = 0; i < limits_.horizon; ++i) {
            trace.end = play.NextCell();
            if (trace.end == Outcome::Finished) trace.pillTaken = true;
            if (trace.end != Outcome::Playing && trace.end != Outcome::Finished) {
                if (trace.end == Outcome::RandomEvent) trace.visits.push_back(VisitOf(play));
                return trace;
            }
            trace.visits.push_back(VisitOf(play));
            if (trace.pillTaken || g.PillsTaken != pills) {
                trace.pillTaken = trace.end == Outcome::Finished || Survives(play, notBefore);
                if (trace.pillTaken) return trace;
                // A pill the ball cannot go on from alone is taken on the way:
                // a press before it may still turn the ball after it.
                pills = g.PillsTaken;
            }
        }
        return trace;
    }

    // A pill is no use if no other can be taken after it: the ball is lost
    // soon after, or caught bouncing in a pocket the pace cannot turn it out
    // of. A search past the pill tells; within that one, a quick look.
    bool Survives(Playthrough& play, std::int64_t notBefore) const {
        if (!lookingPast_) {
            const WayToPills way(play.game().Cells);
            return Search(play, {0, notBefore}, pace_, way, kLookPastLimits, true).FindsPill();
        }
        Playthrough after(play, Chance::Planning);
        std::vector<Visit> visits{VisitOf(after)};
        const std::int64_t watchUntil = std::max(notBefore, after.Now()) + pace_.leadMs;
        for (int i = 0; i < kLongestPocketWatch && (i < kPocketWatch || after.Now() <= watchUntil); ++i) {
            const Outcome o = after.NextCell();
            if (o == Outcome::BallLost || o == Outcome::GameOver) return false;
            if (o != Outcome::Playing) return true;
            visits.push_back(VisitOf(after));
            if (CanTurnAt(after.game().Cells, visits, notBefore)) return true;
        }
        return false;
    }

    // Whether some earlier visit leaves time for a press that turns the
    // ball on the last visit's cell.
    bool CanTurnAt(const Grid& grid, const std::vector<Visit>& visits, std::int64_t notBefore) const {
        const int j = static_cast<int>(visits.size()) - 1;
        const Visit& target = visits[j];
        const int code = grid.Code(target.col, target.row);
        if (code != ccEmpty && code != ccMirrorBack && code != ccMirrorFwd) return false;
        const std::int64_t entry = visits[j - 1].time + visits[j - 1].stepMs;
        for (int i = j - 1; i >= 0; --i) {
            const Visit& v = visits[i];
            if (v.col == target.col && v.row == target.row) return false;
            if (v.time < notBefore || entry - v.time < pace_.leadMs) continue;
            if (!WithinReachAhead(v, target.col, target.row)) return true;
        }
        return false;
    }

    static bool WithinReachAhead(const Visit& v, int col, int row) {
        const Step s = StepOf(v.direction);
        for (int m = 0; m < kNearestCellAhead; ++m)
            if (v.col + m * s.dc == col && v.row + m * s.dr == row) return true;
        return false;
    }

    double CellsToPill(int col, int row, char direction) const {
        return std::min(way_.From(col, row, direction), 1000);
    }

    void Offer(int node, double costCells, std::int64_t time, int untilCell) {
        const double cost = static_cast<double>(time - startTime_) / cellMs_ + costCells;
        const Candidate c{cost, node, untilCell};
        if (untilCell >= 0 && (!bestDone_ || c.cost < bestDone_->cost)) bestDone_ = c;
        open_.push(c);
    }

    // When a sequence ending in `node` may add its next press: the cells
    // after its trace's start, and the time.
    PressWindow Window(int node, const Trace& t) const {
        if (node < 0) return window_;
        return {kCellsBetweenPlacements, t.visits[0].time + pace_.gapMs};
    }

    // The earliest cell count from which a press on (col, row), which the
    // ball starts into at `entry`, is allowed: inside the window, at least
    // the lead before the entry, and never while the cell is within reach
    // ahead.
    std::optional<int> EarliestPress(const Trace& t, int first, const PressWindow& window, int j, int col,
                                     int row, std::int64_t entry) const {
        for (int i = std::max(window.coolDown, 0); i < j; ++i) {
            const Visit& v = t.visits[i];
            if (v.time < window.notBefore) continue;
            if (entry - v.time < pace_.leadMs) return std::nullopt;
            if (!WithinReachAhead(v, col, row)) return first + i;
        }
        return std::nullopt;
    }

    void Expand(int node) {
        Playthrough play(root_, Chance::Planning);
        int cells = 0;
        if (node >= 0 && !Replay(play, node, cells)) return;
        const std::int64_t notBefore = node >= 0 ? play.Now() + pace_.gapMs : window_.notBefore;
        const Trace t = Follow(play, notBefore);
        OfferEnd(node, t, cells);
        const bool waiting = node >= 0 && nodes_[node].waiting;
        if (t.end != Outcome::BallLost && t.end != Outcome::GameOver && !waiting) {
            NoteNearest(t, node, cells);
            if (!safe_) safe_ = Nearest{0, node, node >= 0 ? cells + 1 : 0};
        }
        OfferTurns(node, t, cells);
    }

    // A sequence has done its work when its ball takes a pill, or meets
    // chance, which may go either way: it is scored by what the cell's
    // chance is worth on average.
    void OfferEnd(int node, const Trace& t, int first) {
        const double presses = Depth(node) * kPlacementCost;
        const int last = static_cast<int>(t.visits.size()) - 1;
        if (t.pillTaken) Offer(node, presses, t.visits[last].time, first + last);
        if (t.end != Outcome::RandomEvent || !limits_.takeChances) return;
        const double ahead = ExpectedCellsToPill(t.visits[last]);
        Offer(node, presses + kRandomEventCost + kGreed * ahead, t.visits[last].time, first + last);
    }

    // A teleport sends the ball on to any teleport, a random turn any way;
    // a hopeless outcome counts as a long way, not as none.
    double ExpectedCellsToPill(const Visit& at) const {
        double sum = 0;
        int outcomes = 0;
        auto add = [&](int col, int row, char heading) {
            sum += std::min(way_.From(col, row, heading), kLongestChanceWay);
            ++outcomes;
        };
        if (root_.game().Cells.Holds(at.col, at.row, ccTeleport)) {
            for (const auto& [col, row] : teleports_) add(col, row, at.direction);
        } else {
            for (char heading : {'R', 'L', 'U', 'D'}) add(at.col, at.row, heading);
        }
        return outcomes ? sum / outcomes : kLongestChanceWay;
    }

    // Every placement on the way the sequence leaves the ball, and beside it.
    void OfferTurns(int node, const Trace& t, int first) {
        const PressWindow window = Window(node, t);
        const int last = static_cast<int>(t.visits.size()) - 1;
        const int usable = t.pillTaken || t.end == Outcome::RandomEvent ? last : last + 1;
        for (int j = 1; j < usable; ++j) {
            const Visit& v = t.visits[j];
            if (!InField(v.col, v.row)) continue;
            const Visit& before = t.visits[j - 1];
            // Under a pace, a cell the ball passed once already may still
            // take a deflector after that pass: how a ball bouncing in a
            // pocket is let out when the lead rules out every cell near it.
            // Without one, the first pass is always soon enough.
            const auto passes = PassesBefore(t, j, v.col, v.row);
            if (passes.count > (pace_.Held() ? 1 : 0)) continue;
            PressWindow afterPass = window;
            if (passes.count == 1) afterPass.coolDown = std::max(window.coolDown, passes.last + 1);
            OfferPlacements(node, t, first, afterPass, j, v.col, v.row, before.direction, 0,
                            before.time + before.stepMs);
            // A deflector beside the way waits for the ball to be turned
            // into it: two turns closer together than one press allows.
            if (passes.count > 0 || Depth(node) >= kMostWaitingDepth) continue;
            for (char turned : {TurnBackslash(before.direction), TurnSlash(before.direction)}) {
                const int col = v.col + StepOf(turned).dc;
                const int row = v.row + StepOf(turned).dr;
                if (InField(col, row) && !VisitedBefore(t, usable, col, row))
                    OfferPlacements(node, t, first, window, j, col, row, turned, kWaitingCost,
                                    v.time + v.stepMs);
            }
        }
    }

    int Depth(int node) const { return node >= 0 ? nodes_[node].depth : 0; }

    // Deflectors for cell (col, row), which the ball will start into at
    // `entry` heading `entering`, or at the soonest then if it waits beside
    // the way.
    void OfferPlacements(int node, const Trace& t, int first, const PressWindow& window, int j, int col,
                         int row, char entering, double extraCost, std::int64_t entry) {
        const int code = t.start.Code(col, row);
        if (code != ccEmpty && code != ccMirrorBack && code != ccMirrorFwd) return;
        const auto at = EarliestPress(t, first, window, j, col, row, entry);
        if (!at) return;
        const int depth = Depth(node) + 1;
        for (int item : {ccMirrorBack, ccMirrorFwd, ccEraser}) {
            if (item == code || (item == ccEraser && code == ccEmpty)) continue;
            if (TrapsNewBall(t.start, col, row, item)) continue;
            const char leaving = item == ccMirrorBack  ? TurnBackslash(entering)
                                 : item == ccMirrorFwd ? TurnSlash(entering)
                                                       : entering;
            const double ahead = CellsToPill(col, row, leaving);
            nodes_.push_back({node, {*at, col, row, item}, depth, extraCost > 0});
            Offer(static_cast<int>(nodes_.size()) - 1, depth * kPlacementCost + extraCost + kGreed * ahead,
                  t.visits[j].time, -1);
        }
    }

    // Where a safe way passes nearest to a pill, in case no way reaches one.
    void NoteNearest(const Trace& t, int node, int first) {
        const double now = CellsToPill(t.visits[0].col, t.visits[0].row, t.visits[0].direction);
        for (std::size_t j = 1; j < t.visits.size(); ++j) {
            const double ahead = CellsToPill(t.visits[j].col, t.visits[j].row, t.visits[j].direction);
            if (ahead < now && (!nearest_ || ahead < nearest_->ahead))
                nearest_ = Nearest{ahead, node, first + static_cast<int>(j)};
        }
    }

    struct Passes {
        int count = 0;
        int last = -1;  // visit index of the latest
    };

    static Passes PassesBefore(const Trace& t, int j, int col, int row) {
        Passes passes;
        for (int i = 0; i < j; ++i)
            if (t.visits[i].col == col && t.visits[i].row == row) passes = {passes.count + 1, i};
        return passes;
    }

    static bool VisitedBefore(const Trace& t, int j, int col, int row) {
        for (int i = 0; i < j && i < static_cast<int>(t.visits.size()); ++i)
            if (t.visits[i].col == col && t.visits[i].row == row) return true;
        return false;
    }

    Playthrough root_;
    PressWindow window_;
    Pace pace_;
    PlanLimits limits_;
    bool lookingPast_;  // a search past a pill, to see that the ball can go on
    const WayToPills& way_;
    double cellMs_;
    std::int64_t startTime_;
    std::vector<std::pair<int, int>> teleports_;
    std::vector<Node> nodes_;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open_;
    std::optional<Candidate> bestDone_;
    // The safe sequence that brings the ball nearest to a pill, by the map.
    struct Nearest {
        double ahead;
        int node;
        int arrival;
    };
    std::optional<Nearest> nearest_;
    std::optional<Nearest> safe_;  // the best sequence that keeps the ball over the horizon
};

bool SameCells(const Grid& a, const Grid& b) {
    for (int r = 0; r < Grid::kRows; ++r)
        for (int c = 0; c < Grid::kColumns; ++c)
            if (a.IsEmpty(c, r) != b.IsEmpty(c, r) || a.Code(c, r) != b.Code(c, r)) return false;
    return true;
}

}  // namespace

const WayToPills& WayCache::For(const Grid& grid) {
    if (!grid_ || !SameCells(*grid_, grid)) {
        grid_ = grid;
        way_.emplace(grid);
    }
    return *way_;
}

Plan PlanAhead(const Playthrough& now, const PressWindow& window, const Pace& pace, WayCache& ways,
               const PlanLimits& limits) {
    return Search(now, window, pace, ways.For(now.game().Cells), limits).Run();
}

}  // namespace ztx::solve
