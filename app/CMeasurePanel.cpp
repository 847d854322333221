// SPDX-License-Identifier: GPL-3.0-or-later
#include "CMeasurePanel.h"

#include <QLabel>
#include <QScrollArea>
#include <QStringList>

#include "GameApi.h"

namespace {
// QT_TRANSLATE_NOOP only marks the text for extraction; Refresh translates it through tr, so the
// context named here must stay the class name.
const char* const kNothing = QT_TRANSLATE_NOOP("CMeasurePanel", "选择点、线段、面或立体以度量。");

QString Name(const MeasureItem& item) { return QString::fromUtf8(item.subject); }

QString Number(double value) { return QString::number(value, 'f', CMeasurePanel::kDecimals); }

// "= 1.4142 = √2", or "= 1.4142" without an exact form.
QString SizeText(const MeasureItem& item) {
    QString text = QStringLiteral(" = ") + Number(item.value);
    // An exact form that starts with the terminating zero is empty, and then only the decimal
    // value is shown.
    if (item.exact[0]) text += QStringLiteral(" = ") + QString::fromUtf8(item.exact);
    return text;
}

// "= 60°", or ": cos θ = √3/3, θ ≈ 54.7356°", or "≈ 12.3456°".
QString AngleText(const MeasureItem& item) {
    const QString exact = QString::fromUtf8(item.exact);
    const QString degrees = Number(item.value) + QStringLiteral("°");
    // This test must come before the general one: "60°" is also non-empty and would otherwise read
    // ": 60°, θ ≈ 60.0000°". Any other exact text is an expression in θ, so the decimal degrees
    // follow it.
    if (exact.endsWith(QStringLiteral("°"))) return QStringLiteral(" = ") + exact;
    if (!exact.isEmpty()) return QStringLiteral(": ") + exact + QStringLiteral(", θ ≈ ") + degrees;
    return QStringLiteral(" ≈ ") + degrees;
}

// The leading space is part of the result, so a nameless item adds neither brackets nor a trailing
// gap to the title.
QString Subject(const MeasureItem& item) {
    const QString name = Name(item);
    return name.isEmpty() ? QString() : QStringLiteral(" (") + name + QStringLiteral(")");
}
}  // namespace

CMeasurePanel::CMeasurePanel(QWidget* parent) : QDockWidget(tr("度量"), parent), label(new QLabel) {
    setObjectName(QStringLiteral("measurePanel"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(kMargin);
    label->setWordWrap(true);
    setMinimumWidth(kMinimumWidth);
    auto* scroll = new QScrollArea;
    // The label follows the width of the scroll area, which lets word wrap work; long text then
    // scrolls vertically.
    scroll->setWidgetResizable(true);
    scroll->setWidget(label);
    setWidget(scroll);
    // The panel polls: each tick reads the selection and plots again, so nothing has to notify it
    // of a change. The direct call to Refresh below fills the label before the first tick.
    connect(&timer, &QTimer::timeout, this, &CMeasurePanel::Refresh);
    timer.start(kRefreshMs);
    Refresh();
}

QString CMeasurePanel::Line(const MeasureItem& item) {
    // One row per kind: its title and whether its value is an angle.
    struct Row {
        int kind;
        const char* title;
        bool angle;
    };
    // The table is built once, but its titles are translated at each lookup. A new kind needs a
    // row here, with the flag set if its value is in degrees.
    static const Row kRows[] = {
        {kMeasureDistance, QT_TRANSLATE_NOOP("CMeasurePanel", "距离"), false},           {kMeasurePointLine, QT_TRANSLATE_NOOP("CMeasurePanel", "点到直线的距离"), false},
        {kMeasurePointPlane, QT_TRANSLATE_NOOP("CMeasurePanel", "点到平面的距离"), false}, {kMeasureLineLine, QT_TRANSLATE_NOOP("CMeasurePanel", "异面直线的距离"), false},
        {kMeasureAngleLines, QT_TRANSLATE_NOOP("CMeasurePanel", "直线所成角"), true},     {kMeasureAngleLineFace, QT_TRANSLATE_NOOP("CMeasurePanel", "线面角"), true},
        {kMeasureDihedral, QT_TRANSLATE_NOOP("CMeasurePanel", "二面角"), true},           {kMeasureArea, QT_TRANSLATE_NOOP("CMeasurePanel", "面积"), false},
        {kMeasureSurface, QT_TRANSLATE_NOOP("CMeasurePanel", "表面积"), false},           {kMeasureVolume, QT_TRANSLATE_NOOP("CMeasurePanel", "体积"), false},
        {kMeasureParallelLines, QT_TRANSLATE_NOOP("CMeasurePanel", "平行直线的距离"), false},
        {kMeasureSurfacePath, QT_TRANSLATE_NOOP("CMeasurePanel", "表面上的最短路径"), false}, {kMeasureSectorAngle, QT_TRANSLATE_NOOP("CMeasurePanel", "侧面展开图的圆心角"), true},
        {kMeasureRadius, QT_TRANSLATE_NOOP("CMeasurePanel", "半径"), false},
        {kMeasureCombined, QT_TRANSLATE_NOOP("CMeasurePanel", "计算结果"), false},
        {kMeasureLinePlane, QT_TRANSLATE_NOOP("CMeasurePanel", "直线与平面的距离"), false},
        {kMeasurePlanePlane, QT_TRANSLATE_NOOP("CMeasurePanel", "平行平面的距离"), false},
    };
    const QString name = Name(item);
    // A named segment reads "|AC| = …".
    if (item.kind == kMeasureLength)
        return (name.isEmpty() ? tr("线段长") : QStringLiteral("|") + name + QStringLiteral("|")) +
               SizeText(item);
    for (const Row& row : kRows)
        if (row.kind == item.kind)
            return tr(row.title) + Subject(item) + (row.angle ? AngleText(item) : SizeText(item));
    // A kind without a row gives an empty string, which Refresh still adds as a blank line.
    return QString();
}

// Builds the text from the bottom up: measures or the hint first, then the plots and the last
// answer are each put in front. The label therefore reads answer, plots, measures, with blank
// lines between.
void CMeasurePanel::Refresh() {
    MeasureItem items[kMaxItems];
    const int count = GetGame().MeasureSelection(items, kMaxItems);
    QStringList lines;
    // The second bound keeps the loop inside the array even if the count exceeds its size.
    for (int i = 0; i < count && i < kMaxItems; ++i) lines << Line(items[i]);
    QString text = lines.isEmpty() ? tr(kNothing) : lines.join(QLatin1Char('\n'));
    // The plotted functions at the parameter's value now.
    QStringList plots;
    for (int i = 0; i < GetGame().PlotCount(); ++i) {
        std::string function, parameter;
        double t = 0.0, value = 0.0;
        // A plot for which PlotNow returns false is left out. The function value has fixed
        // decimals, while the parameter uses the default number format, so 0.5 stays "0.5".
        if (GetGame().PlotNow(i, function, parameter, t, value))
            plots << QString::fromStdString(function) + QStringLiteral(" = ") + QString::number(value, 'f', kDecimals) +
                         tr("（%1 = %2）").arg(QString::fromStdString(parameter)).arg(t);
    }
    if (!plots.isEmpty()) text = plots.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + text;
    if (!answer.isEmpty()) text = tr("命令栏：") + answer + QStringLiteral("\n\n") + text;
    // Most ticks change nothing; leaving the label alone then avoids needless repaints and keeps
    // text the user is selecting with the mouse.
    if (text == shown) return;
    shown = text;
    label->setText(text);
}

// The line stays on top through later refreshes until another replaces it; an empty one removes
// that section. Refreshing here shows it without waiting for the timer.
void CMeasurePanel::ShowAnswer(const QString& line) {
    answer = line;
    Refresh();
}
