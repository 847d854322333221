// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/ThreadBinding.h"

thread_local ThreadBinding::Pointers ThreadBinding::pointers_ = {};
