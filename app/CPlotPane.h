// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "函数图像" dock beside the view: the curves `plot(f, t)` asked for,
// one at a time (a list chooses), with the parameter's value now and the
// function's there, and the least and greatest values with the t where
// they are, exact where the exact forms know them and said to be numeric
// otherwise. It follows the figure a few times a second and recomputes
// only when the figure changed; the curve exports as SVG or PNG. The
// plots are the figure's own (kept in its document, brought back by
// undo); 删除 deletes the one shown as an undo step.
#include <functional>

#include <QDockWidget>
#include <QString>
#include <QTimer>

#include "GameApi.h"

class CPlotCanvas;
class QComboBox;
class QLabel;
class QPushButton;

class CPlotPane : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 200;
    static constexpr int kSamples = 200;
    static constexpr int kExportWidth = 640;
    static constexpr int kExportHeight = 400;

    explicit CPlotPane(QWidget* parent = nullptr);

    // Runs a change of the figure as one undo step named `name` (the
    // window hands it to the document); without one the change just runs.
    using CommandRunner = std::function<void(const std::function<void()>& change, const std::string& name)>;
    void SetCommandRunner(CommandRunner runner) { runCommand = std::move(runner); }

    // Reads the plots again (when the figure changed) and shows the one chosen.
    void Refresh();
    // The summary under the curve: now, least, greatest.
    QString Text() const;
    const PlotData& Plot() const;
    // Writes the curve shown to an .svg or .png file (by its suffix); false
    // with nothing written when there is no curve or the file cannot be.
    bool ExportTo(const QString& path) const;
    CPlotCanvas* Canvas() const { return canvas; }
    QComboBox* Choice() const { return choice; }
    QPushButton* DeleteButton() const { return deleteButton; }

    // "4.4721 = 2√5（t = 1/2）", or "5.1231（数值解，t ≈ 0.6180）".
    static QString Extreme(double value, const std::string& exact, const std::string& parameter, double at,
                           const std::string& atExact);

private:
    CPlotCanvas* canvas;
    QComboBox* choice;
    QLabel* summary;
    QPushButton* exportButton;
    QPushButton* deleteButton;
    QTimer timer;
    CommandRunner runCommand;
    unsigned long long seenChange = ~0ull;
    int seenCount = -1;
    int seenChoice = -1;

    void AskExport();
    void DeleteChosen();
    // The list's entry of each plot: its function and parameter.
    void Relabel(int count);
};
