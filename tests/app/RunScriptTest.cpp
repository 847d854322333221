// SPDX-License-Identifier: GPL-3.0-or-later
// Stereon --run SCRIPT OUT: the textbook scripts of examples/scripts give
// their answers in the answer key, every output kind is written, and a
// script with an error says SCRIPT:LINE:COL, exits with 3 and leaves OUT
// as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include "CommandLine.h"
#include "GameApi.h"

namespace {

// Drives the command line in-process and checks its exit status, its two text streams and the
// files it writes. Invoke is the way into the program for every test here; the tables kTextbook
// and kRefused supply cases, and results are read back from a temporary directory made per test.
// The figure behind GetGame() is shared by the whole process, so Invoke ends with a new figure,
// and a test that loads a document itself has to do the same.
const QByteArray kOldOutput = "what OUT held before";

QString Example(const char* name) { return QStringLiteral(STEREON_SOURCE_DIR "/examples/scripts/") + name; }

// An unreadable file and an empty one both give an empty array, so a non-empty check covers either
// failure.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Outcome {
    int status;
    QString out, err;
};

Outcome Invoke(const QStringList& args) {
    Outcome o;
    QTextStream out(&o.out), err(&o.err);
    o.status = CommandLine::Execute(args, out, err);
    // The streams write into o's strings, so anything pending has to reach them before o is
    // returned.
    out.flush();
    err.flush();
    GetGame().NewFigure();
    return o;
}

struct Answered {
    const char* script;
    // The length counts too: a script with one measure more or less than its row fails.
    std::vector<const char*> exact;  // every measure's exact form, in order
};

// The strings are compared character by character, spacing included: "2 + √2" has spaces,
// "√(π²+4)" has none.
const Answered kTextbook[] = {
    {"cube-diagonals.txt", {"2√3", "√3", "cos θ = √6/3"}},
    {"cube-midpoint.txt", {"cos θ = √10/10", "2/3"}},
    {"tetrahedron-right.txt", {"4/3", "45°"}},
    {"pyramid-edges-2.txt", {"45°", "√2", "4√2/3"}},
    {"hexagonal-section.txt", {"3√3"}},
    {"cylinder.txt", {"6π", "2π"}},
    {"folded-square.txt", {"2"}},
    {"pyramid-marks.txt", {"√2", "45°", "4√2/3"}},
    {"cube-perpendicular-plane.txt", {"90°", "0", "4√3/3", "4√3/3", "cos θ = √3/3", "√2"}},
    {"cuboid-net.txt", {"2√2", "10"}},
    {"cylinder-ant.txt", {"√(π²+4)", "6π"}},
    {"cone-net.txt", {"120°", "3√3/2", "4π"}},
    {"frustum-net.txt", {"2 + √2", "(5+3√2)π"}},
};

TEST(RunScript, TextbookScriptsGiveTheirAnswers) {
    QTemporaryDir dir;
    for (const Answered& row : kTextbook) {
        SCOPED_TRACE(row.script);
        const QString key = dir.filePath(QStringLiteral("key.json"));
        const Outcome o = Invoke({QStringLiteral("--run"), Example(row.script), key});
        ASSERT_EQ(o.status, CommandLine::kExitOk) << o.err.toStdString();
        EXPECT_TRUE(o.err.isEmpty());
        QJsonParseError error;
        const QJsonObject root = QJsonDocument::fromJson(Bytes(key), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        const QJsonArray measures = root.value(QStringLiteral("measures")).toArray();
        // Has to stop the test on a mismatch, since the loop below indexes row.exact by the
        // position in measures.
        ASSERT_EQ(measures.size(), static_cast<int>(row.exact.size()));
        for (int i = 0; i < measures.size(); ++i) {
            const QJsonObject m = measures[i].toObject();
            EXPECT_EQ(m.value(QStringLiteral("exact")).toString(), QString::fromUtf8(row.exact[i]));
            EXPECT_TRUE(m.value(QStringLiteral("value")).isDouble());
            // toInt() gives 0 for a missing key, so this also requires the key to be there.
            EXPECT_GT(m.value(QStringLiteral("line")).toInt(), 0);
            EXPECT_TRUE(m.value(QStringLiteral("statement")).toString().startsWith(QStringLiteral("measure")) ||
                        m.value(QStringLiteral("statement")).toString().startsWith(QStringLiteral("度量")));
        }
        // What --measure gives follows the measures.
        EXPECT_FALSE(root.value(QStringLiteral("points")).toArray().isEmpty());
    }
}

TEST(RunScript, WritesEveryKindOfOutput) {
    QTemporaryDir dir;
    for (const char* name : {"a.stn", "a.svg", "a.png", "a.pdf", "a.tex", "a.json"}) {
        SCOPED_TRACE(name);
        const QString out = dir.filePath(QString::fromLatin1(name));
        const Outcome o = Invoke({QStringLiteral("--run"), Example("cube-diagonals.txt"), out, QStringLiteral("--axes"),
                               QStringLiteral("off")});
        EXPECT_EQ(o.status, CommandLine::kExitOk) << o.err.toStdString();
        EXPECT_FALSE(Bytes(out).isEmpty());
    }
    // The document opens as the figure the script built.
    State state{};
    // This load bypasses Invoke, hence the NewFigure() at the end of the test.
    ASSERT_EQ(GetGame().LoadFile(QFile::encodeName(dir.filePath(QStringLiteral("a.stn"))).constData(), state), 1);
    EXPECT_EQ(GetGame().IsPointNameUsed("O"), 1);
    EXPECT_EQ(GetGame().IsPointNameUsed("C1"), 1);
    GetGame().NewFigure();
}

struct Refused {
    const char* name;
    const char* script;  // the script's text; null: no such file
    const char* outName;
    int status;
    const char* message;  // part of the one line on standard error
};

// Lines and columns count from 1, blank lines included, and columns count characters, not UTF-8
// bytes. In "measure AX" the name starts at column 9, and the whole name is marked, not its X. In
// the Chinese script 3 + 1 + 13 + 1 + 2 characters make 20, so the missing number is reported at
// 21, just past the end.
const Refused kRefused[] = {
    {"ErrorInALine", "cube ABCD-A1B1C1D1 edge 2\n\nmeasure AX\n", "a.json", CommandLine::kExitDocument,
     "script.txt:3:9: 没有名为 X 的点"},
    {"ErrorInTheFirstLine", "正方体 ABCD-A1B1C1D1 棱长\n", "a.svg", CommandLine::kExitDocument,
     "script.txt:1:21: 此处应为数"},
    {"ErrorAfterAGoodFigure", "cube ABCD-A1B1C1D1 edge 2\ncube ABCD-EFGH edge 1\n", "a.stn",
     CommandLine::kExitDocument, "script.txt:2:6: 名称 A 已被使用"},
    {"NoScript", nullptr, "a.png", CommandLine::kExitDocument, "无法读取脚本"},
    {"UnknownFormat", "cube ABCD-A1B1C1D1 edge 2\n", "a.doc", CommandLine::kExitUsage, ".json"},
};

class RunScriptRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(RunScriptRefused, ExitsWithTheLineAndLeavesOutAlone) {
    const Refused& row = GetParam();
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("script.txt"));
    // With a null script the file is never created, so the run meets a path that does not exist.
    if (row.script) {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(row.script);
    }
    const QString out = dir.filePath(QString::fromLatin1(row.outName));
    {
        // The inner scope closes the file, so the old bytes are on disk before the run.
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(kOldOutput);
    }
    const QDir before(dir.path());
    // Taken once the script and OUT exist, so any extra file afterwards came from the run.
    const QStringList files = before.entryList(QDir::Files);
    const Outcome o = Invoke({QStringLiteral("--run"), script, out});
    EXPECT_EQ(o.status, row.status);
    EXPECT_TRUE(o.out.isEmpty());
    EXPECT_EQ(o.err.count(QLatin1Char('\n')), 1) << o.err.toStdString();
    EXPECT_TRUE(o.err.contains(QString::fromUtf8(row.message))) << o.err.toStdString();
    EXPECT_EQ(Bytes(out), kOldOutput);
    // A fresh QDir reads the directory again, as a QDir may keep the listing it made earlier.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), files) << "nothing partial is left";
}

// The row's name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, RunScriptRefused, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
