// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/ParameterSweep.h"

#include "motion/Parameter.h"
#include "scene/Container.h"

// Remembers the parameter's value on construction and writes it back on destruction; it holds
// plain references, so the scene and parameter must outlive it.
ParameterSweep::ParameterSweep(Container& scene, Parameter& parameter, bool planes)
    : scene_(scene), parameter_(parameter), start_(parameter.value), planes_(planes) {}

ParameterSweep::~ParameterSweep() {
    parameter_.value = start_;
    if (planes_) scene_.UpdatePlanes();
}

void ParameterSweep::Set(double v) {
    parameter_.value = v;
    if (planes_) scene_.UpdatePlanes();
}
