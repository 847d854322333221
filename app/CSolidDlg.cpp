// SPDX-License-Identifier: GPL-3.0-or-later
#include "CSolidDlg.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "CExpressionSpinBox.h"

namespace {

// Collects the measures of one solid in a form and lets OK through only when they make such a
// solid. The small predicates on the kind decide everything that depends on it: which boxes are
// enabled, which values Params() passes on and which tests Problem() makes, so a new kind has to
// be placed in each of them. Three numbers, size, height and top, serve all kinds and change their
// meaning with the kind, which LabelsOf() tells the user. OK runs TryAccept(), which hands
// Params() to Problem() and either shows the answer or closes the dialog.
constexpr int kSizeDecimals = 3;
// These defaults pass Problem() for every kind listed: the top 0.5 is below the size 1, and the
// lateral edge 2 is longer than 0.7071, the circumradius of a square with edge 1.
constexpr double kDefaultSize = 1.0;
constexpr double kDefaultHeight = 2.0;
constexpr double kDefaultTop = 0.5;
constexpr int kDefaultSides = 4;

struct KindRow {
    int kind;
    const char* name;
};
// The rows give the order of the list. Each kind travels as its item's data, so rows can be moved
// without changing what Params() returns.
const KindRow kKinds[] = {
    {kSolidPrism, QT_TRANSLATE_NOOP("CSolidDlg", "正棱柱")},    {kSolidPyramid, QT_TRANSLATE_NOOP("CSolidDlg", "正棱锥")}, {kSolidPyramidByLateral, QT_TRANSLATE_NOOP("CSolidDlg", "正棱锥（给定侧棱）")},
    {kSolidFrustum, QT_TRANSLATE_NOOP("CSolidDlg", "正棱台")},  {kSolidCuboid, QT_TRANSLATE_NOOP("CSolidDlg", "长方体")},  {kSolidRightCorner, QT_TRANSLATE_NOOP("CSolidDlg", "墙角四面体（三条棱两两垂直）")},
    {kSolidCylinder, QT_TRANSLATE_NOOP("CSolidDlg", "圆柱")},   {kSolidCone, QT_TRANSLATE_NOOP("CSolidDlg", "圆锥")},      {kSolidConeFrustum, QT_TRANSLATE_NOOP("CSolidDlg", "圆台")},
    {kSolidSphere, QT_TRANSLATE_NOOP("CSolidDlg", "球")},
    {kSolidTetrahedron, QT_TRANSLATE_NOOP("CSolidDlg", "正四面体")}, {kSolidOctahedron, QT_TRANSLATE_NOOP("CSolidDlg", "正八面体")},
    {kSolidDodecahedron, QT_TRANSLATE_NOOP("CSolidDlg", "正十二面体")}, {kSolidIcosahedron, QT_TRANSLATE_NOOP("CSolidDlg", "正二十面体")},
};

// The regular polyhedra: an edge length alone.
bool Regular(int kind) { return kind >= kSolidTetrahedron && kind <= kSolidIcosahedron; }
// Only a sphere and the regular polyhedra have no height.
bool HasHeight(int kind) { return kind != kSolidSphere && !Regular(kind); }

// The kinds with a regular polygon as base; for these alone the number of sides and the choice
// between edge and radius count.
bool HasSides(int kind) {
    return kind == kSolidPrism || kind == kSolidPyramid || kind == kSolidFrustum || kind == kSolidPyramidByLateral;
}
// Three edges at right angles, the third of them kept in the top field.
bool RightAngled(int kind) { return kind == kSolidCuboid || kind == kSolidRightCorner; }
bool HasTop(int kind) { return kind == kSolidFrustum || kind == kSolidConeFrustum || RightAngled(kind); }
// A pyramid by its lateral edge is left out: with the apex off the axis its lateral edges would
// differ, and one length could not describe them.
bool HasOffset(int kind) { return HasSides(kind) && kind != kSolidPyramidByLateral; }

// The three size fields' labels of a kind: size, height, top.
struct Labels {
    const char *size, *height, *top;
};
// The strings come back untranslated, and KindChanged() passes them through tr(). Kinds without a
// height or top still get those labels, beside disabled boxes.
Labels LabelsOf(int kind, bool byEdge) {
    const char* const height = QT_TRANSLATE_NOOP("CSolidDlg", "高：");
    const char* const top = QT_TRANSLATE_NOOP("CSolidDlg", "上底（半径或棱长）：");
    switch (kind) {
        case kSolidCuboid:
            // The order is size, height, top, so the second edge of the base comes last, here and
            // for the corner below.
            return {QT_TRANSLATE_NOOP("CSolidDlg", "长 AB："), QT_TRANSLATE_NOOP("CSolidDlg", "高 AA₁："),
                    QT_TRANSLATE_NOOP("CSolidDlg", "宽 AD：")};
        case kSolidRightCorner:
            return {QT_TRANSLATE_NOOP("CSolidDlg", "PA："), QT_TRANSLATE_NOOP("CSolidDlg", "PC："),
                    QT_TRANSLATE_NOOP("CSolidDlg", "PB：")};
        case kSolidSphere: return {QT_TRANSLATE_NOOP("CSolidDlg", "半径："), height, top};
        case kSolidTetrahedron:
        case kSolidOctahedron:
        case kSolidDodecahedron:
        case kSolidIcosahedron: return {QT_TRANSLATE_NOOP("CSolidDlg", "棱长："), height, top};
        default: break;
    }
    // A cylinder or a cone reads as a radius even while the edge box is ticked, because it has no
    // sides.
    const char* size = HasSides(kind) && byEdge ? QT_TRANSLATE_NOOP("CSolidDlg", "底面棱长：")
                                                : QT_TRANSLATE_NOOP("CSolidDlg", "底面半径：");
    // The lateral edge has no field of its own: it is typed into the height box and travels in
    // SolidParams::height.
    return {size, kind == kSolidPyramidByLateral ? QT_TRANSLATE_NOOP("CSolidDlg", "侧棱长：") : height, top};
}

// A `low` of 0 still lets 0 be entered; refusing it is left to Problem().
CExpressionSpinBox* SizeBox(double low, double value, const char* name, QWidget* parent) {
    auto* box = new CExpressionSpinBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setDecimals(kSizeDecimals);
    box->setRange(low, kSolidMaxSize);
    box->setValue(value);
    return box;
}

// The base's circumradius: the apex of a pyramid by its lateral edge lies
// above the base only for a lateral edge longer than it.
double Circumradius(const SolidParams& s) {
    const double pi = std::acos(-1.0);
    // A side of length a spans the angle 2π/n at the centre, so R = a / (2 sin(π/n)): edge 1 gives
    // 0.7071 for a square and 1 for a hexagon. By radius, the size is R already.
    return s.byEdge ? s.size / (2.0 * std::sin(pi / s.sides)) : s.size;
}

}  // namespace

CSolidDlg::CSolidDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("常用立体"));
    kindBox = new QComboBox(this);
    kindBox->setObjectName(QStringLiteral("kind"));
    for (const KindRow& row : kKinds) kindBox->addItem(tr(row.name), row.kind);
    sidesBox = new QSpinBox(this);
    sidesBox->setObjectName(QStringLiteral("sides"));
    sidesBox->setRange(kSolidMinSides, kSolidMaxSides);
    sidesBox->setValue(kDefaultSides);
    byEdgeBox = new QCheckBox(tr("按底面棱长"), this);
    byEdgeBox->setObjectName(QStringLiteral("byEdge"));
    byEdgeBox->setChecked(true);  // a textbook sizes regular solids by their edges
    sizeLabel = new QLabel(this);
    heightLabel = new QLabel(this);
    topLabel = new QLabel(this);
    sizeBox = SizeBox(0.0, kDefaultSize, "size", this);
    heightBox = SizeBox(0.0, kDefaultHeight, "height", this);
    topBox = SizeBox(0.0, kDefaultTop, "top", this);
    // Offsets may go either way, hence the negative lower end.
    offsetXBox = SizeBox(-kSolidMaxSize, 0.0, "offsetX", this);
    offsetYBox = SizeBox(-kSolidMaxSize, 0.0, "offsetY", this);
    equatorBox = new QCheckBox(tr("画出赤道"), this);
    equatorBox->setObjectName(QStringLiteral("equator"));
    equatorBox->setChecked(true);
    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problem"));

    auto* form = new QFormLayout(this);
    form->addRow(tr("立体："), kindBox);
    form->addRow(tr("底面边数："), sidesBox);
    form->addRow(QString(), byEdgeBox);
    form->addRow(sizeLabel, sizeBox);
    form->addRow(heightLabel, heightBox);
    form->addRow(topLabel, topBox);
    form->addRow(tr("顶面偏移 x："), offsetXBox);
    form->addRow(tr("顶面偏移 y："), offsetYBox);
    form->addRow(QString(), equatorBox);
    form->addRow(problemLabel);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CSolidDlg::TryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // Connected only now, because KindChanged() uses nearly all the widgets and adding the first
    // item to the list already changes its current index.
    connect(kindBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CSolidDlg::KindChanged);
    connect(byEdgeBox, &QCheckBox::toggled, this, &CSolidDlg::KindChanged);
    // Nothing has fired the signals since they were connected, so labels and enabled states are
    // set once by hand.
    KindChanged();
}

// Boxes are disabled, not reset, so a number typed for one kind is still there when the user comes
// back to it.
void CSolidDlg::KindChanged() {
    const int kind = kindBox->currentData().toInt();
    const bool sides = HasSides(kind);
    sidesBox->setEnabled(sides);
    byEdgeBox->setEnabled(sides);
    heightBox->setEnabled(HasHeight(kind));
    topBox->setEnabled(HasTop(kind));
    offsetXBox->setEnabled(HasOffset(kind));
    offsetYBox->setEnabled(HasOffset(kind));
    equatorBox->setEnabled(kind == kSolidSphere);
    const Labels labels = LabelsOf(kind, byEdgeBox->isChecked());
    sizeLabel->setText(tr(labels.size));
    heightLabel->setText(tr(labels.height));
    topLabel->setText(tr(labels.top));
    // The message was about the previous choice.
    problemLabel->clear();
}

SolidParams CSolidDlg::Params() const {
    const int kind = kindBox->currentData().toInt();
    SolidParams s{};
    s.kind = kind;
    s.sides = sidesBox->value();
    // The tick may survive from another kind; without sides the size is not a base edge, so the
    // flag is dropped.
    s.byEdge = HasSides(kind) && byEdgeBox->isChecked() ? 1 : 0;
    s.size = static_cast<float>(sizeBox->Exact());
    // Disabled boxes keep their numbers, so what the kind does not use is sent as 0 here and
    // below. The sides and the equator flag go out as they stand.
    s.height = HasHeight(kind) ? static_cast<float>(heightBox->Exact()) : 0.0f;
    s.topSize = HasTop(kind) ? static_cast<float>(topBox->Exact()) : 0.0f;
    s.offsetX = HasOffset(kind) ? static_cast<float>(offsetXBox->Exact()) : 0.0f;
    s.offsetY = HasOffset(kind) ? static_cast<float>(offsetYBox->Exact()) : 0.0f;
    s.equator = equatorBox->isChecked() ? 1 : 0;
    return s;
}

QString CSolidDlg::Problem(const SolidParams& s) {
    // Written as !(x > 0) so that a NaN is refused along with zero and negative sizes.
    if (!(s.size > 0.0f)) return tr("底面半径（或棱长）必须大于 0");
    if (HasHeight(s.kind) && !(s.height > 0.0f)) return tr("高必须大于 0");
    // This must come before the frustum test, since HasTop() holds for these kinds too: a cuboid
    // with size 1 and top 2 is fine, while a frustum with them is refused.
    if (RightAngled(s.kind)) return s.topSize > 0.0f ? QString() : tr("三条棱长都必须大于 0");
    if (HasTop(s.kind) && !(s.topSize > 0.0f && s.topSize < s.size))
        return tr("上底必须大于 0 并且小于下底");
    // At equality the apex would lie in the base plane. For a square with edge 1, a lateral edge
    // of 0.7 is refused and 0.8 puts the apex about 0.374 above the base.
    if (s.kind == kSolidPyramidByLateral && !(s.height > Circumradius(s)))
        return tr("侧棱必须长于底面外接圆的半径");
    return QString();
}

void CSolidDlg::TryAccept() {
    const QString problem = Problem(Params());
    // Set in both cases, so an earlier message goes away once the sizes are good.
    problemLabel->setText(problem);
    if (problem.isEmpty()) accept();
}
