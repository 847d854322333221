#include "CExpressionSpinBox.h"

#include <QLineEdit>

#include "GameApi.h"

namespace {
// The expression's value, or false when the text is none (yet).
bool Evaluate(const QString& text, double& value) {
    ScriptResult error;
    return GetGame().EvaluateExpression(text.trimmed().toUtf8().constData(), value, error, 0) == 1;
}
}  // namespace

CExpressionSpinBox::CExpressionSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

double CExpressionSpinBox::Exact() const {
    double v = 0.0;
    if (Evaluate(cleanText(), v) && v >= minimum() && v <= maximum()) return v;
    return value();
}

void CExpressionSpinBox::SetExact(double v) {
    hasExpression = false;
    setValue(v);
}

QValidator::State CExpressionSpinBox::validate(QString& text, int&) const {
    double v = 0.0;
    if (!Evaluate(text, v)) return QValidator::Intermediate;
    return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

double CExpressionSpinBox::valueFromText(const QString& text) const {
    double v = 0.0;
    if (!Evaluate(text, v)) return value();
    expression = text.trimmed();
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
