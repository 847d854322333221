// SPDX-License-Identifier: GPL-3.0-or-later
#include "CExportDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStringList>

#include "CExpressionSpinBox.h"
#include "ExportFormat.h"
#include "Utf8Text.h"

namespace {

// The format is kept under a key of its own, read by the constructor and written by Remember as
// the enum's number, so renumbering ExportOptions::Format would change what a stored choice means.
const char* const kFormatKey = "Export/format";
constexpr int kScaleDecimals = 2;
constexpr double kScaleStep = 0.5;
constexpr double kLineWidthStep = 0.25;
constexpr int kPathWidth = 320;  // pixels, so a whole file name fits


// The file dialog's type of a format, e.g. "PNG 图像 (*.png)".
QString Filter(const ExportFormat& c) {
    // browse finds the chosen format again by comparing these texts, so no two formats may give
    // the same one.
    return c.Label() + QStringLiteral(" (*.") + QLatin1String(c.suffix) + QLatin1Char(')');
}

// Only the part after the last dot is replaced: "a/fig.v2.svg" becomes "a/fig.v2.png" for PNG. A
// path with no base name, such as ".png", gets the default name 图形.
QString WithSuffix(const QString& path, ExportOptions::Format format) {
    const QFileInfo info(path);
    const QString base = info.completeBaseName().isEmpty() ? CExportDlg::tr("图形") : info.completeBaseName();
    const QString folder = info.path();
    const QString name = base + QLatin1Char('.') + ExportOptions::SuffixOf(format);
    // QFileInfo::path() answers "." for a bare name, so "fig.svg" comes back as "fig.png" and not
    // "./fig.png"; a "./" that was typed is kept.
    return folder == QLatin1String(".") && !path.startsWith(QLatin1String("./"))
               ? name
               : folder + QLatin1Char('/') + name;
}

}  // namespace

// The fields are filled before any signal is connected, so no handler runs on a half-built form;
// the closing formatChosen call then brings the dependent fields into line with the format.
CExportDlg::CExportDlg(const QString& suggestedPath, QWidget* parent, bool answersOffered)
    : QDialog(parent),
      path(new QLineEdit(this)),
      format(new QComboBox(this)),
      scale(new CExpressionSpinBox(this)),
      lineWidth(new CExpressionSpinBox(this)),
      background(new QComboBox(this)),
      axes(new QComboBox(this)),
      markers(new QComboBox(this)),
      answers(new QCheckBox(tr("在图形下方排出答案（每条“度量”语句的名称与精确值）"), this)),
      answersAvailable(answersOffered) {
    setWindowTitle(tr("导出"));
    QSettings settings;
    ExportOptions options;
    options.Load(settings);

    for (const ExportFormat& c : ExportFormat::All()) format->addItem(c.Label(), int(c.format));
    const int lastFormat = settings.value(QLatin1String(kFormatKey), int(ExportOptions::Format::kSvg)).toInt();
    const int formatIndex = format->findData(lastFormat);
    // findData answers -1 for a stored number that is not in the list; the first format is taken
    // then, since index -1 would leave the box with no choice.
    format->setCurrentIndex(formatIndex >= 0 ? formatIndex : 0);
    path->setMinimumWidth(kPathWidth);
    // This has to follow the choice of format, because ChosenFormat reads the combo box.
    path->setText(WithSuffix(suggestedPath, ChosenFormat()));
    auto* browseButton = new QPushButton(tr("浏览(&B)..."), this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(path, 1);
    fileRow->addWidget(browseButton);

    scale->setObjectName(QStringLiteral("scale"));
    lineWidth->setObjectName(QStringLiteral("lineWidth"));
    scale->setRange(ExportOptions::kMinScale, ExportOptions::kMaxScale);
    scale->setDecimals(kScaleDecimals);
    scale->setSingleStep(kScaleStep);
    scale->setSuffix(tr(" 倍"));
    scale->setValue(options.scale);
    lineWidth->setRange(ExportOptions::kMinLineWidth, ExportOptions::kMaxLineWidth);
    // The line width shares the two decimals of the scale, which is enough to show its steps of
    // 0.25.
    lineWidth->setDecimals(kScaleDecimals);
    lineWidth->setSingleStep(kLineWidthStep);
    lineWidth->setSuffix(tr(" 像素"));
    lineWidth->setValue(options.lineWidth);
    background->addItem(tr("白色"), false);
    background->addItem(tr("透明"), true);
    background->setCurrentIndex(options.transparent ? 1 : 0);
    axes->addItem(tr("与屏幕相同"), int(ExportOptions::Axes::kAsShown));
    axes->addItem(tr("画出"), int(ExportOptions::Axes::kOn));
    axes->addItem(tr("不画"), int(ExportOptions::Axes::kOff));
    axes->setCurrentIndex(axes->findData(int(options.axes)));
    markers->addItem(tr("小圆点"), true);
    markers->addItem(tr("不画"), false);
    markers->setCurrentIndex(options.markers ? 0 : 1);

    auto* form = new QFormLayout(this);
    form->addRow(tr("文件(&F)："), fileRow);
    form->addRow(tr("格式(&T)："), format);
    form->addRow(tr("放大(&S)："), scale);
    form->addRow(tr("线宽(&W)："), lineWidth);
    form->addRow(tr("背景(&G)："), background);
    form->addRow(tr("坐标系(&A)："), axes);
    form->addRow(tr("点标记(&M)："), markers);
    form->addRow(tr("答案(&K)："), answers);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("导出"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    form->addRow(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &CExportDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CExportDlg::reject);
    connect(browseButton, &QPushButton::clicked, this, &CExportDlg::browse);
    // This signal also fires when code changes the index, so browse and pathEdited reach
    // formatChosen just by setting the combo box.
    connect(format, &QComboBox::currentIndexChanged, this, &CExportDlg::formatChosen);
    // textEdited reports only the user's typing, not setText; a suffix rewritten by formatChosen
    // therefore does not come back through pathEdited.
    connect(path, &QLineEdit::textEdited, this, &CExportDlg::pathEdited);
    formatChosen();
}

ExportOptions::Format CExportDlg::ChosenFormat() const {
    return ExportOptions::Format(format->currentData().toInt());
}

QString CExportDlg::Path() const { return path->text().trimmed(); }

ExportOptions CExportDlg::Options() const {
    ExportOptions options;
    // Exact() keeps the full value of a typed expression: 2/3 is passed on as 0.666…, where
    // value() would give 0.67.
    options.scale = scale->Exact();
    options.lineWidth = lineWidth->Exact();
    // The combo box keeps its choice while it is disabled, so the format is tested here too and a
    // vector format gets no transparency.
    options.transparent = ChosenFormat() == ExportOptions::Format::kPng && background->currentData().toBool();
    options.axes = ExportOptions::Axes(axes->currentData().toInt());
    options.markers = markers->currentData().toBool();
    return options;
}

void CExportDlg::Remember() const {
    QSettings settings;
    ExportOptions options = Options();
    // The background is remembered as chosen, even while a vector format
    // has it switched off.
    options.transparent = background->currentData().toBool();
    options.Save(settings);
    settings.setValue(QLatin1String(kFormatKey), int(ChosenFormat()));
}

void CExportDlg::browse() {
    QStringList filters;
    QString selected;
    for (const ExportFormat& c : ExportFormat::All()) {
        filters << Filter(c);
        // The file dialog opens on the current format's type and writes the user's pick back into
        // the same string.
        if (c.format == ChosenFormat()) selected = Filter(c);
    }
    const QString chosen = QFileDialog::getSaveFileName(this, tr("导出"), Path(),
                                                        filters.join(QLatin1String(";;")), &selected);
    // An empty name means the user cancelled; path, format and browsedPath stay as they were.
    if (chosen.isEmpty()) return;
    // The type chosen in the file dialog is the format, whatever the name says.
    for (const ExportFormat& c : ExportFormat::All())
        if (Filter(c) == selected) format->setCurrentIndex(format->findData(int(c.format)));
    // The format is set first because the suffix comes from it: the name "a.svg" with the PNG type
    // gives "a.png". This also overwrites whatever formatChosen did to the previous path in the
    // loop above.
    path->setText(WithSuffix(chosen, ChosenFormat()));
    browsedPath = Path();
}

// A tick survives while the box is disabled, so both states count; going back to a format with an
// answer key brings the earlier tick back into force.
bool CExportDlg::WithAnswers() const { return answers->isEnabled() && answers->isChecked(); }

void CExportDlg::formatChosen() {
    background->setEnabled(ChosenFormat() == ExportOptions::Format::kPng);
    const ExportFormat* row = ExportFormat::Of(ChosenFormat());
    answers->setEnabled(answersAvailable && row && row->answerKey);
    // A path that already fits the format is left alone. When the user types "fig.png", pathEdited
    // selects PNG and control arrives here; a setText then would move the cursor while they type.
    // An empty path stays empty and does not turn into the default name.
    if (!Path().isEmpty() && ExportOptions::FormatOf(Path()) != ChosenFormat())
        path->setText(WithSuffix(Path(), ChosenFormat()));
}

void CExportDlg::pathEdited() {
    const ExportOptions::Format typed = ExportOptions::FormatOf(Path());
    // A suffix that names no format leaves the combo box as it is, so the format does not jump
    // about while a name is half typed.
    if (typed != ExportOptions::Format::kNone) format->setCurrentIndex(format->findData(int(typed)));
}

// Each refusal returns before Remember and QDialog::accept, so the dialog stays open and the
// settings keep their old values.
void CExportDlg::accept() {
    if (Path().isEmpty()) {
        QMessageBox::warning(this, tr("导出"), tr("请输入要导出的文件名。"));
        return;
    }
    if (CExpressionSpinBox::RefuseBad(this, {scale, lineWidth})) return;
    // A file chosen with 浏览 was confirmed there; a typed one is asked about.
    if (QFileInfo::exists(Path()) && Path() != browsedPath &&
        QMessageBox::question(this, tr("导出"), tr("“%1”已存在。要替换它吗？").arg(Path()),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    Remember();
    QDialog::accept();
}
