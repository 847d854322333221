// SPDX-License-Identifier: GPL-3.0-or-later
#include "CPlotPane.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include "CPlotCanvas.h"

namespace {
// Keeps a dock with a list of plots, a canvas and a summary in step with the library. The timer
// and a new choice both lead to Refresh, which samples the curve again only when the plot count,
// the change counter or the chosen row differs from what it last saw. The data it gives the canvas
// is what Text and ExportTo read back, so summary, picture and exported file show the same
// samples.
constexpr int kDecimals = 4;
QString Number(double v) { return QString::number(v, 'f', kDecimals); }
}  // namespace

// The widgets are made without a parent; the layouts on body and then setWidget take them over, so
// the dock ends up owning them.
CPlotPane::CPlotPane(QWidget* parent)
    : QDockWidget(tr("函数图像"), parent),
      canvas(new CPlotCanvas),
      choice(new QComboBox),
      summary(new QLabel),
      exportButton(new QPushButton(tr("导出图像…"))),
      deleteButton(new QPushButton(tr("删除"))) {
    setObjectName(QStringLiteral("plotPane"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->addWidget(choice);
    column->addWidget(canvas, 1);
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary->setWordWrap(true);
    column->addWidget(summary);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    deleteButton->setToolTip(tr("从图中删除这个函数图像"));
    buttons->addWidget(deleteButton);
    column->addLayout(buttons);
    setWidget(body);
    connect(&timer, &QTimer::timeout, this, &CPlotPane::Refresh);
    connect(choice, &QComboBox::currentIndexChanged, this, &CPlotPane::Refresh);
    connect(exportButton, &QPushButton::clicked, this, &CPlotPane::AskExport);
    connect(deleteButton, &QPushButton::clicked, this, &CPlotPane::DeleteChosen);
    // Runs while the dock is hidden, because it is Refresh that shows it when a plot turns up.
    timer.start(kRefreshMs);
    hide();
}

// Writes one extreme and where it lies. With exact forms it reads like "0.7071 = √2/2，此时 t = 1/2";
// without them the value is marked as numerical and the place becomes "t ≈ 0.5000".
QString CPlotPane::Extreme(double value, const std::string& exact, const std::string& parameter, double at,
                           const std::string& atExact) {
    const QString name = QString::fromStdString(parameter);
    QString text = Number(value);
    if (!exact.empty()) text += QStringLiteral(" = ") + QString::fromStdString(exact);
    else text += tr("（数值解）");
    const QString place = atExact.empty() ? name + QStringLiteral(" ≈ ") + Number(at)
                                          : name + QStringLiteral(" = ") + QString::fromStdString(atExact);
    return text + tr("，此时 %1").arg(place);
}

// Renames the entries in place and adds or drops them only at the end, so the current choice
// survives where it can.
void CPlotPane::Relabel(int count) {
    // Adding or removing entries can move the current index, and the signal would run Refresh
    // again in the middle of its own work.
    const QSignalBlocker block(choice);
    while (choice->count() > count) choice->removeItem(choice->count() - 1);
    for (int i = 0; i < count; ++i) {
        std::string function, parameter;
        double t = 0.0, value = 0.0;
        if (!GetGame().PlotNow(i, function, parameter, t, value)) {
            PlotData d;
            // Two samples are enough here, as only the names are used.
            GetGame().PlotCurve(i, 2, d);
            function = d.function;
            parameter = d.parameter;
        }
        const QString label =
            QString::fromStdString(function) + QStringLiteral(" (") + QString::fromStdString(parameter) + QStringLiteral(")");
        if (i < choice->count()) choice->setItemText(i, label);
        else choice->addItem(label);
    }
}

void CPlotPane::Refresh() {
    const int count = GetGame().PlotCount();
    const unsigned long long change = GetGame().ChangeCount();
    if (count != seenCount || change != seenChange) {
        Relabel(count);
        // A new plot is shown at once.
        if (count > seenCount && count > 0) {
            // If this moves the index, its signal runs Refresh from inside this call. The inner
            // run samples the curve and records the new state, and the outer one then returns at
            // the comparison below.
            choice->setCurrentIndex(count - 1);
            show();
        }
    }
    const int chosen = choice->currentIndex();
    // The index is compared too, which catches a new choice by the user as well as one moved by
    // Relabel with the signals blocked.
    if (count == seenCount && change == seenChange && chosen == seenChoice) return;
    seenCount = count;
    seenChange = change;
    seenChoice = chosen;
    PlotData d;
    // The combo box gives -1 when it is empty, and only an answer of 1 counts as a curve.
    const bool ok = chosen >= 0 && GetGame().PlotCurve(chosen, kSamples, d) == 1;
    canvas->SetPlot(d, ok);
    exportButton->setEnabled(ok);
    deleteButton->setEnabled(chosen >= 0);
    // Has to follow SetPlot, since Text reads the plot back from the canvas.
    summary->setText(Text());
}

const PlotData& CPlotPane::Plot() const { return canvas->Plot(); }

QString CPlotPane::Text() const {
    const PlotData& d = canvas->Plot();
    // No samples can mean two things: plots exist but the chosen one gives no curve, or there are
    // none and the hint on how to draw one is shown.
    if (d.t.empty()) return GetGame().PlotCount() ? tr("这个函数在图中已无定义") : tr("（用 图像(f, t) 画出函数）");
    const QString name = QString::fromStdString(d.parameter);
    // One arg call with all three strings fills them in a single pass, so a percent sign in the
    // name cannot be taken for a placeholder.
    QString text = tr("当前 %1 = %2，值 %3")
                       .arg(name, Number(d.at), d.atDefined ? Number(d.atValue) : tr("无定义"));
    if (d.hasMin) text += QStringLiteral("\n") + tr("最小值 ") + Extreme(d.minValue, d.minExact, d.parameter, d.minAt, d.minAtExact);
    if (d.hasMax) text += QStringLiteral("\n") + tr("最大值 ") + Extreme(d.maxValue, d.maxExact, d.parameter, d.maxAt, d.maxAtExact);
    return text;
}

// Paints the canvas's current data afresh at the export size, whatever the size of the pane. The
// suffix svg in any case picks SVG; every other name is written as PNG.
bool CPlotPane::ExportTo(const QString& path) const {
    const PlotData& d = canvas->Plot();
    if (d.t.empty()) return false;
    const QSize size(kExportWidth, kExportHeight);
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QString::fromStdString(d.function));
        QPainter painter;
        if (!painter.begin(&svg)) return false;
        CPlotCanvas::Paint(painter, size, d);
        return painter.end();
    }
    // The image starts with undefined pixels; Paint covers them all with white first.
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    CPlotCanvas::Paint(painter, size, d);
    // The painter must let go of the image before it is saved.
    painter.end();
    return image.save(path, "PNG");
}

void CPlotPane::AskExport() {
    const QString path = QFileDialog::getSaveFileName(this, tr("导出函数图像"), QString(),
                                                      tr("SVG 图 (*.svg);;PNG 图片 (*.png)"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) return;
    if (!ExportTo(path)) QMessageBox::warning(this, windowTitle(), tr("无法写入 %1").arg(path));
}

void CPlotPane::DeleteChosen() {
    const int chosen = choice->currentIndex();
    if (chosen < 0) return;
    const QString name = tr("删除函数图像 %1").arg(choice->currentText());
    // Captures the index by value, so the change does not depend on the list, which is relabelled
    // after the deletion.
    const auto change = [chosen] { GetGame().DeletePlot(chosen); };
    if (runCommand) runCommand(change, name.toStdString());
    else change();
    // Updates list, picture and summary at once rather than at the next tick.
    Refresh();
}
