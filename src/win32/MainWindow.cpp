// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: painting, the mouse, the buttons and menus, and the
// wiring of events to the game.
#include "win32/MainWindow.h"

#include <exception>
#include <functional>
#include <optional>

#include "board/WideText.h"
#include "frontend/BuiltInAssets.h"
#include "frontend/Layout.h"
#include "frontend/PictureNames.h"
#include "frontend/PlayShown.h"
#include "frontend/Shapes.h"
#include "frontend/TickLog.h"
#include "win32/FileDialogs.h"
#include "win32/MessageBoxes.h"
#include "win32/Resources.h"
#include "win32/WaveOutDevice.h"
#include "win32/WindowShape.h"

namespace ztx::win32 {

namespace {

// Connects the system's messages to the game and puts what the game draws on the screen. Procedure
// passes each message to Handle, which gives it to the buttons, the timers, the pointer rules or
// the sound; menu commands and ticks then go through Run, which calls the handler, presents the
// repainted areas and settles a file question the handler may have left. The ball's ticks come
// from the message loop instead of a window message. Sizes and positions are kept in unscaled
// picture pixels and multiplied by the scale of screen_ when they reach the window.
constexpr wchar_t kClassName[] = L"ZentrixMain";
// Posted once the first frame is on the screen.
constexpr UINT kAfterFirstFrame = WM_APP + 1;

// Rounds toward minus infinity, so that a point just left of or above the
// window stays outside it.
int FloorDiv(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

HICON ProgramIcon(HINSTANCE instance) {
    // With both sizes zero, LR_DEFAULTSIZE selects the system's standard icon size.
    return static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(ZTX_ICON), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, MessageLoop& loop)
    : instance_(instance),
      loop_(loop),
      pictures_([](std::string_view name) { return frontend::BuiltInAsset(name); }),
      cabinet_(pictures_),
      font_(pictures_.Load(frontend::pictures::kFont)),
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
    // Messages already arrive during this call, before the game exists; Procedure gives them the
    // default treatment. WS_CLIPCHILDREN keeps drawing on this window from covering the buttons,
    // which are its children.
    window_ = CreateWindowExW(0, kClassName, ToUtf16(frontend::kWindowCaption).c_str(),
                              WS_POPUP | WS_CLIPCHILDREN, 0, 0, frontend::kWindowSize.width,
                              frontend::kWindowSize.height, taskbar_.Handle(), nullptr, instance, this);
    taskbar_.SetMainWindow(window_);

    // The callback looks up game_ only when a button is pressed, so the buttons can be made before
    // the game.
    buttons_ = std::make_unique<PushButtons>(
        window_, font_, [this](frontend::ButtonId id) { frontend::PressButton(id, *game_, buttonWindow_); });
    timers_ = std::make_unique<WindowTimers>(window_, loop_.Timers());
    BuildMenus();
    platform_ = std::make_unique<Win32Platform>(
        cabinet_, window_,
        frontend::DesktopParts{loop_.Timers(), sound_, ApplicationTitle(), [this] { Present(); }});
    platform_->onPlayShown = [this] {
        frontend::ShowPlaySurfaces(*game_, [this](const std::function<void()>& handler) { Run(handler); });
    };
    // From here on Procedure lets messages through to Handle, which uses buttons_, timers_ and
    // pointer_. The first two exist already, and pointer_ has to follow before about_ creates a
    // further window, which can cause messages to this one.
    game_ = std::make_unique<Game>(*platform_);
    pointer_ = std::make_unique<frontend::WindowPointer>(cabinet_, *game_, static_cast<WindowHost&>(*this));
    about_ = std::make_unique<AboutBox>(instance, window_, pictures_, loop_);

    loop_.onBallTick = [this] {
        frontend::LogTick(TimerId::Ball);
        // As for a window's message: a failure goes to the error box.
        try {
            // This call comes straight from the loop and not through Procedure, so the catch there
            // does not cover it.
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
    // The loop belongs to the caller and can outlive this window, so it must not keep callbacks
    // that capture this. They go first, since PreTranslate also uses about_, which is reset next.
    loop_.onBallTick = nullptr;
    loop_.Timers().OnChange(nullptr);
    loop_.preTranslate = nullptr;
    about_.reset();
    // After WM_CLOSE the window is already destroyed. The About box is owned by this window and
    // would be destroyed along with it, so it is released before.
    if (IsWindow(window_)) DestroyWindow(window_);
}

void MainWindow::Show() {
    // Sets the scale that the centring below reads back from screen_.
    SetScale(WindowScale(window_, frontend::kWindowSize));
    const frontend::Point at = frontend::CentredOn(
        ScreenOf(window_),
        {frontend::kWindowSize.width * screen_.Scale(), frontend::kWindowSize.height * screen_.Scale()});
    SetWindowPos(window_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    taskbar_.Show();
    ShowWindow(window_, SW_SHOW);
    // Paints at once instead of waiting for the queue, so the first frame is drawn before the
    // message posted below is handled.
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

// Copies the mark of every item, so a caller need not know which marks a choice has changed.
void MainWindow::ShowChecks(frontend::MenuId id) {
    PopupMenu& popup = *popups_[static_cast<std::size_t>(id)];
    for (std::size_t item = 0; item < menus_.Items(id).size(); ++item)
        popup.Check(item, menus_.Checked(id, item));
}

void MainWindow::Run(const std::function<void()>& handler) {
    RunHandler(*game_, handler);
    Present();
    // The answer goes through Run again, so its drawing is presented too and a further question it
    // raises is settled in the same way. A cancelled dialog gives an empty path.
    frontend::AnswerOnDesktop(
        platform_->Asked(), loop_.Timers(), *game_,
        [this](const frontend::PathQuestion& question) {
            return AskFilePath(window_, question.kind, question.request);
        },
        [this](const std::function<void()>& answer) { Run(answer); });
}

void MainWindow::Present() {
    const std::vector<frontend::Rect> parts = cabinet_.TakeRepainted();
    // One list serves both steps: screen_ takes over the changed areas of the frame, then shows
    // those same areas. WM_PAINT later repaints from screen_ without asking the game.
    screen_.Update(cabinet_.Frame(), parts);
    screen_.Present(window_, parts);
}

void MainWindow::ReleasePointer() {
    // ReleaseCapture would also end a capture held by another window of this thread, such as a
    // button, so ownership is checked first. The release comes back at once as WM_CAPTURECHANGED.
    if (GetCapture() == window_) ReleaseCapture();
}

void MainWindow::MoveWindowBy(frontend::Point offset) {
    RECT at;
    GetWindowRect(window_, &at);
    // The offset is in picture pixels: 3 to the right at scale 2 moves the window by 6 screen
    // pixels.
    SetWindowPos(window_, nullptr, at.left + offset.x * screen_.Scale(), at.top + offset.y * screen_.Scale(),
                 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::OpenMenu(frontend::MenuId id, frontend::ButtonId from) {
    POINT at = buttons_->TopRight(from);
    ClientToScreen(window_, &at);
    std::optional<int> chosen;
    {
        // The hold ends with this block, before the chosen command runs, so the command does not
        // work under it.
        frontend::BallHold hold(loop_.Timers());
        chosen = popups_[static_cast<std::size_t>(id)]->Choose(window_, at);
    }
    if (!chosen) return;
    const std::function<void(Game&)> handler = menus_.Choose(id, *chosen);
    ShowChecks(id);
    // A choice may have no command for the game; then only the check marks are refreshed.
    if (handler) Run([this, &handler] { handler(*game_); });
}

bool MainWindow::PreTranslate(const MSG& msg) {
    // Alt+F4 closes the window it is pressed in, the About box or the
    // program, as in any Windows program, whichever control has the focus.
    if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4) {
        // GA_ROOT climbs from a focused button to its window but does not go on to the owner, so
        // the About box gets its own WM_CLOSE and not the main window.
        PostMessageW(GetAncestor(msg.hwnd, GA_ROOT), WM_CLOSE, 0, 0);
        return true;
    }
    // The About box is asked first; while it is closed it refuses every key.
    return about_->Key(msg) || buttons_->Key(msg);
}

// Everything that depends on the scale changes here together: the picture, the window's size, its
// outline and the buttons' places.
void MainWindow::SetScale(int scale) {
    screen_.SetScale(scale);
    SetWindowPos(window_, nullptr, 0, 0, frontend::kWindowSize.width * scale,
                 frontend::kWindowSize.height * scale, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CutToOutline(window_, frontend::MainWindowOutline(), scale);
    buttons_->Place(scale);
    InvalidateRect(window_, nullptr, FALSE);
}

frontend::Point MainWindow::OnPicture(LPARAM client) const {
    const int x = static_cast<short>(LOWORD(client)), y = static_cast<short>(HIWORD(client));
    // At scale 2 a client x of -1 becomes -1 and stays outside the picture, where plain division
    // would give 0, its first column.
    return {FloorDiv(x, screen_.Scale()), FloorDiv(y, screen_.Scale())};
}

void MainWindow::MouseMove(LPARAM client) {
    if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_, 0};
        // Windows reports the pointer's leaving once per request. The flag is cleared on
        // WM_MOUSELEAVE so that the next move asks again, and it stays false if the request fails.
        trackingLeave_ = TrackMouseEvent(&track) != FALSE;
    }
    pointer_->Move(OnPicture(client));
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
            timers_->Woken(wParam, [this](TimerId timer) { Run([this, timer] { game_->OnTick(timer); }); });
            return 0;
        case WM_LBUTTONDOWN: pointer_->Press(OnPicture(lParam), MouseButton::Left); return 0;
        case WM_RBUTTONDOWN: pointer_->Press(OnPicture(lParam), MouseButton::Right); return 0;
        case WM_MBUTTONDOWN: pointer_->Press(OnPicture(lParam), MouseButton::Middle); return 0;
        case WM_MOUSEMOVE: MouseMove(lParam); return 0;
        case WM_LBUTTONUP: pointer_->Release(OnPicture(lParam), MouseButton::Left); return 0;
        case WM_RBUTTONUP: pointer_->Release(OnPicture(lParam), MouseButton::Right); return 0;
        case WM_MBUTTONUP: pointer_->Release(OnPicture(lParam), MouseButton::Middle); return 0;
        case WM_MOUSELEAVE:
            trackingLeave_ = false;
            pointer_->Leave();
            return 0;
        case WM_CAPTURECHANGED:
            // The message names the window that gains the capture; if that is this one, nothing
            // was lost.
            if (reinterpret_cast<HWND>(lParam) != window_) pointer_->CaptureLost();
            return 0;
        case WM_ACTIVATE:
            // The focus stays with the buttons, on the one last used.
            if (LOWORD(wParam) == WA_INACTIVE) {
                buttons_->KeepFocus();
            } else if (!HIWORD(wParam)) {
                buttons_->RestoreFocus();
            }
            return 0;
        // The window keeps no focus for itself but passes it on to a button.
        case WM_SETFOCUS: buttons_->RestoreFocus(); return 0;
        // Sent when activation moves to or from another program, so opening the About box does not
        // affect the sound.
        case WM_ACTIVATEAPP: sound_.SetActive(wParam != FALSE); return 0;
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            // The suggested size is ignored: SetScale derives the size from the new DPI in the
            // high word.
            SetScale(WindowScale(window_, frontend::kWindowSize, HIWORD(wParam)));
            return 0;
        }
        case kAfterFirstFrame:
            // The sound output takes longer to open than the window to draw;
            // still before any input can start play.
            sound_.Open(OpenWaveOutDevice(),
                        [](const std::string& name) { return frontend::BuiltInAsset(name); });
            return 0;
        // Destroying the window sends WM_DESTROY, which posts the quit message for the loop.
        case WM_CLOSE: DestroyWindow(window_); return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace ztx::win32
