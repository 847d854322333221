// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every value an engine keeps beside its figure, in one list, with the
// value it has when the engine starts; these act on the engine this thread
// works for (the default engine's, the process's own, when none is bound):
//   figure: the free-point registry and its free-entry search, the model
//     anchors of view positions, the automatic button layout, the view
//     matrices and direction, the unit;
//   window: the origin (the program places it for each new figure);
//   World: its once-only flags (Init, Loop).
// Scratch values set before every use (the rotation matrix of a turn, the
// solid test's buffers of large solids) and counters kept for benchmarks
// are not state, nor is the count of living shapes that may lack an answer
// (Shape::MayLackAnswer), which the shapes keep as they come and go.

// The figure's values back to their start: NewFigure's part.
void ResetFigureWideState();
// All of them, as at library load: for tests and the fuzz target, which
// run many Worlds in one process.
void ResetLibraryWideState();
