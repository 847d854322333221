#pragma once
// A number field that takes the construction language's exact expressions
// as well as decimals: √2, 2/3, 2√3, π, 4√2/3. The typed expression stays in
// the field, and Exact() gives its full double, not the value rounded to
// the field's decimals, so √2 stays √2 in the figure. The arrows step the
// rounded value as a plain number field does.
#include <QDoubleSpinBox>

class CExpressionSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit CExpressionSpinBox(QWidget* parent = nullptr);

    // The value of the expression in the field; value() when it has none.
    double Exact() const;
    // Puts a number in the field (as setValue does).
    void SetExact(double v);

    QValidator::State validate(QString& text, int& pos) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;
    void stepBy(int steps) override;

private:
    // The expression last read and its value, while the field shows it.
    mutable QString expression;
    mutable double exact = 0.0;
    mutable bool hasExpression = false;
};
