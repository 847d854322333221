// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/WindingPath.h"

// Defined out of line, which gives the vtable a home here.
WindingPath::~WindingPath() = default;
