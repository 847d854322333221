// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning, zooming and panning the view with the mouse and the keys, and
// the standard views of the "显示" menu. It changes only the library's view
// (angles, projection, scale, origin), never the figure. The origin sits at
// the window centre until the user pans, zooms or fits; from then on it
// stays where the user put it, also across resizes (it keeps its offset
// from the centre).
#include <functional>

#include <QPoint>
#include <Qt>

class ViewControl {
public:
    // Half a degree of turn per pixel of drag, in tenths of a degree.
    static constexpr int kTurnPerPixel = 5;
    // An arrow key turns by 5°.
    static constexpr int kTurnPerKey = 50;
    // One wheel notch (or one +/− key) zooms by this factor.
    static constexpr double kZoomPerNotch = 1.25;
    static constexpr int kWheelNotch = 120;  // angle delta of one notch
    // The elevation stays within ±90°: beyond it the figure would turn
    // upside down.
    static constexpr int kMaxElevation = 900;
    // The standard views (azimuth, elevation) in tenths of a degree:
    // front from +x, top from +z, side from the left (−y), as in the
    // three-view drawings of textbooks.
    static constexpr int kFrontView[2] = {0, 0};
    static constexpr int kTopView[2] = {0, 900};
    static constexpr int kSideView[2] = {2700, 0};

    // `render` draws one frame at once (used on every turning move).
    explicit ViewControl(std::function<void()> render);

    // A press that starts a drag of the view: middle button or Ctrl + left
    // turns, with Shift they pan. True when the press was taken.
    bool Press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at);
    // True while a drag of the view goes on (the move is then taken).
    bool Move(QPoint at);
    // True when the release ends a drag of the view.
    bool Release(Qt::MouseButton button);
    bool Dragging() const { return drag != Drag::kNone; }
    // Zooms about `at`; forward (positive delta) zooms in.
    void Wheel(QPoint at, int angleDelta);
    // Arrows turn, +/− zoom about the window centre, Home resets. True when
    // the key was one of them.
    bool Key(int key, QPoint centre);

    // Per frame: the origin at the window centre until the user has placed
    // it, then kept at its offset from the centre.
    void PlaceOrigin(QPoint centre);
    // The window centre is the origin again (File→New, opening a document).
    void ForgetOrigin() { originChosen = false; }
    bool OriginChosen() const { return originChosen; }

    // The menu's views.
    void ResetView();  // default angles and scale, origin at the centre
    void SetAngles(int azimuth, int elevation);
    void SetOblique();
    // Scale and origin so that the figure fills about 80% of the window.
    void FitWindow(QPoint size);

private:
    enum class Drag { kNone, kTurn, kPan };

    // Angle in tenths of a degree, into 0..3599.
    static int Wrap(int angle);
    // Angle in tenths of a degree, into −1800..1799.
    static int Signed(int angle);
    // A signed elevation held to ±kMaxElevation.
    static int LimitElevation(int elevation);
    void TurnBy(int dAzimuth, int dElevation);
    void ZoomBy(QPoint at, double factor);

    std::function<void()> render;
    Drag drag = Drag::kNone;
    Qt::MouseButton dragButton = Qt::NoButton;
    QPoint dragStart;
    QPoint lastPan;
    int startAzimuth = 0, startElevation = 0;
    bool originChosen = false;
    QPoint lastCentre;
    bool haveCentre = false;
};
