// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing window. Loads the renderer from the program's folder, drives
// one library frame per timer tick, forwards mouse buttons and moves to the
// library, and keeps the state of the commands that need it (the last model
// point, the draw-point and axes flags). It paints nothing
// itself: the renderer shows its back buffer in this widget.
#include <functional>

#include <QSize>
#include <QTimer>
#include <QWidget>

#include "GameApi.h"
#include "ViewControl.h"

class IPixra;

class CStereonView : public QWidget {
    Q_OBJECT
public:
    // Creates a renderer for a native window handle; null means "not now".
    using RendererFactory = std::function<IPixra*(void* nativeWindow)>;

    // One frame every 16 ms (about 60 Hz). Every animation step is sized
    // for a tick of about that rate; a 1 ms timer would run each animation
    // about fifteen times faster and keep a core busy. The tick rate, not
    // the CPU, sets the speed.
    static constexpr int kTickIntervalMs = 16;

    explicit CStereonView(QWidget* parent = nullptr);
    ~CStereonView() override;  // final release: hands back the renderer

    // Replaces how the renderer is obtained (the default loads libPixra.so
    // from the program's folder). Must be called before the first tick.
    void SetRendererFactory(RendererFactory factory);

    // Runs a mouse action that may change the figure; the frame hands it to
    // the document's modified rule. Without one the action just runs.
    using FigureActionRunner = std::function<void(const std::function<void()>& action)>;
    void SetFigureActionRunner(FigureActionRunner runner);

    // The renderer, created on first success and kept for the whole run.
    IPixra* AcquireRenderer();
    // One frame: renderer, one-time Init, viewport, SetPixra, Origin, Go.
    void RenderTick();

    // Initialises the library unless that was done already; the first tick
    // does it, and so must anything that reads a document before then.
    static void InitialiseLibrary();

    // The view's side of the commands that need its state ("点", "画点",
    // "坐标系"); the command table calls them. "点" names its point with
    // the first free name; it is false, creating nothing, when the last
    // click found no place for a point (the front and side views see the
    // horizontal plane edge-on).
    bool CreatePointAtLastPoint();
    void ToggleDrawPoint();
    void ToggleAxes();

    bool DrawPointFlag() const { return drawPointFlag != 0; }
    bool AxesFlag() const { return axesFlag != 0; }
    // Sends the view's toggle states to the library again (after File→New
    // has reset the library's figure and view).
    void ReapplyToggles();
    // The last model point back at the origin, where the library's cursor
    // is after File→New.
    void ResetLastPoint();
    // Takes the axes flag from the figure (after a document was opened).
    void ReadAxesFlag();

    // Turning, zooming and panning, and the menu's views.
    ViewControl& Navigation() { return control; }
    // One of ViewControl's standard views (azimuth, elevation).
    void ShowStandardView(const int (&angles)[2]);
    // "视角...": asks for the two angles and turns the view to them.
    void AskViewAngles();
    // "常用立体…": asks for a solid and builds it at the 3D cursor; false when
    // the library refused the sizes (nothing built).
    bool AskSolid();
    // How "常用立体…" asks: fills the solid and returns true when the user
    // accepted; the default runs the dialog.
    std::function<bool(SolidParams& params)> askSolid;
    // "适合窗口": the figure fills about 80% of this window.
    void FitWindow();
    // How "视角..." asks: fills the angles (tenths of a degree) and returns
    // true when the user accepted; the default runs the dialog.
    std::function<bool(int& azimuth, int& elevation)> askAngles;

    const QTimer& FrameTimer() const { return timer; }

signals:
    // A check mark of a view command may have changed.
    void togglesChanged();
    // The 3D cursor under the mouse (model units), for the status bar.
    void cursorMoved(float x, float y, float z);
    // A left double-click hit a point, which is now the current point.
    void pointDoubleClicked();
    // A left click went to the figure's selection (GameApi::LastClick says
    // what it did).
    void selectionClicked();
    // A point's name dragged by (dx, dy) pixels and let go: the frame keeps
    // it there as one figure command.
    void labelDropped(int dx, int dy);

protected:
    // A left press selects or toggles an on-screen button, both of which
    // the document stores, so it runs through the figure-action runner.
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The second press of a double-click: not a new click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The left press of a click on the figure: the cursor goes there and
    // the shape under it is selected (the in-order pick).
    void pressAt(const QPoint& p);
    // A whole click there: press and release.
    void selectAt(const QPoint& p);
    // Last model point written back by the button calls; the Point command
    // creates its point there. Starts at the origin.
    float lastX = 0.0f, lastY = 0.0f, lastZ = 0.0f;
    int drawPointFlag = 0;
    int axesFlag = 1;
    IPixra* renderer = nullptr;
    // The window size of the last frame rendered; a still figure in a window
    // of the same size is not rendered again.
    QSize frameSize;
    RendererFactory rendererFactory;
    FigureActionRunner figureActionRunner;
    bool labelDragging = false;  // a left press landed on a point's name
    QPoint labelDragFrom;
    QTimer timer;
    ViewControl control;
};
