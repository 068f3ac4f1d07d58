#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets a window's WM_STATE as a window manager does (1 normal, 3 iconic):
# with no window manager on a test's display, this is how a minimized Wine
# window is restored as a taskbar button restores it. xprop cannot: it gives
# the property another type, which Wine ignores.
# Usage: wm_state.py WINDOW STATE
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("wm_state.py: no display")
atom = x11.XInternAtom(display, b"WM_STATE", 0)
state = (ctypes.c_long * 2)(int(sys.argv[2]), 0)  # the state, and no icon window
x11.XChangeProperty(display, int(sys.argv[1], 0), atom, atom, 32, 0, state, 2)  # PropModeReplace
x11.XSync(display, 0)
x11.XCloseDisplay(display)
