// SPDX-License-Identifier: GPL-3.0-or-later
// A Zentrix on Windows: makes the main window and runs the application's loop
// until the window closes.
#include <windows.h>
#include <mmsystem.h>

#include "win32/MainWindow.h"
#include "win32/MessageLoop.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // The ball's ticks are timed to the millisecond; the system's timer
    // otherwise wakes the loop on a grain of about 15.6 ms.
    timeBeginPeriod(1);
    int exitCode = 0;
    {
        ztx::win32::MessageLoop loop;
        ztx::win32::MainWindow window(instance, loop);
        window.Show();
        exitCode = loop.Run();
    }
    timeEndPeriod(1);
    return exitCode;
}
