// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer rules every front end shares: the glyphs' looks while the
// pointer hovers, presses, leaves one and comes back, what a release does,
// dragging the window by its wood, and the board, the palette and the title
// picture getting their presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CellCodes.h"
#include "frontend/BuiltInAssets.h"
#include "frontend/Layout.h"
#include "frontend/WindowPointer.h"
#include "support/GameFixture.h"

namespace ztx::frontend {
namespace {

constexpr Point kOnClose{530, 5};
constexpr Point kOnMinimize{512, 5};
constexpr Point kOnWood{400, 472};

// Where a window point lies for a cell of the board or a slot of the palette.
Point OnCell(int col, int row) {
    return {kPlayPanel.left + kBoard.left + col * 16 + 8, kPlayPanel.top + kBoard.top + row * 16 + 8};
}
Point OnSlot(int slot) {
    return {kPlayPanel.left + kPalette.left + slot * 32 + 8, kPlayPanel.top + kPalette.top + 8};
}

// One pointer event.
struct Step {
    enum Kind { Press, Move, Release, Leave, Lost } kind;
    Point at{};
    MouseButton button = MouseButton::Left;
};

// A window on the shared rules, recording what they ask of it.
struct Window : WindowHost {
    explicit Window(Game& game) : game(game) {
        cabinet.SetTitleHeight(380);  // the whole title picture
        cabinet.TakeRepainted();
    }

    // As the desktops do: a handler's drawing is presented when it is done.
    void Run(const std::function<void()>& handler) override {
        RunHandler(game, handler);
        Present();
    }
    void Present() override {
        cabinet.TakeRepainted();
        ++presents;
    }
    void CapturePointer() override { captures.push_back("capture"); }
    void ReleasePointer() override { captures.push_back("release"); }
    bool HandDragToSystem(MouseButton) override { return systemTakesDrags; }
    void MoveWindowBy(Point by) override {
        asked.push_back("move " + std::to_string(by.x) + " " + std::to_string(by.y));
    }
    void Minimize() override { asked.push_back("minimize"); }
    void Close() override { asked.push_back("close"); }

    void Do(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            presents = 0;
            switch (step.kind) {
                case Step::Press: pointer.Press(step.at, step.button); break;
                case Step::Move: pointer.Move(step.at); break;
                case Step::Release: pointer.Release(step.at, step.button); break;
                case Step::Leave: pointer.Leave(); break;
                case Step::Lost: pointer.CaptureLost(); break;
            }
            presentsPerStep.push_back(presents);
            unshown += cabinet.TakeRepainted().size();
        }
    }

    // The look on the screen, read from the corner of the glyph's frame.
    GlyphLook LookOf(const Rect& glyph) const {
        const Argb corner = cabinet.Frame().Pixel(glyph.left, glyph.top);
        if (corner == Opaque(255, 255, 255)) return GlyphLook::Raised;
        if (corner == Opaque(128, 128, 128)) return GlyphLook::Sunken;
        return GlyphLook::Flat;
    }

    Game& game;
    PictureBook pictures{BuiltInAsset};
    Cabinet cabinet{pictures};
    WindowPointer pointer{cabinet, game, *this};
    std::vector<std::string> asked;
    std::vector<std::string> captures;
    bool systemTakesDrags = false;
    int presents = 0;
    std::vector<int> presentsPerStep;
    std::size_t unshown = 0;  // repainted parts an event left off the screen
};

struct WindowPointerTest : ::testing::Test, testing::GameFixture {};

TEST_F(WindowPointerTest, GlyphsLookAndActAsTheWindowsOwn) {
    using enum GlyphLook;
    constexpr MouseButton kRight = MouseButton::Right;
    const struct Case {
        const char* name;
        std::vector<Step> steps;
        GlyphLook close, minimize;
        std::vector<std::string> asked;
    } cases[] = {
        {"hover lights a glyph", {{Step::Move, kOnClose}}, Raised, Flat, {}},
        {"the pointer leaving puts it out", {{Step::Move, kOnMinimize}, {Step::Leave}}, Flat, Flat, {}},
        {"a press sinks it", {{Step::Move, kOnClose}, {Step::Press, kOnClose}}, Sunken, Flat, {}},
        {"dragged off while held it is flat",
         {{Step::Press, kOnClose}, {Step::Move, kOnWood}},
         Flat,
         Flat,
         {}},
        {"and back on, sunken again",
         {{Step::Press, kOnMinimize}, {Step::Move, kOnWood}, {Step::Move, kOnMinimize}},
         Flat,
         Sunken,
         {}},
        {"while one is held the other does not light",
         {{Step::Press, kOnClose}, {Step::Move, kOnMinimize}},
         Flat,
         Flat,
         {}},
        {"released on it, it closes and stays lit",
         {{Step::Press, kOnClose}, {Step::Release, kOnClose}},
         Raised,
         Flat,
         {"close"}},
        {"released on the other, nothing",
         {{Step::Press, kOnClose}, {Step::Move, kOnMinimize}, {Step::Release, kOnMinimize}},
         Flat,
         Raised,
         {}},
        {"off and back, then released: minimized",
         {{Step::Press, kOnMinimize},
          {Step::Move, kOnWood},
          {Step::Move, kOnMinimize},
          {Step::Release, kOnMinimize}},
         Flat,
         Raised,
         {"minimize"}},
        {"the right button only hovers",
         {{Step::Move, kOnClose}, {Step::Press, kOnClose, kRight}, {Step::Release, kOnClose, kRight}},
         Raised,
         Flat,
         {}},
        {"a held glyph lost to a box comes up and does nothing",
         {{Step::Press, kOnClose}, {Step::Lost}, {Step::Release, kOnClose}},
         Raised,
         Flat,
         {}},
        {"no glyph lights while the window is dragged",
         {{Step::Press, kOnWood}, {Step::Move, kOnClose}},
         Flat,
         Flat,
         {"move 130 -467"}},
    };
    for (const Case& c : cases) {
        Window window(game);
        window.Do(c.steps);
        EXPECT_EQ(window.LookOf(kCloseButton), c.close) << c.name;
        EXPECT_EQ(window.LookOf(kMinimizeButton), c.minimize) << c.name;
        EXPECT_EQ(window.asked, c.asked) << c.name;
    }
}

// The window follows the pointer so that the pressed point of the wood
// stays under it, with any button, until the release; a window system that
// takes the drag over gets it alone, and a press off the wood drags nothing.
TEST_F(WindowPointerTest, TheWoodDragsTheWindow) {
    const Point elsewhere{kOnWood.x + 20, kOnWood.y - 10};
    const struct Case {
        const char* name;
        std::vector<Step> steps;
        bool systemTakesDrags;
        std::vector<std::string> asked;
    } cases[] = {
        {"pressed point back under the pointer moves nothing",
         {{Step::Press, kOnWood},
          {Step::Move, elsewhere},
          {Step::Move, kOnWood},
          {Step::Release, kOnWood},
          {Step::Move, elsewhere}},
         false,
         {"move 20 -10"}},
        {"the right button drags too",
         {{Step::Press, kOnWood, MouseButton::Right}, {Step::Move, elsewhere}},
         false,
         {"move 20 -10"}},
        {"the window system's own drag", {{Step::Press, kOnWood}, {Step::Move, elsewhere}}, true, {}},
        {"the signature is not wood", {{Step::Press, {30, 474}}, {Step::Move, elsewhere}}, false, {}},
        {"a box takes the pointer",
         {{Step::Press, kOnWood}, {Step::Lost}, {Step::Move, elsewhere}},
         false,
         {}},
    };
    for (const Case& c : cases) {
        Window window(game);
        window.systemTakesDrags = c.systemTakesDrags;
        window.Do(c.steps);
        EXPECT_EQ(window.asked, c.asked) << c.name;
    }
}

// In the designer: a press on the palette chooses in its own pixels, and a
// stroke on the board paints from the press, even past the board's edge,
// to the release. The board keeps the pointer until its last button is up.
TEST_F(WindowPointerTest, TheBoardAndPaletteGetTheirPresses) {
    game.StartDesigner();
    Window window(game);
    window.cabinet.ShowPanel(PanelId::Play);
    window.Do({{Step::Press, OnSlot(3)}, {Step::Release, OnSlot(3)}});
    EXPECT_EQ(game.SelectedItem, ccWall + 3);
    EXPECT_TRUE(window.captures.empty()) << "the palette takes no drag";
    window.Do({{Step::Press, OnCell(3, 4)},
               {Step::Move, OnCell(4, 4)},
               {Step::Move, kOnWood},
               {Step::Press, OnCell(4, 4), MouseButton::Middle},
               {Step::Release, OnCell(4, 4), MouseButton::Middle}});
    EXPECT_EQ(window.captures, (std::vector<std::string>{"capture"}));
    window.Do({{Step::Release, OnCell(5, 4)}, {Step::Move, OnCell(6, 4)}});
    EXPECT_EQ(window.captures, (std::vector<std::string>{"capture", "release"}));
    const std::string painted = Cell(3, 4);
    EXPECT_NE(painted, "");
    EXPECT_EQ(Cells({{4, 4}, {5, 4}, {6, 4}}), (std::vector<std::string>{painted, "", ""}));
}

// Every pointer event puts what it changed on the screen, and only once:
// a handler's run presents, so the event presents no more after it.
TEST_F(WindowPointerTest, EachEventPresentsOnce) {
    game.StartDesigner();
    const Point onTitle{kTitlePanel.left + kTitlePictureAt.x + 100, kTitlePanel.top + kTitlePictureAt.y + 10};
    const struct Case {
        const char* name;
        bool designer;
        std::vector<Step> steps;
        std::vector<int> presents;
    } cases[] = {
        {"glyph looks",
         false,
         {{Step::Move, kOnClose}, {Step::Press, kOnClose}, {Step::Release, kOnMinimize}, {Step::Leave}},
         {1, 1, 1, 1}},
        {"a close click", false, {{Step::Press, kOnClose}, {Step::Release, kOnClose}}, {1, 1}},
        {"a title click", false, {{Step::Press, onTitle}, {Step::Release, onTitle}}, {1, 1}},
        {"the palette", true, {{Step::Press, OnSlot(2)}, {Step::Release, OnSlot(2)}}, {1, 1}},
        {"a stroke with two buttons",
         true,
         {{Step::Press, OnCell(3, 4)},
          {Step::Move, OnCell(4, 4)},
          {Step::Press, OnCell(4, 4), MouseButton::Right},
          {Step::Release, OnCell(4, 4), MouseButton::Right},
          {Step::Release, OnCell(5, 4)}},
         {1, 1, 1, 1, 1}},
        {"a held glyph lost", false, {{Step::Press, kOnMinimize}, {Step::Lost}}, {1, 1}},
    };
    for (const Case& c : cases) {
        Window window(game);
        if (c.designer) window.cabinet.ShowPanel(PanelId::Play);
        window.cabinet.TakeRepainted();
        window.Do(c.steps);
        EXPECT_EQ(window.presentsPerStep, c.presents) << c.name;
        EXPECT_EQ(window.unshown, 0u) << c.name;
    }
}

// A click on the shown title picture starts a game; a press there released
// elsewhere does not.
TEST_F(WindowPointerTest, TheTitlePictureStartsAGame) {
    const Point onTitle{kTitlePanel.left + kTitlePictureAt.x + 100, kTitlePanel.top + kTitlePictureAt.y + 10};
    for (const bool releasedOnIt : {false, true}) {
        platform.Clear();
        Window window(game);
        window.Do({{Step::Press, onTitle}, {Step::Release, releasedOnIt ? onTitle : kOnWood}});
        EXPECT_EQ(platform.Lines("panel play").size(), releasedOnIt ? 1u : 0u) << releasedOnIt;
    }
}

}  // namespace
}  // namespace ztx::frontend
