// SPDX-License-Identifier: GPL-3.0-or-later
// The program's resources, shared by its resource script and its code.
#pragma once

#define ZTX_ICON 1
