// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets: Stereon --run SCRIPT OUT --with-answers sets the answer key
// under the figure (each measure statement's name and exact value, a
// fraction stacked, a root under its radical), in the PDF, SVG and PNG
// pictures only; the names drop their keyword and lower point digits.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include "AnswerKey.h"
#include "CommandLine.h"
#include "GameApi.h"

namespace {

// Runs the command line in-process and reads back the files it wrote. The name and size rules of
// the answer key are checked directly on AnswerKey; the worksheet tests write a script to a
// temporary folder and run it, one comparing output with and without the flag, the other expecting
// a refusal. Since the commands work on one shared game figure, Invoke resets it after each run.
// SVG and PDF output is inspected with regular expressions, which pull out text heights and page
// sizes.
struct Outcome {
    int status;
    QString err;
};

Outcome Invoke(const QStringList& args) {
    Outcome o;
    QString out;
    QTextStream outStream(&out), err(&o.err);
    o.status = CommandLine::Execute(args, outStream, err);
    err.flush();
    GetGame().NewFigure();
    return o;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so comparisons
// with expected content fail rather than crash.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(AnswerKey, NamesDropTheKeywordAndLowerPointDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"measure AC1", "AC₁"},
        {"measure A1B1", "A₁B₁"},
        {"度量 夹角(AE, BC1)", "夹角(AE, BC₁)"},
        {"measure volume(P-ABCD)", "volume(P-ABCD)"},
        {"measure distance(C1, α)", "distance(C₁, α)"},
        {"measure P12Q", "P₁₂Q"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerKey::NameOf(QString::fromUtf8(c.first)).toStdString(), c.second) << c.first;
}

TEST(AnswerKey, FractionsStandTallerThanTheirLine) {
    // Height of a key holding one entry, at scale 1, so that two values can be compared as single
    // lines.
    const auto height = [](const char* exact) {
        AnswerKey key;
        key.entries.push_back(AnswerKey::Entry{QStringLiteral("AB"), QString::fromUtf8(exact), 1.0});
        return key.SizeAt(1.0).height();
    };
    // The stacked fraction must add more than half a font size over the same root without a
    // denominator.
    EXPECT_GT(height("2√3/3"), height("2√3") + AnswerKey::kFontPixels / 2);
    EXPECT_GT(height("cos θ = 1/3"), height("60°") + AnswerKey::kFontPixels / 2);
    AnswerKey none;
    EXPECT_EQ(none.SizeAt(1.0), QSizeF(0, 0));
}

// With three perpendicular edges of 2, the volume is 2·2·2/6 = 4/3. Triangle ABC has sides 2√2 and
// area 2√3, so PH = 3·(4/3)/(2√3) = 2√3/3. The script thus gives two fractions and one plain root.
const char kScript[] =
    "corner P-ABC 2 2 2\n"
    "H = foot(P, ABC)\n"
    "segment PH\n"
    "measure PH\n"
    "measure volume(P-ABC)\n"
    "measure area(ABC)\n";

// The text pieces of an SVG with their heights, in order.
std::vector<std::pair<double, QString>> Texts(const QByteArray& svg) {
    std::vector<std::pair<double, QString>> out;
    // Captures the y value and the text; an element with nested tags in it does not match.
    static const QRegularExpression text(QStringLiteral("<text[^>]* y=\"([-0-9.]+)\"[^>]*>([^<]*)</text>"));
    for (auto it = text.globalMatch(QString::fromUtf8(svg)); it.hasNext();) {
        const auto m = it.next();
        out.emplace_back(m.captured(1).toDouble(), m.captured(2));
    }
    return out;
}

// Returns the fourth viewBox number, the height; without a match the captured text is empty and
// converts to 0.
double ViewHeight(const QByteArray& svg) {
    static const QRegularExpression box(QStringLiteral("viewBox=\"[-0-9.]+ [-0-9.]+ [-0-9.]+ ([-0-9.]+)\""));
    return box.match(QString::fromUtf8(svg)).captured(1).toDouble();
}

TEST(Worksheet, RunWithAnswersSetsTheKeyUnderTheFigure) {
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("s.txt")), plain = dir.filePath(QStringLiteral("plain.svg")),
                  sheet = dir.filePath(QStringLiteral("sheet.svg"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kScript);
    f.close();
    ASSERT_EQ(Invoke({QStringLiteral("--run"), script, plain}).status, CommandLine::kExitOk);
    const Outcome o = Invoke({QStringLiteral("--run"), script, sheet, QStringLiteral("--with-answers")});
    ASSERT_EQ(o.status, CommandLine::kExitOk) << o.err.toStdString();
    const double figure = ViewHeight(Bytes(plain));
    EXPECT_GT(ViewHeight(Bytes(sheet)), figure + 3 * AnswerKey::kFontPixels);
    // Below the figure: PH = 2√3/3 with 2√3 over 3, volume(P-ABC) = 4/3,
    // area(ABC) = 2√3.
    std::vector<std::pair<double, QString>> below;
    // y grows downward in SVG, so anything past the plain picture's height belongs to the key.
    for (const auto& t : Texts(Bytes(sheet)))
        if (t.first > figure) below.push_back(t);
    QString joined;
    for (const auto& t : below) joined += t.second;
    // Pieces join without fraction bars: 2√33 is 2√3 followed by its denominator 3, and 43 is 4
    // over 3.
    EXPECT_EQ(joined, QString::fromUtf8("PH = 2√33volume(P-ABC) = 43area(ABC) = 2√3"));
    ASSERT_GE(below.size(), 6u);
    // The line's baseline, the numerator above it and the denominator below.
    const double baseline = below[0].first;
    EXPECT_LT(below[2].first, baseline);  // 2
    EXPECT_LT(below[4].first, baseline);  // 3 under the root
    EXPECT_GT(below[5].first, baseline);  // the denominator 3
    // The PDF page grows too.
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf")), plainPdf = dir.filePath(QStringLiteral("plain.pdf"));
    ASSERT_EQ(Invoke({QStringLiteral("--run"), script, plainPdf}).status, CommandLine::kExitOk);
    // The flag comes first here, so its place among the arguments must not matter.
    ASSERT_EQ(Invoke({QStringLiteral("--with-answers"), QStringLiteral("--run"), script, pdf}).status, CommandLine::kExitOk);
    static const QRegularExpression media(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const double plainHeight = media.match(QString::fromLatin1(Bytes(plainPdf))).captured(2).toDouble();
    EXPECT_GT(media.match(QString::fromLatin1(Bytes(pdf))).captured(2).toDouble(), plainHeight + 30);
}

TEST(Worksheet, AnswersAreForPicturesOnly) {
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("s.txt"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kScript);
    f.close();
    for (const char* name : {"out.tex", "out.json", "out.stn", "out.html"}) {
        SCOPED_TRACE(name);
        const QString out = dir.filePath(QString::fromLatin1(name));
        QFile old(out);
        // An existing output file shows whether the refused run touches it: the content must still
        // be there afterwards.
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("before");
        old.close();
        const Outcome o = Invoke({QStringLiteral("--run"), script, out, QStringLiteral("--with-answers")});
        EXPECT_EQ(o.status, CommandLine::kExitUsage);
        EXPECT_TRUE(o.err.contains(QStringLiteral("--with-answers"))) << o.err.toStdString();
        EXPECT_EQ(Bytes(out), QByteArray("before"));
    }
}

}  // namespace
