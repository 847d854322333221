// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewControl.h"

#include <algorithm>
#include <cmath>

#include "GameApi.h"

namespace {

// The view the program starts with (the library's default after Init).
constexpr int kDefaultAzimuth = 195;
constexpr int kDefaultElevation = 183;
constexpr int kDefaultUnit = 100;
constexpr int kFullTurn = 3600;

State CurrentView() {
    State s{};
    GetGame().GetView(s);
    return s;
}

}  // namespace

ViewControl::ViewControl(std::function<void()> renderFrame) : render(std::move(renderFrame)) {}

// The remainder in C++ keeps the sign of the dividend: −50 stays −50 and becomes 3550 here.
int ViewControl::Wrap(int angle) {
    const int a = angle % kFullTurn;
    return a < 0 ? a + kFullTurn : a;
}

// The upper half turn becomes negative: 3550 gives −50, and 1800 gives −1800.
int ViewControl::Signed(int angle) {
    const int a = Wrap(angle);
    return a >= kFullTurn / 2 ? a - kFullTurn : a;
}

// Expects a signed angle. A wrapped 3550 would be cut to 900 instead of being read as −50, so
// callers apply Signed first.
int ViewControl::LimitElevation(int elevation) {
    return std::min(std::max(elevation, -kMaxElevation), kMaxElevation);
}

bool ViewControl::Press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
    if (drag != Drag::kNone) return true;  // a second button during a drag
    const bool ctrlLeft = button == Qt::LeftButton && (modifiers & Qt::ControlModifier);
    if (button != Qt::MiddleButton && !ctrlLeft) return false;
    // Shift counts only at the press; letting it go later does not change the kind of drag.
    drag = (modifiers & Qt::ShiftModifier) ? Drag::kPan : Drag::kTurn;
    dragButton = button;
    // dragStart stays fixed for turning, while lastPan follows the mouse for panning.
    dragStart = lastPan = at;
    const State s = CurrentView();
    startAzimuth = s.viewAzimuth;
    startElevation = LimitElevation(Signed(s.viewElevation));
    return true;
}

bool ViewControl::Move(QPoint at) {
    if (drag == Drag::kNone) return false;
    if (drag == Drag::kPan) {
        GetGame().PanBy(at.x() - lastPan.x(), at.y() - lastPan.y());
        lastPan = at;
        originChosen = true;
    } else {
        // Like grabbing the figure: dragging right turns its front to the
        // right, dragging down tips its top toward the viewer.
        const QPoint d = at - dragStart;
        // Computed from the angles at the press, so rounding or limits on the way do not add up.
        // From azimuth 195, 50 pixels to the right give 195 − 250 = −55, wrapped to 3545.
        const int azimuth = Wrap(startAzimuth - kTurnPerPixel * d.x());
        const int elevation = LimitElevation(startElevation + kTurnPerPixel * d.y());
        GetGame().SetView(azimuth, Wrap(elevation), 0);
    }
    // Calling an empty std::function would throw.
    if (render) render();
    return true;
}

bool ViewControl::Release(Qt::MouseButton button) {
    if (drag == Drag::kNone) return false;
    // Releasing another button is taken too, but the drag goes on.
    if (button == dragButton) drag = Drag::kNone;
    return true;
}

void ViewControl::TurnBy(int dAzimuth, int dElevation) {
    const State s = CurrentView();
    // The inner limit brings a view set elsewhere into range before the step: 1000 less 50 gives
    // 850, not 900.
    const int elevation = LimitElevation(LimitElevation(Signed(s.viewElevation)) + dElevation);
    GetGame().SetView(Wrap(s.viewAzimuth + dAzimuth), Wrap(elevation), 0);
}

void ViewControl::ZoomBy(QPoint at, double factor) {
    const State s = CurrentView();
    auto scaled = [factor](int unit) {
        // At unit 1 a factor of 1.25 rounds back to 1, so the step below makes it 2.
        int u = static_cast<int>(std::lround(unit * factor));
        // Small units still change by at least one pixel per unit.
        if (u == unit) u += factor > 1 ? 1 : -1;
        return u;
    };
    GetGame().ZoomAbout(at.x(), at.y(), scaled(s.unitX), scaled(s.unitY));
    originChosen = true;
}

void ViewControl::Wheel(QPoint at, int angleDelta) {
    // A factor of exactly 1 would count as zooming out in ZoomBy and take a pixel off the unit.
    if (angleDelta == 0) return;
    // Part of a notch zooms in proportion: 60 gives the square root of 1.25, −120 gives 0.8.
    ZoomBy(at, std::pow(kZoomPerNotch, static_cast<double>(angleDelta) / kWheelNotch));
}

bool ViewControl::Key(int key, QPoint centre) {
    switch (key) {
    // Each key turns the same way as a drag in its direction, by as much as ten pixels.
    case Qt::Key_Left: TurnBy(kTurnPerKey, 0); break;
    case Qt::Key_Right: TurnBy(-kTurnPerKey, 0); break;
    case Qt::Key_Up: TurnBy(0, -kTurnPerKey); break;
    case Qt::Key_Down: TurnBy(0, kTurnPerKey); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: ZoomBy(centre, kZoomPerNotch); break;
    case Qt::Key_Minus: ZoomBy(centre, 1.0 / kZoomPerNotch); break;
    case Qt::Key_Home: ResetView(); break;
    default: return false;
    }
    return true;
}

void ViewControl::PlaceOrigin(QPoint centre) {
    if (!originChosen) {
        GetGame().Origin(centre.x(), centre.y());
    } else if (haveCentre && centre != lastCentre) {
        GetGame().PanBy(centre.x() - lastCentre.x(), centre.y() - lastCentre.y());
    }
    // Recorded even while the origin is centred, so the first resize after a pan has a centre to
    // measure from.
    lastCentre = centre;
    haveCentre = true;
}

void ViewControl::ResetView() {
    GetGame().SetView(kDefaultAzimuth, kDefaultElevation, 0);
    GetGame().SetUnit(kDefaultUnit, kDefaultUnit);
    // The default angles turned a little where a point would fall on a line.
    GetGame().AutoView();
    // The next PlaceOrigin then puts the origin back at the centre.
    originChosen = false;
}

void ViewControl::SetAngles(int azimuth, int elevation) {
    GetGame().SetView(Wrap(azimuth), Wrap(LimitElevation(Signed(elevation))), 0);
}

void ViewControl::SetOblique() { GetGame().SetOblique(); }

void ViewControl::FitWindow(QPoint size) {
    // The origin counts as placed only when the library reports a fit.
    if (GetGame().FitView(size.x(), size.y()) == 1) originChosen = true;
}
