// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for the game library that records every facade call as text,
// e.g. "ConstructPoint(2)", so the program's calls can be checked exactly.
#include <string>
#include <vector>

std::vector<std::string>& FakeGameCalls();
// Init calls over the whole run (the program initialises the library once).
int& FakeInitCount();
// What NeedsFrame answers (not recorded as a call); 1 unless a test sets it.
int& FakeNeedsFrame();
// What the stand-in's SaveToBuffer hands out; a test changes it to act as
// a command that changed the figure.
std::string& FakeFigureBytes();
// What GetRevisions answers for the selection; a test raises it to act as
// a call that changed the selection. The figure's revision follows
// FakeFigureBytes, the view's every recorded call.
unsigned long long& FakeSelectionRevision();
// What ChangeCount answers; every recorded call adds one.
unsigned long long& FakeChanges();
// SaveToBuffer calls over the whole run.
int& FakeSnapshotCount();
// What the stand-in's AxesShown answers.
int& FakeAxesShown();
