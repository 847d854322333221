// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command ids of the program's menus, toolbar and accelerators. Every action
// carries its id as QAction::data(), so menus can be checked id by id.

namespace cmd {

// File
constexpr int kFileNew = 57600;
// Values must stay distinct across all sections of this header, not just within one: an action is
// told apart by its number alone.
constexpr int kFileOpen = 57601;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
// The value lies outside the run of the other file commands, so a command's section can't be
// worked out from its number.
constexpr int kFileExport = 32860;
constexpr int kFilePrintSetup = 57606;
constexpr int kFilePrint = 57607;
constexpr int kFilePrintDirect = 57608;
constexpr int kFilePrintPreview = 57609;
// Entry n has the id kFileMru1 + n − 1, the third being 57618. The next id defined here is
// kEditCopy, 57634, which leaves room for 18 entries (57616 to 57633) before the two collide.
constexpr int kFileMru1 = 57616;  // the recent-file entries follow in order
constexpr int kAppAbout = 57664;
constexpr int kAppExit = 57665;
constexpr int kAppLanguage = 32990;  // 帮助 → 语言

// Edit
constexpr int kEditCopy = 57634;
constexpr int kEditCut = 57635;
constexpr int kEditPaste = 57637;
constexpr int kEditUndo = 57643;
constexpr int kEditDelete = 32786;
constexpr int kEditSelectAll = 32784;
constexpr int kEditClearSelection = 32783;
constexpr int kEditRedo = 32850;
constexpr int kEditProperties = 32851;
constexpr int kEditColour = 32852;

// View
constexpr int kViewToolBar = 59392;
// Not next to kViewToolBar: this number falls between kEditUndo and kAppAbout.
constexpr int kViewStatusBar = 57649;
constexpr int kViewAxes = 32801;
constexpr int kViewHide = 32802;
constexpr int kViewShow = 32803;
constexpr int kViewShowAll = 32805;
constexpr int kViewHideButton = 32806;
constexpr int kViewMove = 32807;
constexpr int kViewStopMove = 32810;
constexpr int kViewStopAllMoves = 32811;
constexpr int kViewMoveButton = 32820;
constexpr int kViewRotate = 32813;
constexpr int kViewStopRotate = 32817;
constexpr int kViewStopAllRotations = 32818;
constexpr int kViewRotateButton = 32819;
constexpr int kViewMeasure = 32830;
// 32831 and 32832, just below, belong to kConstructFoot and kConstructSection, so a range test
// from kViewMeasure to kViewTurnBack would catch two constructions as well.
constexpr int kViewFoldTo = 32833;
constexpr int kViewTurnBack = 32834;
// From here to kViewAuto the eight ids run without a gap, 32840 to 32847; a further one could take
// 32848 or 32849 before meeting kEditRedo.
constexpr int kViewReset = 32840;
constexpr int kViewFront = 32841;
constexpr int kViewTop = 32842;
constexpr int kViewSide = 32843;
constexpr int kViewOblique = 32844;
constexpr int kViewAngles = 32845;
constexpr int kViewFit = 32846;
constexpr int kViewAuto = 32847;

// Construct
constexpr int kConstructPoint = 32788;
// Directly after 32798, the end of the library's first block, so that block can't grow upwards
// without hitting this id.
constexpr int kConstructLine = 32799;
constexpr int kConstructFace = 32791;
constexpr int kConstructPolyhedron = 32775;
constexpr int kConstructPointOnLine = 32790;
// The construction kinds' ids are the library's (ConstructionCommand):
// 32795–32798 and 32960–32962 are taken by them.
constexpr int kConstructSolid = 32900;
constexpr int kConstructFoot = 32831;
constexpr int kConstructSection = 32832;
// Sits between kEditColour (32852) and kSnapToGrid (32854), with no free number on either side.
constexpr int kConstructCoordinatePoint = 32853;
constexpr int kEditSeeThrough = 32901;
constexpr int kConstructStraightLine = 32910;
constexpr int kConstructRay = 32911;
constexpr int kConstructPlane = 32912;
constexpr int kConstructParallelLine = 32913;
constexpr int kConstructPerpendicular = 32914;
constexpr int kConstructParallelPlane = 32915;
constexpr int kConstructPerpendicularPlane = 32916;
constexpr int kConstructCommonPerpendicular = 32917;
constexpr int kConstructPlanesMeet = 32918;
constexpr int kConstructCircleThrough = 32930;
constexpr int kConstructSphereThrough = 32931;
constexpr int kConstructInsphere = 32932;
constexpr int kConstructReflectPoint = 32933;
constexpr int kConstructReflectLine = 32934;
constexpr int kConstructReflectPlane = 32935;
constexpr int kConstructTranslate = 32936;
constexpr int kConstructRotate = 32937;
constexpr int kConstructScale = 32938;
constexpr int kConstructOnFace = 32939;
constexpr int kConstructParameter = 32942;
constexpr int kConstructTrace = 32943;
// The highest id of this section; 32945 to 32959 are unused here, and the library's second block
// begins at 32960.
constexpr int kViewPlotPane = 32944;

// Marks (标注)
constexpr int kMarkRightAngle = 32920;
constexpr int kMarkArc = 32921;
constexpr int kMarkArcValue = 32922;
constexpr int kMarkTicks = 32923;
constexpr int kMarkText = 32924;
// Listed among the marks but numbered after kConstructOnFace (32939), well past the marks' own
// 32920 to 32924.
constexpr int kConstructUnfold = 32940;

// Function
constexpr int kDrawPoint = 32776;
// Continues the numbers of kEditRedo to kConstructCoordinatePoint, not that of kDrawPoint above.
constexpr int kSnapToGrid = 32854;
constexpr int kGridStep = 32855;

// Panes (accelerators only; the program has a single pane)
constexpr int kNextPane = 57680;
constexpr int kPrevPane = 57681;

// Status-bar indicators
constexpr int kIndicatorCaps = 59137;
constexpr int kIndicatorNum = 59138;
constexpr int kIndicatorScroll = 59139;

}  // namespace cmd
