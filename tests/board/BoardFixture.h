// A game on the recording platform, with the cell size set as start-up sets it.
#pragma once

#include "board/Game.h"
#include "support/RecordingPlatform.h"

namespace ztx::testing {

struct BoardFixture {
    RecordingPlatform platform;
    Game game{platform};
    BoardFixture() {}
};

}  // namespace ztx::testing
