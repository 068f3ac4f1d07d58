// SPDX-License-Identifier: GPL-3.0-or-later
// The program's resources that its code loads.
#pragma once

// The icon, as the packaging's resource script numbers it.
#define ZTX_ICON 1
