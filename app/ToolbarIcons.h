// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small toolbar pictures (16×15) drawn in code, one per toolbar command.
#include <QIcon>
#include <QSize>

// The size of every toolbar picture, in pixels.
inline constexpr QSize kToolbarIconSize(16, 15);

QIcon ToolbarIcon(int commandId);
// The program's icon: a wire cube, also shipped as resources/stereon.png.
QIcon ProgramIcon();
