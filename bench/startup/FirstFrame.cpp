// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports how long it took from the start of its process
// to the first pixels drawn into one of its windows, as the X server saw them.
// Usage: first_frame PROGRAM [ARGUMENT...] (a Windows program: first_frame
// /usr/bin/wine X.exe). Prints "pid N", then "first_frame_ms T", then waits
// for the program to end and exits with its status.
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// Damage must be asked for before it is used; returns its first event code.
int DamageEventBase(xcb_connection_t* x) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(x, &xcb_damage_id);
    if (!ext || !ext->present) return -1;
    Reply<xcb_damage_query_version_reply_t> version(
        xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    return version ? ext->first_event : -1;
}

void WatchNewWindows(xcb_connection_t* x, xcb_window_t root) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
}

// Waits for the first damage to any window created under root after now.
bool WaitForFirstFrame(xcb_connection_t* x, xcb_window_t root, int damageBase) {
    for (;;) {
        Reply<xcb_generic_event_t> event(xcb_wait_for_event(x));
        if (!event) return false;
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            if (created->parent != root) continue;
            xcb_damage_create(x, xcb_generate_id(x), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
        } else if (type == damageBase + XCB_DAMAGE_NOTIFY) {
            return true;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "%s: cannot reach the X server\n", argv[0]);
        return 1;
    }
    const int damageBase = DamageEventBase(x);
    if (damageBase < 0) {
        std::fprintf(stderr, "%s: the X server has no Damage extension\n", argv[0]);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    WatchNewWindows(x, root);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        execv(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    std::printf("pid %d\n", static_cast<int>(pid));
    std::fflush(stdout);
    if (WaitForFirstFrame(x, root, damageBase)) {
        const std::chrono::duration<double, std::milli> took = Clock::now() - start;
        std::printf("first_frame_ms %.1f\n", took.count());
        std::fflush(stdout);
    }
    xcb_disconnect(x);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
