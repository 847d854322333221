// SPDX-License-Identifier: GPL-3.0-or-later
#include "CExpressionSpinBox.h"

#include <QLineEdit>
#include <QMessageBox>

#include "AppLanguage.h"
#include "GameApi.h"

namespace {
// The expression's value, or false when the text is none (yet).
bool Evaluate(const QString& text, double& value) {
    // The reason for a failure is dropped here, which is why the language argument below does not
    // matter; ProblemOf asks again when the message is needed.
    ScriptResult error;
    return GetGame().EvaluateExpression(text.trimmed().toUtf8().constData(), value, error, 0) == 1;
}
}  // namespace

// Prefix and suffix are compared without their outer spaces, so with the suffix " 倍" both "2 倍"
// and "2倍" give "2".
QString CExpressionSpinBox::Bare(const QString& text) const {
    QString bare = text.trimmed();
    if (!prefix().isEmpty() && bare.startsWith(prefix().trimmed())) bare.remove(0, prefix().trimmed().size());
    if (!suffix().isEmpty() && bare.endsWith(suffix().trimmed())) bare.chop(suffix().trimmed().size());
    return bare.trimmed();
}

CExpressionSpinBox::CExpressionSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
    // In this mode a text that is still not acceptable on Enter or on leaving goes back to the
    // last value; fixup runs just before that.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

double CExpressionSpinBox::Exact() const {
    double v = 0.0;
    // The text is evaluated afresh because value() is rounded: with two decimals √2 would come out
    // as 1.41. Text that is unfinished or out of range falls back to value().
    if (Evaluate(cleanText(), v) && v >= minimum() && v <= maximum()) return v;
    return value();
}

QString CExpressionSpinBox::ProblemOf(const QString& text) const {
    double v = 0.0;
    ScriptResult error;
    const QString typed = Bare(text);
    if (GetGame().EvaluateExpression(typed.toUtf8().constData(), v, error,
                                     AppLanguage::EnglishFlag()) != 1)
        return tr("“%1”：%2").arg(typed, QString::fromUtf8(error.message.c_str()));
    // Both limits are allowed values. The message formats them with the base class, since the
    // override could show a typed expression in place of a limit.
    if (v < minimum() || v > maximum())
        return tr("“%1”不在 %2 到 %3 之间。")
            .arg(typed, QDoubleSpinBox::textFromValue(minimum()), QDoubleSpinBox::textFromValue(maximum()));
    return QString();
}

QString CExpressionSpinBox::Problem() const {
    // A fault in the text now shown comes before the remembered one, which concerns text already
    // replaced.
    const QString now = ProblemOf(cleanText());
    return now.isEmpty() ? refused : now;
}

bool CExpressionSpinBox::RefuseBad(QWidget* parent, std::initializer_list<CExpressionSpinBox*> boxes) {
    for (CExpressionSpinBox* box : boxes) {
        const QString problem = box->Problem();
        if (problem.isEmpty()) continue;
        box->refused.clear();  // told once; a second OK takes the value shown
        QMessageBox::warning(parent, parent->windowTitle(), problem);
        box->setFocus();
        box->selectAll();
        return true;
    }
    return false;
}

void CExpressionSpinBox::fixup(QString& text) const {
    const QString problem = ProblemOf(text);
    if (!problem.isEmpty()) refused = problem;
    QDoubleSpinBox::fixup(text);
}

void CExpressionSpinBox::SetExact(double v) {
    // Dropped before setValue, which asks textFromValue for the text: after √2, setting 1.41 would
    // otherwise still show √2.
    hasExpression = false;
    setValue(v);
}

QValidator::State CExpressionSpinBox::validate(QString& text, int&) const {
    double v = 0.0;
    // Bad text is never Invalid, because Qt would then block the keystroke and "2/" could not be
    // typed on the way to 2/3. Out-of-range numbers are Intermediate for the same reason.
    if (!Evaluate(Bare(text), v)) return QValidator::Intermediate;
    return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

double CExpressionSpinBox::valueFromText(const QString& text) const {
    double v = 0.0;
    // Unreadable text keeps the current value and leaves the stored expression and refusal
    // untouched.
    if (!Evaluate(Bare(text), v)) return value();
    refused.clear();
    expression = Bare(text);
    exact = v;
    hasExpression = true;
    return v;
}

QString CExpressionSpinBox::textFromValue(double v) const {
    // The field keeps showing what was typed while it stands for this value.
    if (hasExpression && QDoubleSpinBox::textFromValue(v) == QDoubleSpinBox::textFromValue(exact)) return expression;
    return QDoubleSpinBox::textFromValue(v);
}

void CExpressionSpinBox::stepBy(int steps) {
    hasExpression = false;
    QDoubleSpinBox::stepBy(steps);
}
