// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number field that takes the construction language's exact expressions
// as well as decimals: √2, 2/3, 2√3, π, 4√2/3. The typed expression stays in
// the field, and Exact() gives its full double, not the value rounded to
// the field's decimals, so √2 stays √2 in the figure. The arrows step the
// rounded value as a plain number field does.
#include <QDoubleSpinBox>

#include <initializer_list>

class CExpressionSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit CExpressionSpinBox(QWidget* parent = nullptr);

    // The value of the expression in the field; value() when it has none.
    double Exact() const;
    // Puts a number in the field (as setValue does).
    void SetExact(double v);
    // Why the field's text is no number it takes (the expression's error, or
    // the range), or else why it refused the text last typed, which it
    // replaced by its previous value on Enter or leaving; empty when neither.
    QString Problem() const;
    // For a dialog's OK: when one of `boxes` has a problem, warns with it
    // under `parent`'s title, puts the focus there and returns true, so the
    // dialog stays open and the value stays the previous one.
    static bool RefuseBad(QWidget* parent, std::initializer_list<CExpressionSpinBox*> boxes);

    QValidator::State validate(QString& text, int& pos) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;
    void stepBy(int steps) override;
    // Called on a bad text just before the field goes back to its previous
    // value: remembers why, for the dialog's OK.
    void fixup(QString& text) const override;

private:
    QString ProblemOf(const QString& text) const;
    // The text without the field's prefix and suffix.
    QString Bare(const QString& text) const;

    // The expression last read and its value, while the field shows it.
    mutable QString expression;
    mutable double exact = 0.0;
    mutable bool hasExpression = false;
    // Why the last text typed was refused; cleared by a good one.
    mutable QString refused;
};
