// SPDX-License-Identifier: GPL-3.0-or-later
#include "CStereonView.h"

#include <string>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLibrary>
#include <QMouseEvent>
#include <QWheelEvent>

#include "CSolidDlg.h"
#include "CViewAnglesDlg.h"
#include "CommandIds.h"
#include "GameApi.h"
#include "IPixra.h"

namespace {

const char* const kRendererFile = "libPixra.so";
const char* const kRendererFactory = "CreatePixra";
// The name the view gives to points it creates and passes on left clicks.
const char* const kPointName = "A";

// The library is initialised once per process, whatever view asks first.
int pendingInit = 1;

IPixra* LoadRendererFromProgramFolder(void* nativeWindow) {
    static QLibrary library(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                            QLatin1String(kRendererFile));
    auto create = reinterpret_cast<CreatePixraFn>(library.resolve(kRendererFactory));
    return create ? create(nativeWindow) : nullptr;
}

// Client-area pixel of a mouse event, truncated toward zero like every
// float-to-int conversion the library makes.
QPoint ClientPoint(const QMouseEvent& event) {
    const QPointF p = event.position();
    return QPoint(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

}  // namespace

CStereonView::CStereonView(QWidget* parent)
    : QWidget(parent), rendererFactory(LoadRendererFromProgramFolder), control([this] { RenderTick(); }) {
    askAngles = [this](int& azimuth, int& elevation) {
        CViewAnglesDlg dialog(azimuth, elevation, this);
        if (dialog.exec() != QDialog::Accepted) return false;
        azimuth = dialog.Azimuth();
        elevation = dialog.Elevation();
        return true;
    };
    askSolid = [this](SolidParams& params) {
        CSolidDlg dialog(this);
        if (dialog.exec() != QDialog::Accepted) return false;
        params = dialog.Params();
        return true;
    };
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(kTickIntervalMs);
    connect(&timer, &QTimer::timeout, this, &CStereonView::RenderTick);
}

CStereonView::~CStereonView() {
    timer.stop();
    if (renderer) {
        // The library keeps a plain pointer: take it back before freeing.
        GetGame().SetPixra(nullptr);
        renderer->Release();
        renderer = nullptr;
    }
}

void CStereonView::SetRendererFactory(RendererFactory factory) {
    rendererFactory = std::move(factory);
}

void CStereonView::SetFigureActionRunner(FigureActionRunner runner) {
    figureActionRunner = std::move(runner);
}

bool CStereonView::event(QEvent* e) {
    const bool leftPress = e->type() == QEvent::MouseButtonPress &&
                           static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
    if (!leftPress || !figureActionRunner) return QWidget::event(e);
    bool handled = false;
    figureActionRunner([&] { handled = QWidget::event(e); });
    return handled;
}

IPixra* CStereonView::AcquireRenderer() {
    if (renderer) return renderer;
    if (!rendererFactory) return nullptr;
    // winId() makes this widget a native window; its id is the handle.
    renderer = rendererFactory(reinterpret_cast<void*>(winId()));
    return renderer;
}

void CStereonView::InitialiseLibrary() {
    if (pendingInit != 1) return;
    GetGame().Init();
    pendingInit = 0;
}

void CStereonView::RenderTick() {
    IPixra* r = AcquireRenderer();
    InitialiseLibrary();
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const PixraRect rect{topLeft.x(), topLeft.y(), topLeft.x() + width(),
                         topLeft.y() + height()};
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    // Without a renderer there is nothing to size or draw with: skip the
    // frame and try to load it again on the next tick.
    if (!r) return;
    r->SetViewport(rect);
    GetGame().SetPixra(r);
    control.PlaceOrigin(QPoint((rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2));
    // Nothing changed since the frame on screen: it stands, and a still
    // figure costs no frame at all.
    const QSize size(rect.right - rect.left, rect.bottom - rect.top);
    if (size == frameSize && !GetGame().NeedsFrame()) return;
    frameSize = size;
    GetGame().Go();
}

bool CStereonView::CreatePointAtLastPoint() {
    if (!GameApi::CanPlacePoint(lastX, lastY, lastZ)) return false;
    std::string name;
    GetGame().NextPointName(name);
    GetGame().CreatePN(lastX, lastY, lastZ, name.c_str());
    return true;
}

void CStereonView::ToggleDrawPoint() {
    drawPointFlag = 1 - drawPointFlag;
    GetGame().HelpLine(drawPointFlag);
    emit togglesChanged();
}

void CStereonView::ToggleAxes() {
    axesFlag = 1 - axesFlag;
    GetGame().SetCDTShow(axesFlag);
    emit togglesChanged();
}

void CStereonView::ResetLastPoint() { lastX = lastY = lastZ = 0.0f; }

void CStereonView::ReadAxesFlag() {
    axesFlag = GetGame().AxesShown();
    emit togglesChanged();
}

void CStereonView::ReapplyToggles() {
    GetGame().HelpLine(drawPointFlag);
    GetGame().SetCDTShow(axesFlag);
}

void CStereonView::ShowStandardView(const int (&angles)[2]) { control.SetAngles(angles[0], angles[1]); }

void CStereonView::AskViewAngles() {
    State view{};
    GetGame().GetView(view);
    int azimuth = view.viewAzimuth, elevation = view.viewElevation;
    if (askAngles && askAngles(azimuth, elevation)) control.SetAngles(azimuth, elevation);
}

bool CStereonView::AskSolid() {
    SolidParams params{};
    if (!askSolid || !askSolid(params)) return true;
    const bool built = GetGame().ConstructSolid(params) != 0;
    update();
    return built;
}

void CStereonView::FitWindow() { control.FitWindow(QPoint(width(), height())); }

void CStereonView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!timer.isActive()) timer.start();
}

void CStereonView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = ClientPoint(*event);
    if (control.Press(event->button(), event->modifiers(), p)) {
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && GetGame().LabelAtPixel(p.x(), p.y())) {
        // A press on a point's name drags the name.
        labelDragFrom = p;
        labelDragging = true;
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        pressAt(p);
    } else if (event->button() == Qt::RightButton) {
        GetGame().OnRButtonDown(p.x(), p.y(), lastX, lastY, lastZ);
    }
    emit cursorMoved(lastX, lastY, lastZ);
    QWidget::mousePressEvent(event);
}

void CStereonView::pressAt(const QPoint& p) {
    std::string name = kPointName;
    // A File→New or an open resets the library's pick mode; every
    // click of the program picks point, segment, face, solid.
    GetGame().SetSelType(kPickInOrder);
    GetGame().OnLButtonDown(p.x(), p.y(), lastX, lastY, lastZ, name);
    emit selectionClicked();
}

void CStereonView::selectAt(const QPoint& p) {
    pressAt(p);
    GetGame().OnLButtonUp(p.x(), p.y(), lastX, lastY, lastZ);
    emit cursorMoved(lastX, lastY, lastZ);
}

void CStereonView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = ClientPoint(*event);
    if (control.Release(event->button())) {
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && labelDragging) {
        labelDragging = false;
        const QPoint by = p - labelDragFrom;
        emit labelDropped(by.x(), by.y());
        // A free text pressed and let go where it was is clicked: it is
        // selected as a mark's strokes are.
        if (by.isNull() && GetGame().MarkAtPixel(p.x(), p.y())) selectAt(p);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        GetGame().OnLButtonUp(p.x(), p.y(), lastX, lastY, lastZ);
    } else if (event->button() == Qt::RightButton) {
        GetGame().OnRButtonUp(p.x(), p.y(), lastX, lastY, lastZ);
    }
    emit cursorMoved(lastX, lastY, lastZ);
    QWidget::mouseReleaseEvent(event);
}

void CStereonView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt reports the second press of a double-click here, and the default
    // would pass it on as another press: a left one would select and at
    // once deselect what the first click picked. Only other buttons go on.
    // A left double-click on a point opens that point's properties.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    const QPoint p = ClientPoint(*event);
    if (GetGame().PointAtPixel(p.x(), p.y())) emit pointDoubleClicked();
}

void CStereonView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = ClientPoint(*event);
    if (control.Move(p)) {
        event->accept();
        return;
    }
    if (labelDragging) {
        const QPoint by = p - labelDragFrom;
        GetGame().DragLabelBy(by.x(), by.y());
        event->accept();
        return;
    }
    float px = 0.0f, py = 0.0f, pz = 0.0f;  // moves never change the last point
    GetGame().OnMouseMove(p.x(), p.y(), px, py, pz);
    // The cursor while a button drags it, else where a click would put it.
    GetGame().CursorAt(p.x(), p.y(), px, py, pz);
    emit cursorMoved(px, py, pz);
    QWidget::mouseMoveEvent(event);
}

void CStereonView::wheelEvent(QWheelEvent* event) {
    const QPointF p = event->position();
    control.Wheel(QPoint(static_cast<int>(p.x()), static_cast<int>(p.y())), event->angleDelta().y());
    event->accept();
}

void CStereonView::keyPressEvent(QKeyEvent* event) {
    if (control.Key(event->key(), QPoint(width() / 2, height() / 2)))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}
