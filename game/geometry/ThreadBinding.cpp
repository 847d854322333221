// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/ThreadBinding.h"

// Gives each thread its own slots, null until an Adopt fills them.
__thread void* ThreadBinding::pointers_[ThreadBinding::kSlots] = {};
