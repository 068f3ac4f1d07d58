// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of the cell codes.
#include "CellKinds.h"

#include "board/CellCodes.h"

namespace ztx {

// Folds the many cell codes into a few kinds, so that counts can be kept per kind. KindOf turns a
// code into a kind, KindName gives that kind its printed word, and Special picks out the kinds
// worth counting in play. None of them keeps any state.
CellKind KindOf(int code) {
    if (code == ccEmpty) return CellKind::Empty;
    // Tested ahead of the switch, so a code that IsWallPiece accepts is a wall whatever the cases
    // below say.
    if (IsWallPiece(code)) return CellKind::Wall;
    switch (code) {
        case ccMirrorBack:
        case ccMirrorFwd: return CellKind::Deflector;
        case ccFixedMirrorBack:
        case ccFixedMirrorFwd: return CellKind::FixedDeflector;
        case ccGateDown:
        case ccGateUp:
        case ccGateLeft:
        case ccGateRight: return CellKind::Gate;
        case ccEnergyPill: return CellKind::Pill;
        case ccTeleport: return CellKind::Teleport;
        case ccRandomTurn: return CellKind::RandomTurn;
        case ccRotator: return CellKind::Rotator;
        case ccGrowth: return CellKind::Growth;
        case ccTrap: return CellKind::Trap;
        case ccCrumble: return CellKind::Crumble;
        case ccFaster: return CellKind::Faster;
        case ccSlower: return CellKind::Slower;
        case ccRedBlock: return CellKind::RedBlock;
        case ccRedArrow: return CellKind::RedArrow;
        // An unlisted code still gets a kind, so the result can always index a KindCounts.
        default: return CellKind::Other;
    }
}

const char* KindName(CellKind kind) {
    // With no default here, compilers that check enum switches can warn when a new kind has no
    // name.
    switch (kind) {
        case CellKind::Empty: return "empty";
        case CellKind::Wall: return "wall";
        case CellKind::Deflector: return "deflector";
        case CellKind::FixedDeflector: return "fixed-deflector";
        case CellKind::Gate: return "gate";
        case CellKind::Pill: return "pill";
        case CellKind::Teleport: return "teleport";
        case CellKind::RandomTurn: return "random-turn";
        case CellKind::Rotator: return "rotator";
        case CellKind::Growth: return "growth";
        case CellKind::Trap: return "trap";
        case CellKind::Crumble: return "crumble";
        case CellKind::Faster: return "faster";
        case CellKind::Slower: return "slower";
        case CellKind::RedBlock: return "red-block";
        case CellKind::RedArrow: return "red-arrow";
        case CellKind::Other: return "other";
    }
    // Reached only by a value outside the enumerators.
    return "other";
}

bool Special(CellKind kind) {
    // Works by exclusion, so a new kind counts as special unless it is named here, and Other does
    // too. A ccMirrorBack cell is a Deflector and gives false, while ccFixedMirrorBack is a
    // FixedDeflector and gives true.
    return kind != CellKind::Empty && kind != CellKind::Wall && kind != CellKind::Pill &&
           kind != CellKind::Deflector;
}

}  // namespace ztx
