// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: painting, the mouse, the buttons and menus, and the
// wiring of events to the game.
#include "win32/MainWindow.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>

#include "board/WideText.h"
#include "frontend/BuiltInAssets.h"
#include "frontend/Layout.h"
#include "frontend/PlayShown.h"
#include "frontend/Shapes.h"
#include "win32/MessageBoxes.h"
#include "win32/Resources.h"
#include "win32/WaveOutDevice.h"
#include "win32/WindowShape.h"

namespace ztx::win32 {

namespace {

constexpr wchar_t kClassName[] = L"ZentrixMain";
// Posted once the first frame is on the screen.
constexpr UINT kAfterFirstFrame = WM_APP + 1;

// With the tick log built in, each ball tick writes its steady-clock time in
// nanoseconds to stderr, for measuring the real program's pace.
void LogTick() {
#ifdef ZTX_TICK_LOG
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "ztx-tick %lld\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stderr);
#endif
}

POINT ClientPoint(LPARAM lParam) {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// Rounds toward minus infinity, so that a point just left of or above the
// window stays outside it.
int FloorDiv(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

HICON ProgramIcon(HINSTANCE instance) {
    return static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(ZTX_ICON), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, MessageLoop& loop)
    : instance_(instance),
      loop_(loop),
      pictures_([](std::string_view name) { return frontend::BuiltInAsset(name); }),
      cabinet_(pictures_),
      font_(pictures_.Load("font.png")),
      screen_(frontend::kWindowSize),
      taskbar_(instance, ToUtf16(ApplicationTitle()), ProgramIcon(instance)) {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = Procedure;
    type.hInstance = instance;
    type.hIcon = ProgramIcon(instance);
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = kClassName;
    RegisterClassExW(&type);
    window_ = CreateWindowExW(0, kClassName, ToUtf16(frontend::kWindowCaption).c_str(),
                              WS_POPUP | WS_CLIPCHILDREN, 0, 0, frontend::kWindowSize.width,
                              frontend::kWindowSize.height, taskbar_.Handle(), nullptr, instance, this);
    taskbar_.SetMainWindow(window_);

    buttons_ = std::make_unique<PushButtons>(
        window_, font_, [this](frontend::ButtonId id) { frontend::PressButton(id, *game_, buttonWindow_); });
    timers_ = std::make_unique<WindowTimers>(window_);
    BuildMenus();
    platform_ = std::make_unique<Win32Platform>(
        cabinet_, PlatformParts{window_, loop_, *timers_, sound_, [this] { Present(); }});
    platform_->onPlayShown = [this] {
        frontend::ShowPlaySurfaces(*game_, [this](const std::function<void()>& handler) { Run(handler); });
    };
    game_ = std::make_unique<Game>(*platform_);
    about_ = std::make_unique<AboutBox>(instance, window_, pictures_, loop_);

    loop_.onBallTick = [this] {
        LogTick();
        // As for a window's message: a failure goes to the error box.
        try {
            Run([this] { game_->OnTick(TimerId::Ball); });
        } catch (const std::exception& failure) {
            ShowErrorBox(window_, failure.what());
        }
    };
    loop_.preTranslate = [this](const MSG& msg) { return PreTranslate(msg); };
    // Start-up tells the real timers the game's start state.
    Run([this] { game_->StartUp(); });
}

MainWindow::~MainWindow() {
    loop_.onBallTick = nullptr;
    loop_.preTranslate = nullptr;
    about_.reset();
    if (IsWindow(window_)) DestroyWindow(window_);
}

void MainWindow::Show() {
    SetScale(WindowScale(window_, frontend::kWindowSize));
    const frontend::Point at = frontend::CentredOn(
        ScreenOf(window_),
        {frontend::kWindowSize.width * screen_.Scale(), frontend::kWindowSize.height * screen_.Scale()});
    SetWindowPos(window_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    taskbar_.Show();
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
    buttons_->RestoreFocus();
    PostMessageW(window_, kAfterFirstFrame, 0, 0);
}

void MainWindow::BuildMenus() {
    for (const frontend::MenuId id : frontend::kMenus) {
        const std::size_t index = static_cast<std::size_t>(id);
        popups_[index] = std::make_unique<PopupMenu>(menus_.Items(id));
        ShowChecks(id);
    }
}

void MainWindow::ShowChecks(frontend::MenuId id) {
    PopupMenu& popup = *popups_[static_cast<std::size_t>(id)];
    for (std::size_t item = 0; item < menus_.Items(id).size(); ++item)
        popup.Check(item, menus_.Checked(id, item));
}

void MainWindow::Run(const std::function<void()>& handler) {
    RunHandler(*game_, handler);
    Present();
}

void MainWindow::Present() {
    const std::vector<frontend::Rect> parts = cabinet_.TakeRepainted();
    screen_.Update(cabinet_.Frame(), parts);
    screen_.Present(window_, parts);
}

void MainWindow::OpenMenu(frontend::MenuId id, frontend::ButtonId from) {
    POINT at = buttons_->TopRight(from);
    ClientToScreen(window_, &at);
    std::optional<int> chosen;
    {
        BallHold hold(loop_.Ball());
        chosen = popups_[static_cast<std::size_t>(id)]->Choose(window_, at);
    }
    if (!chosen) return;
    const std::function<void(Game&)> handler = menus_.Choose(id, *chosen);
    ShowChecks(id);
    if (handler) Run([this, &handler] { handler(*game_); });
}

bool MainWindow::PreTranslate(const MSG& msg) {
    // Alt+F4 closes the window it is pressed in, the About box or the
    // program, as in any Windows program, whichever control has the focus.
    if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4) {
        PostMessageW(GetAncestor(msg.hwnd, GA_ROOT), WM_CLOSE, 0, 0);
        return true;
    }
    return about_->Key(msg) || buttons_->Key(msg);
}

void MainWindow::SetScale(int scale) {
    screen_.SetScale(scale);
    SetWindowPos(window_, nullptr, 0, 0, frontend::kWindowSize.width * scale,
                 frontend::kWindowSize.height * scale, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CutToOutline(window_, frontend::MainWindowOutline(), scale);
    buttons_->Place(scale);
    InvalidateRect(window_, nullptr, FALSE);
}

frontend::Point MainWindow::OnPicture(POINT client) const {
    return {FloorDiv(client.x, screen_.Scale()), FloorDiv(client.y, screen_.Scale())};
}

void MainWindow::MousePress(MouseButton button, POINT client) {
    const frontend::Point p = OnPicture(client);
    const bool left = button == MouseButton::Left;
    switch (cabinet_.PartAt(p)) {
        case frontend::CabinetPart::Wood:
            // Any button drags, the pressed point staying under the cursor.
            if (grip_ != Grip::None) return;
            grip_ = Grip::Drag;
            dragOffset_ = client;
            break;
        case frontend::CabinetPart::Close:
            if (!left) return;
            grip_ = Grip::Close;
            break;
        case frontend::CabinetPart::Minimize:
            if (!left) return;
            grip_ = Grip::Minimize;
            break;
        case frontend::CabinetPart::TitlePicture:
            if (!left) return;
            grip_ = Grip::TitlePicture;
            break;
        case frontend::CabinetPart::Board: {
            grip_ = Grip::Board;
            SetCapture(window_);
            const frontend::Point at = frontend::Cabinet::OnBoard(p);
            Run([=, this] { game_->PressBoard(button, at.x, at.y); });
            return;
        }
        case frontend::CabinetPart::Palette: {
            const frontend::Point at = frontend::Cabinet::OnPalette(p);
            Run([=, this] { game_->PressPalette(at.x, at.y); });
            return;
        }
        default: return;
    }
    SetCapture(window_);
    ShowGlyphLooks(cabinet_.PartAt(p));
}

void MainWindow::MouseMove(POINT client) {
    const frontend::Point p = OnPicture(client);
    switch (grip_) {
        case Grip::Drag: {
            const DWORD at = GetMessagePos();
            SetWindowPos(window_, nullptr, static_cast<short>(LOWORD(at)) - dragOffset_.x,
                         static_cast<short>(HIWORD(at)) - dragOffset_.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return;
        }
        case Grip::Board: {
            const frontend::Point at = frontend::Cabinet::OnBoard(p);
            Run([=, this] { game_->DragOnBoard(at.x, at.y); });
            return;
        }
        default: break;
    }
    if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_, 0};
        trackingLeave_ = TrackMouseEvent(&track) != FALSE;
    }
    ShowGlyphLooks(cabinet_.PartAt(p));
}

void MainWindow::MouseRelease(MouseButton button, POINT client, WPARAM buttonsHeld) {
    const frontend::Point p = OnPicture(client);
    const frontend::CabinetPart under = cabinet_.PartAt(p);
    const Grip released = grip_;
    if (released == Grip::Board) {
        const frontend::Point at = frontend::Cabinet::OnBoard(p);
        Run([=, this] { game_->ReleaseBoard(at.x, at.y); });
        // The board keeps the mouse while any button is still held on it.
        if (buttonsHeld & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) return;
    }
    grip_ = Grip::None;
    if (GetCapture() == window_) ReleaseCapture();
    ShowGlyphLooks(under);
    const bool left = button == MouseButton::Left;
    if (released == Grip::Close && left && under == frontend::CabinetPart::Close) {
        PostMessageW(window_, WM_CLOSE, 0, 0);
    } else if (released == Grip::Minimize && left && under == frontend::CabinetPart::Minimize) {
        taskbar_.Minimize();
    } else if (released == Grip::TitlePicture && left && under == frontend::CabinetPart::TitlePicture) {
        Run([this] { game_->StartNewGame(); });
    }
}

void MainWindow::ShowGlyphLooks(frontend::CabinetPart under) {
    // A held glyph looks pushed in only while the mouse is over it; while one
    // is held the other does not light up.
    const auto look = [&](frontend::CabinetPart part, Grip held) {
        const bool over = under == part && (grip_ == Grip::None || grip_ == held);
        return frontend::GlyphLookFor(over, over && grip_ == held);
    };
    cabinet_.SetCloseLook(look(frontend::CabinetPart::Close, Grip::Close));
    cabinet_.SetMinimizeLook(look(frontend::CabinetPart::Minimize, Grip::Minimize));
    Present();
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || !self->window_ || !self->game_) return DefWindowProcW(window, message, wParam, lParam);
    // A failure that escapes a handler goes to the error box, and the program
    // carries on: no exception may cross the system's frames.
    try {
        return self->Handle(message, wParam, lParam);
    } catch (const std::exception& failure) {
        ShowErrorBox(window, failure.what());
    }
    return 0;
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window_, &paint);
            screen_.Paint(dc, paint.rcPaint);
            EndPaint(window_, &paint);
            return 0;
        }
        case WM_ERASEBKGND: return 1;  // the cabinet covers every pixel of the outline
        case WM_DRAWITEM:
            if (buttons_->Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
            break;
        case WM_COMMAND:
            if (buttons_->Command(wParam)) return 0;
            break;
        case WM_TIMER:
            if (const std::optional<TimerId> timer = timers_->Ticked(wParam))
                Run([this, timer] { game_->OnTick(*timer); });
            return 0;
        case WM_LBUTTONDOWN: MousePress(MouseButton::Left, ClientPoint(lParam)); return 0;
        case WM_RBUTTONDOWN: MousePress(MouseButton::Right, ClientPoint(lParam)); return 0;
        case WM_MBUTTONDOWN: MousePress(MouseButton::Middle, ClientPoint(lParam)); return 0;
        case WM_MOUSEMOVE: MouseMove(ClientPoint(lParam)); return 0;
        case WM_LBUTTONUP: MouseRelease(MouseButton::Left, ClientPoint(lParam), wParam); return 0;
        case WM_RBUTTONUP: MouseRelease(MouseButton::Right, ClientPoint(lParam), wParam); return 0;
        case WM_MBUTTONUP: MouseRelease(MouseButton::Middle, ClientPoint(lParam), wParam); return 0;
        case WM_MOUSELEAVE:
            trackingLeave_ = false;
            ShowGlyphLooks(frontend::CabinetPart::Outside);
            return 0;
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lParam) != window_) grip_ = Grip::None;
            return 0;
        case WM_ACTIVATE:
            // The focus stays with the buttons, on the one last used.
            if (LOWORD(wParam) == WA_INACTIVE) {
                buttons_->KeepFocus();
            } else if (!HIWORD(wParam)) {
                buttons_->RestoreFocus();
            }
            return 0;
        case WM_SETFOCUS: buttons_->RestoreFocus(); return 0;
        case WM_ACTIVATEAPP: sound_.SetActive(wParam != FALSE); return 0;
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            SetScale(WindowScale(window_, frontend::kWindowSize, HIWORD(wParam)));
            return 0;
        }
        case kAfterFirstFrame:
            // The sound output takes longer to open than the window to draw;
            // still before any input can start play.
            sound_.Open(OpenWaveOutDevice(),
                        [](const std::string& name) { return frontend::BuiltInAsset(name); });
            return 0;
        case WM_CLOSE: DestroyWindow(window_); return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace ztx::win32
