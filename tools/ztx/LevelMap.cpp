// SPDX-License-Identifier: GPL-3.0-or-later
// Reading text maps into the grid.
#include "LevelMap.h"

#include <map>

#include "board/CellCodes.h"

namespace ztx {
namespace {

// Turns a text map into cells in two steps that share one legend. ReadMap collects the rows and
// checks their number, widths and characters; DrawMap then writes them into the game's grid.
// DrawMap checks nothing itself, so it must be given only rows that ReadMap returned without a
// problem.
const std::map<char, int>& Legend() {
    static const std::map<char, int> legend = {
        {'.', ccEmpty},
        {'#', ccWall},
        {'o', ccEnergyPill},
        {'T', ccTeleport},
        {'\\', ccFixedMirrorBack},
        {'/', ccFixedMirrorFwd},
        {'v', ccGateDown},
        {'^', ccGateUp},
        {'<', ccGateLeft},
        {'>', ccGateRight},
        {'?', ccRandomTurn},
        {'@', ccRotator},
        {'g', ccGrowth},
        {'x', ccTrap},
        {'%', ccCrumble},
        {'+', ccFaster},
        {'-', ccSlower},
        {'b', ccRedBlock},
        {'a', ccRedArrow},
        {'k', ccMirrorBack},
        {'f', ccMirrorFwd},
    };
    return legend;
}

std::string RowFault(const std::string& row, std::size_t r) {
    const std::string where = "row " + std::to_string(r);
    // Width is tested first, so a short row is reported by its length even if it also holds an
    // unknown character.
    if (row.size() != kFieldColumns) return where + " needs 30 cells, has " + std::to_string(row.size());
    for (char ch : row)
        if (!Legend().count(ch)) return where + ": unknown cell '" + std::string(1, ch) + "'";
    return {};
}

}  // namespace

std::vector<std::string> ReadMap(std::istream& in, std::string& problem) {
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) {
        // Lines ending in CR LF keep the CR after getline, which would make a row 31 cells wide.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Comment lines don't count as rows, so row numbers in messages start at 0 with the first
        // map row. A blank line is kept and counts as a row of 0 cells.
        if (!line.empty() && line[0] == ';') continue;
        rows.push_back(line);
    }
    problem.clear();
    if (rows.size() != kFieldRows) problem = "needs 18 rows, has " + std::to_string(rows.size());
    // Stops at the first fault; a wrong row count skips these checks altogether.
    for (std::size_t r = 0; r < rows.size() && problem.empty(); ++r) problem = RowFault(rows[r], r);
    // A faulty map gives no rows at all, never a partial one.
    if (!problem.empty()) rows.clear();
    return rows;
}

void DrawMap(Game& game, const std::vector<std::string>& rows) {
    game.Cells.ClearAll();
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldColumns; ++c) {
            // The row and column are not range-checked, and at() throws on a character the legend
            // lacks.
            const int code = Legend().at(rows[r][c]);
            if (code != ccEmpty) game.Cells.Write(c, r, code);
        }
    // Every wall is in place before any is joined, so each sees its final
    // neighbours.
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldColumns; ++c)
            if (rows[r][c] == '#') game.JoinWall(c, r);
}

}  // namespace ztx
