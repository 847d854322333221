#include "CStereonView.h"

#include <string>

#include <QCoreApplication>
#include <QLibrary>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "CStereonDoc.h"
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

struct ViewCommand {
    int id;
    bool marksModified;
};

// Every geometry command and whether it changes the figure.
constexpr ViewCommand kViewCommands[] = {
    {cmd::kConstructPoint, true},         {cmd::kConstructLine, true},
    {cmd::kConstructFace, true},          {cmd::kConstructPolyhedron, true},
    {cmd::kConstructPointOnLine, true},   {cmd::kConstructPointPlusVectors, true},
    {cmd::kConstructCentroid, true},      {cmd::kConstructLineFace, true},
    {cmd::kConstructLineLine, true},      {cmd::kEditDelete, true},
    {cmd::kEditSelectAll, false},         {cmd::kEditClearSelection, false},
    {cmd::kDrawPoint, false},             {cmd::kViewAxes, false},
    {cmd::kViewHide, false},              {cmd::kViewShow, false},
    {cmd::kViewShowAll, false},           {cmd::kViewHideButton, false},
    {cmd::kViewMove, false},              {cmd::kViewStopMove, false},
    {cmd::kViewStopAllMoves, false},      {cmd::kViewMoveButton, false},
    {cmd::kViewRotate, false},            {cmd::kViewStopRotate, false},
    {cmd::kViewStopAllRotations, false},  {cmd::kViewRotateButton, false},
};

// Client-area pixel of a mouse event, truncated toward zero like every
// float-to-int conversion the library makes.
QPoint ClientPoint(const QMouseEvent& event) {
    const QPointF p = event.position();
    return QPoint(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

const ViewCommand* FindCommand(int id) {
    for (const ViewCommand& c : kViewCommands)
        if (c.id == id) return &c;
    return nullptr;
}

}  // namespace

CStereonView::CStereonView(CStereonDoc* doc, QWidget* parent)
    : QWidget(parent), document(doc), rendererFactory(LoadRendererFromProgramFolder) {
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

IPixra* CStereonView::AcquireRenderer() {
    if (renderer) return renderer;
    if (!rendererFactory) return nullptr;
    // winId() makes this widget a native window; its id is the handle.
    renderer = rendererFactory(reinterpret_cast<void*>(winId()));
    return renderer;
}

void CStereonView::RenderTick() {
    IPixra* r = AcquireRenderer();
    if (pendingInit == 1) {
        GetGame().Init();
        pendingInit = 0;
    }
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const PixraRect rect{topLeft.x(), topLeft.y(), topLeft.x() + width(),
                         topLeft.y() + height()};
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    // Without a renderer there is nothing to size or draw with: skip the
    // frame and try to load it again on the next tick.
    if (!r) return;
    r->SetViewport(rect);
    GetGame().SetPixra(r);
    GetGame().Origin((rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2);
    GetGame().Go();
}

bool CStereonView::HandlesCommand(int id) { return FindCommand(id) != nullptr; }

void CStereonView::OnCommand(int id) {
    const ViewCommand* command = FindCommand(id);
    if (!command) return;
    GameApi& game = GetGame();
    switch (id) {
    case cmd::kConstructPoint: game.CreatePN(lastX, lastY, lastZ, kPointName); break;
    case cmd::kConstructLine: game.ConstructLine(); break;
    case cmd::kConstructFace: game.ConstructFace(); break;
    case cmd::kConstructPolyhedron: game.CreatePolyhedron(); break;
    case cmd::kConstructPointOnLine: game.ConstructPoint(facade::kPointOnSegment); break;
    case cmd::kConstructPointPlusVectors: game.ConstructPoint(facade::kPointPlusVectors); break;
    case cmd::kConstructCentroid: game.ConstructPoint(facade::kWeightedCentre); break;
    case cmd::kConstructLineFace: game.ConstructPoint(facade::kLineFaceIntersection); break;
    case cmd::kConstructLineLine: game.ConstructPoint(facade::kLineLineIntersection); break;
    case cmd::kEditDelete: game.Delete(0); break;
    case cmd::kEditSelectAll: game.SelectAll(); break;
    case cmd::kEditClearSelection: game.ClearSelected(); break;
    case cmd::kDrawPoint:
        drawPointFlag = 1 - drawPointFlag;
        game.HelpLine(drawPointFlag);
        emit togglesChanged();
        break;
    case cmd::kViewAxes:
        axesFlag = 1 - axesFlag;
        game.SetCDTShow(axesFlag);
        emit togglesChanged();
        break;
    // Hide, Move and Rotator share the group modes: start a group, end
    // the last, end all, make a button.
    case cmd::kViewHide: game.Hide(facade::kGroupStart); break;
    case cmd::kViewShow: game.Hide(facade::kGroupStopLast); break;
    case cmd::kViewShowAll: game.Hide(facade::kGroupStopAll); break;
    case cmd::kViewHideButton: game.Hide(facade::kGroupButton); break;
    case cmd::kViewMove: game.Move(facade::kGroupStart); break;
    case cmd::kViewStopMove: game.Move(facade::kGroupStopLast); break;
    case cmd::kViewStopAllMoves: game.Move(facade::kGroupStopAll); break;
    case cmd::kViewMoveButton: game.Move(facade::kGroupButton); break;
    case cmd::kViewRotate: game.Rotator(facade::kGroupStart); break;
    case cmd::kViewStopRotate: game.Rotator(facade::kGroupStopLast); break;
    case cmd::kViewStopAllRotations: game.Rotator(facade::kGroupStopAll); break;
    case cmd::kViewRotateButton: game.Rotator(facade::kGroupButton); break;
    default: break;
    }
    if (command->marksModified && document) document->SetModifiedFlag(true);
}

void CStereonView::ReapplyToggles() {
    GetGame().HelpLine(drawPointFlag);
    GetGame().SetCDTShow(axesFlag);
}

void CStereonView::PaintFigure(QPainter& painter, const QRect& page) {
    const QPixmap frame = grab();
    if (frame.isNull() || page.isEmpty()) return;
    const QSize logical = frame.deviceIndependentSize().toSize();
    const QSize fitted = logical.scaled(page.size(), Qt::KeepAspectRatio);
    const QRect target(page.left() + (page.width() - fitted.width()) / 2,
                       page.top() + (page.height() - fitted.height()) / 2,
                       fitted.width(), fitted.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(target, frame);
}

void CStereonView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!timer.isActive()) timer.start();
}

void CStereonView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = ClientPoint(*event);
    if (event->button() == Qt::LeftButton) {
        std::string name = kPointName;
        GetGame().OnLButtonDown(p.x(), p.y(), lastX, lastY, lastZ, name);
    } else if (event->button() == Qt::RightButton) {
        GetGame().OnRButtonDown(p.x(), p.y(), lastX, lastY, lastZ);
    }
    QWidget::mousePressEvent(event);
}

void CStereonView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = ClientPoint(*event);
    if (event->button() == Qt::LeftButton) {
        GetGame().OnLButtonUp(p.x(), p.y(), lastX, lastY, lastZ);
    } else if (event->button() == Qt::RightButton) {
        GetGame().OnRButtonUp(p.x(), p.y(), lastX, lastY, lastZ);
    }
    QWidget::mouseReleaseEvent(event);
}

void CStereonView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = ClientPoint(*event);
    float px = 0.0f, py = 0.0f, pz = 0.0f;  // moves never change the last point
    GetGame().OnMouseMove(p.x(), p.y(), px, py, pz);
    QWidget::mouseMoveEvent(event);
}
