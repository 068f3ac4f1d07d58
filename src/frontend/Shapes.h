// SPDX-License-Identifier: GPL-3.0-or-later
// Window outlines, built row by row from ellipse spans so that every row's
// visible run is exact rather than whatever a painted path rasterizes to.
#pragma once

#include <vector>

#include "frontend/Geometry.h"

namespace ztx::frontend {

// The outline as runs of rows that share their indent, top to bottom.
using Outline = std::vector<Rect>;

// The rectangle with corners rounded by an ellipse of the given size; an
// ellipse as large as the rectangle gives the inscribed ellipse.
Outline RoundedOutline(const Rect& rect, int ellipseWidth, int ellipseHeight);

// The main window's outline: (0, 0)-(584, 545) with 100 x 100 corners.
Outline MainWindowOutline();
// The About box's outline: the ellipse inside (20, 16)-(328, 318).
Outline AboutBoxOutline();

bool OutlineContains(const Outline& outline, Point p);

// Where a window of this size sits centred on a screen, each coordinate at
// least the screen's own left or top.
Point CentredOn(const Rect& screen, Size window);

// The whole factor a window of pixel art is drawn at on a screen of this
// pixel ratio (1.5 at 150 % display scaling): the largest at most the ratio
// at which the window still fits the screen, and at least 1. Only whole
// factors keep every picture pixel the same size.
int WholeScale(double pixelRatio, Size window, Size screen);

}  // namespace ztx::frontend
