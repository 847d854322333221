// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A worksheet's answer key, set under the figure in the textbook's serif:
// one line per `measure` statement, its name (what follows the keyword,
// point names with their digits lowered) and its exact value typeset as
// a textbook prints it (√2 under a radical with its bar, a/b stacked over
// a rule, π), or the decimal value where there is no exact form.
#include <string>
#include <vector>

#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

class AnswerKey {
public:
    struct Entry {
        QString name;   // "AC₁", "angle(AC₁, ABCD)"
        QString exact;  // "2√3", "cos θ = √6/3"; empty without one
        double value = 0.0;
    };

    // Text pixels (at magnification 1) of a line of the key.
    static constexpr double kFontPixels = 16.0;
    static constexpr double kLineGap = 10.0;   // between lines
    static constexpr double kTopGap = 12.0;    // between the figure and the key

    std::vector<Entry> entries;

    // The measures of RunScript's answer key (its "measures" array).
    static AnswerKey FromScriptKey(const std::string& json);
    // A measure statement's name: the statement without its keyword, digits
    // after a letter lowered ("measure AC1" → "AC₁").
    static QString NameOf(const QString& statement);
    bool IsEmpty() const { return entries.empty(); }

    // The key's size at a magnification, gap above included.
    QSizeF SizeAt(double magnify) const;
    // Paints the key with its top-left corner (gap above included) there.
    void Paint(QPainter& painter, QPointF topLeft, double magnify) const;
};
