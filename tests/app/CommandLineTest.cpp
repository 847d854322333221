// SPDX-License-Identifier: GPL-3.0-or-later
// The command line without a window: a table of good and bad invocations
// with their exit status and message, the output untouched on failure and
// the document never changed; the files it may write; and the real program
// run without a display.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>

#include <QImage>

#include "CommandLine.h"
#include "GameApi.h"
#include "OutputFile.h"
#include "Version.h"

namespace {

// Checks the command line in two ways: most tests call CommandLine::Execute in this process with
// string streams for its output, and the CommandLineProgram tests start the built program, where
// environment, standard output and exit code are real. Tables of rows drive the cases, each with
// the status it expects. Files live in a temporary folder made anew for each test, while the
// figure behind GetGame() is shared by the whole process, so the fixtures empty it afterwards.
// This text stands in for an earlier export and shows whether a failed run touched it.
const QByteArray kOldOutput = "the previous export";

// One row is one test. The arguments are a template that the test body fills in, and the status
// decides which checks apply: a success must be silent and write OUT, a failure must print one
// line and leave OUT alone.
struct Invocation {
    const char* name;
    const char* args;     // space-separated; {in} {bad} {missing} {out} {dir} {nodir} filled in
    // A row with "" here must not use {out}, since no file name would stand behind it.
    const char* outName;  // the OUT the arguments name (pre-filled with kOldOutput), or ""
    int status;
    const char* message;  // part of the one stderr line; "" for silence
};

// The rows check which complaint wins as well as the status. In OptionAsOperand, for example,
// --scale takes the 2, which leaves --export with one operand instead of two, so the message is
// about OUT and IN.stn and not about the scale.
const Invocation kInvocations[] = {
    {"Png", "--export {out} {in}", "a.png", CommandLine::kExitOk, ""},
    {"SvgScaledNoAxes", "--export {out} {in} --scale 2 --axes off", "a.svg", CommandLine::kExitOk, ""},
    {"PdfInAView", "--view 30,20 --export {out} {in}", "a.pdf", CommandLine::kExitOk, ""},
    {"TikzSized", "--export {out} {in} --size 400 --axes on", "a.tex", CommandLine::kExitOk, ""},
    {"Oblique", "--export {out} {in} --oblique", "a.svg", CommandLine::kExitOk, ""},
    {"UnknownOption", "--export {out} {in} --colour red", "a.png", CommandLine::kExitUsage, "--colour"},
    {"NoMode", "--scale 2", "", CommandLine::kExitUsage, "--export"},
    {"MissingOperand", "--export {out}", "a.png", CommandLine::kExitUsage, "OUT IN.stn"},
    {"OptionAsOperand", "--export --scale 2 {in}", "", CommandLine::kExitUsage, "OUT IN.stn"},
    {"StrayArgument", "--export {out} {in} extra", "a.png", CommandLine::kExitUsage, "extra"},
    {"BadScale", "--export {out} {in} --scale 0", "a.png", CommandLine::kExitUsage, "--scale"},
    {"ScaleNotANumber", "--export {out} {in} --scale big", "a.png", CommandLine::kExitUsage, "big"},
    {"BadSize", "--export {out} {in} --size 3", "a.png", CommandLine::kExitUsage, "--size"},
    {"BadAxes", "--export {out} {in} --axes yes", "a.png", CommandLine::kExitUsage, "on 或 off"},
    {"BadView", "--export {out} {in} --view 30", "a.png", CommandLine::kExitUsage, "--view"},
    {"TwoModes", "--export {out} {in} --help", "a.png", CommandLine::kExitUsage, "--help"},
    {"UnknownFormat", "--export {out} {in}", "a.doc", CommandLine::kExitUsage, ".png"},
    {"MissingDocument", "--export {out} {missing}", "a.png", CommandLine::kExitDocument, "missing.stn"},
    {"InvalidDocument", "--export {out} {bad}", "a.png", CommandLine::kExitDocument, "bad.stn"},
    {"FolderAsDocument", "--export {out} {dir}", "a.png", CommandLine::kExitDocument, "无法读取"},
    {"PngTooLarge", "--export {out} {in} --scale 16", "a.png", CommandLine::kExitOutput, "过大"},
    {"OutputIsTheDocument", "--export {dir}/doc.svg {dir}/doc.svg", "doc.svg", CommandLine::kExitUsage, "读入的文档"},
    {"MissingFolder", "--export {nodir} {in}", "", CommandLine::kExitOutput, "无法写入"},
    {"OutputIsAFolder", "--export {dir}/sub.png {in}", "", CommandLine::kExitOutput, "sub.png"},
    {"MeasureMissingDocument", "--measure {missing}", "", CommandLine::kExitDocument, "missing.stn"},
    {"MeasureInvalidDocument", "--measure {bad}", "", CommandLine::kExitDocument, "bad.stn"},
    {"MeasureWithoutDocument", "--measure", "", CommandLine::kExitUsage, "IN.stn"},
    {"MeasureAndExport", "--measure {in} --export {out} {in}", "a.png", CommandLine::kExitUsage, "--export"},
    // Options and operands in any order; "--" ends the options.
    {"ScaleBeforeExport", "--scale 2 --export {out} {in}", "a.png", CommandLine::kExitOk, ""},
    {"ScaleBetweenOperands", "--export {out} --scale 2 {in}", "a.png", CommandLine::kExitOk, ""},
    {"OptionWithEquals", "--export={out} --size=200 {in}", "a.png", CommandLine::kExitOk, ""},
    {"DocumentAfterEndOfOptions", "--export {out} -- {dash}", "a.svg", CommandLine::kExitOk, ""},
    {"DocumentLikeAnOption", "--export {out} {dash}", "a.svg", CommandLine::kExitUsage, "--cube.stn"},
    {"ExportAsOperand", "--export {out} -- --export", "a.png", CommandLine::kExitDocument, "--export"},
    {"ValueMissingAtTheEnd", "--export {out} {in} --scale", "a.png", CommandLine::kExitUsage, "--scale"},
};

class CommandLineTest : public ::testing::TestWithParam<Invocation> {
protected:
    void SetUp() override {
        // STEREON_SOURCE_DIR is a string literal from the build, joined to the path by the
        // compiler. The tests work on this copy, so the example itself is not at risk.
        QFile::copy(QStringLiteral(STEREON_SOURCE_DIR "/examples/cube-diagonals.stn"), In());
        QFile bad(dir.filePath(QStringLiteral("bad.stn")));
        // A fatal failure here makes GoogleTest skip the test body, so no row runs without its
        // files.
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("22 serialization::archive 19 not a figure");
        // A folder with a picture's name gets past the check of the format, so the row that uses
        // it fails at the writing and not as a usage error.
        QDir(dir.path()).mkdir(QStringLiteral("sub.png"));
        // A document whose name looks like a picture.
        QFile::copy(In(), dir.filePath(QStringLiteral("doc.svg")));
        // A document whose name looks like an option.
        QFile::copy(In(), dir.filePath(QStringLiteral("--cube.stn")));
    }
    // The figure outlives the fixture; emptying it keeps one row's document out of the next test.
    void TearDown() override { GetGame().NewFigure(); }
    QString In() const { return dir.filePath(QStringLiteral("cube.stn")); }
    // A file that cannot be opened gives empty bytes, the same as an empty file. A lost OUT
    // therefore still differs from kOldOutput and is noticed.
    static QByteArray Bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_P(CommandLineTest, ExitStatusMessageAndFiles) {
    const Invocation& row = GetParam();
    const QString out = dir.filePath(QString::fromUtf8(row.outName));
    // The block's end closes the file, so the old text is on the disk before the run. For
    // OutputIsTheDocument this also overwrites doc.svg, which then holds no figure; the row still
    // expects a usage error, so the two names must be compared before the document is read.
    if (*row.outName) {
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(kOldOutput);
    }
    QStringList args;
    // The template is split before the paths go in, so a temporary folder with a space in its path
    // still makes one argument. The copy by value is there to be edited in place.
    for (QString arg : QString::fromUtf8(row.args).split(QLatin1Char(' '))) {
        arg.replace(QLatin1String("{in}"), In());
        arg.replace(QLatin1String("{out}"), out);
        arg.replace(QLatin1String("{bad}"), dir.filePath(QStringLiteral("bad.stn")));
        arg.replace(QLatin1String("{missing}"), dir.filePath(QStringLiteral("missing.stn")));
        arg.replace(QLatin1String("{nodir}"), dir.filePath(QStringLiteral("no/such/folder/a.png")));
        // This also fills in part of an argument, as in {dir}/doc.svg. It cannot match inside
        // {nodir}, because the brace belongs to the pattern.
        arg.replace(QLatin1String("{dir}"), dir.path());
        // The name stays relative because an absolute path would start with a slash and no longer
        // look like an option.
        if (arg == QLatin1String("{dash}")) arg = QStringLiteral("--cube.stn");
        args << arg;
    }
    const QByteArray document = Bytes(In());
    QString stdoutText, stderrText;
    QTextStream outStream(&stdoutText), errStream(&stderrText);
    // {dash} names a document in the scratch folder by a relative name.
    const QString workingFolder = QDir::currentPath();
    // The working folder belongs to the whole process, so it is put back right after the call. The
    // check between the two is an EXPECT, which carries on after a failure and lets the folder be
    // restored.
    QDir::setCurrent(dir.path());
    EXPECT_EQ(CommandLine::Execute(args, outStream, errStream), row.status);
    QDir::setCurrent(workingFolder);
    outStream.flush();
    errStream.flush();
    // This holds for the successful rows too, since none of them asks for the measures or the
    // help, which go to standard output.
    EXPECT_TRUE(stdoutText.isEmpty()) << stdoutText.toStdString();
    EXPECT_EQ(Bytes(In()), document) << "the document is never changed";
    if (row.status == CommandLine::kExitOk) {
        EXPECT_TRUE(stderrText.isEmpty()) << stderrText.toStdString();
        // The old text has 19 bytes, so a longer file shows that OUT was written anew. A missing
        // file counts as 0 bytes and fails.
        EXPECT_GT(Bytes(out).size(), kOldOutput.size());
    } else {
        // Counting line ends catches a second message as well as a missing one.
        EXPECT_EQ(stderrText.count(QLatin1Char('\n')), 1) << stderrText.toStdString();
        EXPECT_TRUE(stderrText.startsWith(QStringLiteral("Stereon: ")));
        EXPECT_TRUE(stderrText.contains(QString::fromUtf8(row.message))) << stderrText.toStdString();
        if (*row.outName) {
            EXPECT_EQ(Bytes(out), kOldOutput) << "OUT untouched";
        }
    }
    // No scratch file is left beside OUT.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files);
    // The folder sub.png is not in the list, as QDir::Files leaves folders out. For a row without
    // OUT the last comparison is with an empty name and matches nothing.
    for (const QString& name : left)
        EXPECT_TRUE(name == QLatin1String("cube.stn") || name == QLatin1String("bad.stn") ||
                    name == QLatin1String("doc.svg") || name == QLatin1String("--cube.stn") ||
                    name == QString::fromUtf8(row.outName))
            << name.toStdString();
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Invocations, CommandLineTest, ::testing::ValuesIn(kInvocations),
                         [](const auto& info) { return std::string(info.param.name); });

// The real program: no display needed, silent on success, --help lists
// every option, one line on failure.
TEST(CommandLineProgram, RunsWithoutADisplay) {
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform chosen for the test run would otherwise be inherited and hide a program that
    // cannot start without a display.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Runs the program to its end, replaces both outputs and returns the exit code. The check
    // inside is an EXPECT because GoogleTest's fatal assertions need a function that returns void.
    const auto run = [&](const QStringList& args, QByteArray* out, QByteArray* err) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(STEREON_PROGRAM), args);
        EXPECT_TRUE(p.waitForFinished());
        *out = p.readAllStandardOutput();
        *err = p.readAllStandardError();
        return p.exitCode();
    };
    QByteArray out, err;
    const QString png = dir.filePath(QStringLiteral("cube.png"));
    EXPECT_EQ(0, run({QStringLiteral("--export"), png,
                      QStringLiteral(STEREON_SOURCE_DIR "/examples/cube-diagonals.stn")},
                     &out, &err));
    EXPECT_TRUE(out.isEmpty() && err.isEmpty()) << err.toStdString();
    EXPECT_TRUE(QFile::exists(png));

    EXPECT_EQ(0, run({QStringLiteral("--help")}, &out, &err));
    for (const char* option :
         {"--export", "--measure", "--scale", "--size", "--axes", "--view", "--oblique", "--help"})
        EXPECT_TRUE(out.contains(option)) << option;

    EXPECT_EQ(CommandLine::kExitUsage, run({QStringLiteral("--nonsense")}, &out, &err));
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();

    // The answer key of the cube of side 2 (A at the origin, G opposite),
    // parsed as JSON.
    EXPECT_EQ(0, run({QStringLiteral("--measure"), QStringLiteral(STEREON_SOURCE_DIR "/examples/cube-diagonals.stn")},
                     &out, &err));
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    QJsonParseError parse{};
    // A failed parse gives an empty object and no exception, so the error is checked before any
    // value is looked up.
    const QJsonObject key = QJsonDocument::fromJson(out, &parse).object();
    ASSERT_EQ(parse.error, QJsonParseError::NoError) << out.toStdString();
    // Both start empty and stay so if the point is not in the list, which the two assertions after
    // the loop rely on.
    QJsonObject a, g;
    for (const QJsonValue& p : key.value(QStringLiteral("points")).toArray()) {
        if (p[QStringLiteral("name")] == QStringLiteral("A")) a = p.toObject();
        if (p[QStringLiteral("name")] == QStringLiteral("G")) g = p.toObject();
    }
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(g.isEmpty());
    const double dx = g[QStringLiteral("x")].toDouble() - a[QStringLiteral("x")].toDouble();
    const double dy = g[QStringLiteral("y")].toDouble() - a[QStringLiteral("y")].toDouble();
    const double dz = g[QStringLiteral("z")].toDouble() - a[QStringLiteral("z")].toDouble();
    // The differences make the check independent of where the cube lies. With sides of 2 the
    // diagonal is √(4 + 4 + 4) = √12 = 2√3, about 3.4641.
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 2 * std::sqrt(3.0), 1e-5);
    // Without this flag a report with no segment AG would pass, since the checks inside the loop
    // would never run.
    bool diagonal = false;
    for (const QJsonValue& s : key.value(QStringLiteral("segments")).toArray())
        if (s[QStringLiteral("name")] == QStringLiteral("AG")) {
            diagonal = true;
            EXPECT_NEAR(s[QStringLiteral("length")][QStringLiteral("value")].toDouble(), 2 * std::sqrt(3.0), 1e-5);
            EXPECT_EQ(s[QStringLiteral("length")][QStringLiteral("exact")].toString(), QStringLiteral("2√3"));
        }
    EXPECT_TRUE(diagonal);
    const QJsonArray solids = key.value(QStringLiteral("solids")).toArray();
    ASSERT_EQ(solids.size(), 1);
    const QJsonObject cube = solids[0].toObject();
    // Six faces of 2·2 make 24 and 2·2·2 makes 8. Both are whole numbers that a double holds
    // exactly, so they are compared without a tolerance, unlike the diagonal.
    EXPECT_EQ(cube[QStringLiteral("surface_area")][QStringLiteral("value")].toDouble(), 24.0);
    EXPECT_EQ(cube[QStringLiteral("surface_area")][QStringLiteral("exact")].toString(), QStringLiteral("24"));
    EXPECT_EQ(cube[QStringLiteral("volume")][QStringLiteral("value")].toDouble(), 8.0);
    EXPECT_EQ(cube[QStringLiteral("volume")][QStringLiteral("exact")].toString(), QStringLiteral("8"));
}

}  // namespace

namespace {

// A file manager's thumbnailer: a PNG of the size asked for, or nothing at
// all (no file, no output) when the document or the size is bad.
struct ThumbnailRun {
    const char* name;
    // Kept as text because some rows pass sizes that are refused; it is turned into a number only
    // after a successful run.
    const char* size;
    const char* input;   // "in", "bad" or "missing"
    const char* output;  // file name in the scratch folder
    int status;
};

// The row without an extension shows that the format does not come from the file's name, as it
// does for an export.
const ThumbnailRun kThumbnailRuns[] = {
    {"Png128", "128", "in", "t.png", CommandLine::kExitOk},
    {"NameWithoutExtension", "64", "in", "thumbnail-out", CommandLine::kExitOk},
    {"BrokenDocument", "128", "bad", "t.png", CommandLine::kExitDocument},
    {"MissingDocument", "128", "missing", "t.png", CommandLine::kExitDocument},
    {"SizeTooSmall", "1", "in", "t.png", CommandLine::kExitUsage},
    {"SizeNotANumber", "big", "in", "t.png", CommandLine::kExitUsage},
};

class ThumbnailTest : public ::testing::TestWithParam<ThumbnailRun> {
protected:
    // Empties the shared figure, which may still hold the document this run read.
    void TearDown() override { GetGame().NewFigure(); }
    QTemporaryDir dir;
};

TEST_P(ThumbnailTest, WritesThePictureOrNothingQuietly) {
    const ThumbnailRun& row = GetParam();
    const QString in = dir.filePath(QStringLiteral("in.stn"));
    QFile::copy(QStringLiteral(STEREON_SOURCE_DIR "/examples/cube-diagonals.stn"), in);
    QFile bad(dir.filePath(QStringLiteral("bad.stn")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("22 serialization::archive 19 not a figure");
    // The QFile stays in scope during the run, so without this its buffered bytes might not be on
    // the disk when the document is read.
    bad.close();
    // "missing" becomes missing.stn, which is created nowhere.
    const QString input = dir.filePath(QString::fromUtf8(row.input) + QStringLiteral(".stn"));
    const QString out = dir.filePath(QString::fromUtf8(row.output));

    QString stdoutText, stderrText;
    QTextStream outStream(&stdoutText), errStream(&stderrText);
    // The order is size, document, output; --export takes its output before the document.
    EXPECT_EQ(CommandLine::Execute({QStringLiteral("--thumbnail"), QString::fromUtf8(row.size), input, out},
                                   outStream, errStream),
              row.status);
    outStream.flush();
    errStream.flush();
    // Silence is asked for on failure too, where an export would print its one line. The status is
    // all the caller gets.
    EXPECT_TRUE(stdoutText.isEmpty() && stderrText.isEmpty()) << stderrText.toStdString();
    if (row.status != CommandLine::kExitOk) {
        // The output did not exist before the run, so any file found here was left by the failure.
        EXPECT_FALSE(QFile::exists(out));
        return;
    }
    QImage picture;
    // Naming the format makes Qt read the file as PNG without going by its extension, which one
    // row does not have.
    ASSERT_TRUE(picture.load(out, "PNG")) << "a PNG whatever the file's name";
    // The size asked for is that of the longer side; the other may be shorter.
    EXPECT_EQ(std::max(picture.width(), picture.height()), QString::fromUtf8(row.size).toInt());
}

// As above, each row's name must be unique and usable in a test's name.
INSTANTIATE_TEST_SUITE_P(Thumbnails, ThumbnailTest, ::testing::ValuesIn(kThumbnailRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// --help and the messages in the user's language, --version from the
// build's one number.
TEST(CommandLineProgram, HelpFollowsTheLocaleAndVersionNamesTheBuild) {
    // One row for each locale, with the start of the help and a part of two error messages
    // expected in it. C and a British locale both get English.
    struct Language {
        const char* lang;
        const char* usage;
        const char* missingDocument;  // part of the message of a document that is not there
        const char* badAxes;
    };
    for (const Language& language :
         {Language{"C", "Usage:", "cannot read the document", "--axes needs on or off"},
          Language{"en_GB.UTF-8", "Usage:", "cannot read the document", "--axes needs on or off"},
          Language{"zh_CN.UTF-8", "用法：", "无法读取文档", "--axes 需要 on 或 off"}}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These three take precedence over LANG, so a value inherited from the tester's own
        // session would decide the language instead of the row.
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("LANG"), QString::fromUtf8(language.lang));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(STEREON_PROGRAM), {QStringLiteral("--help")});
        ASSERT_TRUE(p.waitForFinished());
        const QString help = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(help.startsWith(QString::fromUtf8(language.usage))) << language.lang;
        EXPECT_TRUE(help.contains(QLatin1String("--thumbnail")) && help.contains(QLatin1String("--version")));
        // The second pair asks for the complaint about --axes although x.stn is not created by
        // this test, so the options' values must be judged before the document is read.
        for (const auto& [args, message] :
             {std::pair<QStringList, const char*>{{QStringLiteral("--export"), QStringLiteral("a.png"),
                                                   QStringLiteral("/nonexistent/missing.stn")},
                                                  language.missingDocument},
              std::pair<QStringList, const char*>{{QStringLiteral("--measure"), QStringLiteral("x.stn"),
                                                   QStringLiteral("--axes"), QStringLiteral("maybe")},
                                                  language.badAxes}}) {
            // The same QProcess can be started again because the run before it has finished; it
            // keeps the environment set above.
            p.start(QStringLiteral(STEREON_PROGRAM), args);
            ASSERT_TRUE(p.waitForFinished());
            const QString error = QString::fromUtf8(p.readAllStandardError());
            EXPECT_TRUE(error.contains(QString::fromUtf8(message))) << language.lang << ": " << error.toStdString();
        }
    }
    QProcess p;
    p.start(QStringLiteral(STEREON_PROGRAM), {QStringLiteral("--version")});
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_EQ(p.exitCode(), 0);
    // The whole output is compared, its line end included, so an extra line would fail.
    EXPECT_EQ(p.readAllStandardOutput().toStdString(), std::string("Stereon ") + STEREON_VERSION + "\n");
}

}  // namespace

namespace {

// Which runs open the window: Qt's own options and a document do, the
// program's options and anything unknown do not; "--" ends the options.
TEST(CommandLineChoice, WindowOrHeadlessAndTheDocumentOpened) {
    // The rows separate values from documents: in "--style Fusion" the second word belongs to the
    // option, so no document is opened, while after "--" even --export is a document's name.
    struct Row {
        std::vector<const char*> args;  // after the program's name
        bool headless;
        const char* document;  // the window's document, "" for none
    } rows[] = {
        {{"doc.stn"}, false, "doc.stn"},
        {{}, false, ""},
        {{"--style=Fusion", "doc.stn"}, false, "doc.stn"},
        {{"--style", "Fusion"}, false, ""},
        {{"-platform", "offscreen", "doc.stn"}, false, "doc.stn"},
        {{"--platform", "offscreen", "-reverse"}, false, ""},
        {{"--", "--export"}, false, "--export"},
        {{"--export", "a.png", "doc.stn"}, true, ""},
        {{"--style=Fusion", "--measure", "doc.stn"}, true, ""},
        {{"--scale=2"}, true, ""},
        {{"--nonsense"}, true, ""},
        {{"--help"}, true, ""},
    };
    for (const Row& row : rows) {
        // This vector owns the characters that argv points to, so it is filled completely first
        // and must outlive both calls. The program's name comes first, as in a real argv.
        std::vector<QByteArray> storage{QByteArray("Stereon")};
        for (const char* arg : row.args) storage.emplace_back(arg);
        std::vector<char*> argv;
        QStringList list;
        // The reference must not be const: argv needs writable characters, and data() of a
        // non-const QByteArray gives them.
        for (QByteArray& arg : storage) {
            argv.push_back(arg.data());
            list << QString::fromUtf8(arg);
        }
        const std::string where = list.join(QLatin1Char(' ')).toStdString();
        // argv has no closing null pointer here, so the count is the only limit to go by.
        EXPECT_EQ(CommandLine::IsHeadless(int(argv.size()), argv.data()), row.headless) << where;
        // The document is looked up only for runs that open the window; in the other rows that
        // column is not checked.
        if (!row.headless) {
            EXPECT_EQ(CommandLine::DocumentToOpen(list), QString::fromUtf8(row.document)) << where;
        }
    }
}

// Qt's --style leaves the window to open: the program is still running,
// with its window, long after a headless run would have ended.
TEST(CommandLineProgram, QtStyleOptionOpensTheWindow) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QTemporaryDir home;
    // With home and configuration in a scratch folder, the program neither reads nor changes the
    // settings of the person who runs the tests.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(STEREON_PROGRAM),
            {QStringLiteral("--style=Fusion"), QStringLiteral(STEREON_SOURCE_DIR "/examples/cube-diagonals.stn")});
    ASSERT_TRUE(p.waitForStarted());
    constexpr int kHeadlessWouldHaveEndedMs = 3000;
    // waitForFinished returns false when the time runs out, which is the result wanted here: the
    // program still runs. A passing test therefore takes the full three seconds.
    EXPECT_FALSE(p.waitForFinished(kHeadlessWouldHaveEndedMs))
        << "exited with " << p.exitCode() << ": " << p.readAllStandardError().toStdString();
    // The window would stay open for good, so the program is ended by force and waited for before
    // its QProcess and its home folder go away.
    p.kill();
    p.waitForFinished();
}

}  // namespace

namespace {

// What export and thumbnail do with the file they are told to write: a
// device, a FIFO or a link to one is refused untouched, a link to a file
// writes the file and stays a link, an existing thumbnail is written in
// place (the host reads it back through the file it holds open), and the
// document is never written over.
class OutputTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(QStringLiteral(STEREON_SOURCE_DIR "/examples/cube-diagonals.stn"), In()));
    }
    void TearDown() override { GetGame().NewFigure(); }
    QString In() const { return dir.filePath(QStringLiteral("in.stn")); }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Runs one command line in this process and returns its status. The text for standard error
    // replaces what the caller's string held, so one string can serve several runs; standard
    // output is dropped.
    static int Run(const QStringList& args, QString* error = nullptr) {
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        const int status = CommandLine::Execute(args, out, err);
        err.flush();
        if (error) *error = errText;
        return status;
    }
    QStringList Export(const QString& out) const { return {QStringLiteral("--export"), out, In()}; }
    // The size is fixed at 64, which the test of the picture written in place counts on.
    QStringList Thumbnail(const QString& out) const {
        return {QStringLiteral("--thumbnail"), QStringLiteral("64"), In(), out};
    }
    static QByteArray Bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Tells whether a path still names the same file: writing in place keeps the inode, while a
    // new file renamed over the old one brings its own. stat follows links, and a path that cannot
    // be examined gives 0.
    static ino_t Inode(const QString& path) {
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        return st.st_ino;
    }
    QTemporaryDir dir;
};

TEST_F(OutputTargetTest, DevicesFifosAndLinksToThemAreRefused) {
    // Opening a FIFO for writing normally waits for a reader, and there is none here, so a run
    // that opened its target before looking at it would hang. The names end in .png to get past
    // the check of the format.
    const QString fifo = Path("pipe.png"), device = Path("null.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A device of the test's own (the null device's numbers), so that a
    // fault replaces nothing the machine needs; only root may make one.
    const bool haveDevice = ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    const QString linkToFifo = Path("link-to-pipe.png"), linkToDevice = Path("link-to-null.png");
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    if (haveDevice) {
        ASSERT_TRUE(QFile::link(device, linkToDevice));
    }
    // Two targets without the right to make a device, four with it; the count of files at the end
    // follows from this list.
    QStringList targets{fifo, linkToFifo};
    if (haveDevice) targets << device << linkToDevice;
    for (const QString& target : targets) {
        for (const QStringList& args : {Export(target), Thumbnail(target)}) {
            QString error;
            EXPECT_EQ(Run(args, &error), CommandLine::kExitOutput) << args.join(' ').toStdString();
            // Only the export has a message to check, as a thumbnail run says nothing.
            if (args[0] == QLatin1String("--export")) {
                EXPECT_TRUE(error.contains(QStringLiteral("不是普通文件"))) << error.toStdString();
            }
        }
    }
    struct stat st;
    if (haveDevice) {
        ASSERT_EQ(::lstat(QFile::encodeName(device).constData(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
    // lstat looks at the name itself and follows no link, so a regular file or a link put in the
    // FIFO's place would show.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(QFileInfo(linkToFifo).symLinkTarget(), fifo);
    // The one extra entry is the document. QDir::System is needed for FIFOs and devices to be
    // listed at all, and QDir::Hidden brings in scratch files whose names start with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), targets.size() + 1)
        << "no scratch file left";
}

TEST_F(OutputTargetTest, ALinkToAFileWritesTheFileAndStays) {
    const QString picture = Path("real.svg"), link = Path("link.svg");
    QFile old(picture);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ASSERT_TRUE(QFile::link(picture, link));
    EXPECT_EQ(Run(Export(link)), CommandLine::kExitOk);
    // A run that renamed its result over OUT would have replaced the link by a plain file and left
    // the old text in real.svg.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(Bytes(picture).startsWith("<?xml"));
}

TEST_F(OutputTargetTest, AnExistingThumbnailIsWrittenInPlace) {
    const QString out = Path("tumbler-XXXX.png");
    QFile held(out);
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));  // as the host holds its file
    held.write("stale bytes longer than nothing at all");
    // Puts the old bytes on the disk before the run, so that they cannot be written later over the
    // new picture.
    held.flush();
    const ino_t before = Inode(out);
    ASSERT_EQ(Run(Thumbnail(out)), CommandLine::kExitOk);
    EXPECT_EQ(Inode(out), before) << "the same file, not a new one renamed over it";
    // The position is still behind the old bytes, so reading without this would miss the start of
    // the picture.
    held.seek(0);
    QImage picture;
    EXPECT_TRUE(picture.loadFromData(held.readAll(), "PNG")) << "read back through the open file";
    EXPECT_EQ(std::max(picture.width(), picture.height()), 64);
    // An export still replaces its file whole.
    const QString svg = Path("out.svg");
    QFile existing(svg);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    const ino_t svgBefore = Inode(svg);
    ASSERT_EQ(Run(Export(svg)), CommandLine::kExitOk);
    // The old file exists until the new one is renamed over it, so the two cannot share an inode.
    // This is the opposite of what is asked of a thumbnail.
    EXPECT_NE(Inode(svg), svgBefore);
}

TEST_F(OutputTargetTest, TheDocumentIsNeverTheThumbnail) {
    const QByteArray document = Bytes(In());
    EXPECT_EQ(Run({QStringLiteral("--thumbnail"), QStringLiteral("64"), In(), In()}), CommandLine::kExitUsage);
    // The link has another path than the document, so comparing names would not be enough to see
    // that both are one file.
    const QString link = Path("link.stn");
    ASSERT_TRUE(QFile::link(In(), link));
    EXPECT_EQ(Run({QStringLiteral("--thumbnail"), QStringLiteral("64"), In(), link}), CommandLine::kExitUsage);
    EXPECT_EQ(Bytes(In()), document);
}

// A disk that fills up during the write: every mode fails with exit 4,
// says the disk is full where it speaks, and leaves no file or the old one.
ssize_t DiskFull(int, const void*, size_t) {
    // Keeps to the convention of write: -1 for failure and the reason in errno, from which the
    // message about the full disk can be made.
    errno = ENOSPC;
    return -1;
}
// A disk that takes a few bytes, then is full: the short write is caught.
ssize_t FullAfterAFewBytes(int fd, const void* data, size_t size) {
    static constexpr size_t kRoom = 10;
    struct stat st;
    // The room is counted by the file's present size. Of 1000 bytes for an empty file the first
    // call takes 10 and returns 10, which is no error; the next finds the file at 10 bytes and
    // fails. Turning away full files here also keeps the subtraction below from going under zero.
    if (::fstat(fd, &st) != 0 || size_t(st.st_size) >= kRoom) return DiskFull(fd, data, size);
    return ::write(fd, data, std::min(size, kRoom - size_t(st.st_size)));
}

TEST_F(OutputTargetTest, AFullDiskFailsSaysSoAndLeavesNoFile) {
    for (OutputFile::WriteCall call : {DiskFull, FullAfterAFewBytes}) {
        // The replaced function stays in force for later calls of Execute, so the former one is
        // kept and put back once the three runs are over.
        const OutputFile::WriteCall before = OutputFile::SetWriteCall(call);
        const QString newName = Path("new.png"), oldName = Path("old.svg"), thumbnail = Path("thumb.png");
        QFile old(oldName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(kOldOutput);
        old.close();
        QString error;
        EXPECT_EQ(Run(Export(newName), &error), CommandLine::kExitOutput);
        EXPECT_TRUE(error.contains(QStringLiteral("磁盘已满"))) << error.toStdString();
        // Here OUT exists already, so the failed run must keep its old content, while the other
        // two must leave no file.
        EXPECT_EQ(Run(Export(oldName), &error), CommandLine::kExitOutput);
        EXPECT_TRUE(error.contains(QStringLiteral("磁盘已满"))) << error.toStdString();
        EXPECT_EQ(Run(Thumbnail(thumbnail)), CommandLine::kExitOutput);
        OutputFile::SetWriteCall(before);
        EXPECT_FALSE(QFile::exists(newName));
        EXPECT_FALSE(QFile::exists(thumbnail));
        EXPECT_EQ(Bytes(oldName), kOldOutput);
        // The two files are the document and old.svg.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no scratch file left";
        // The next round then starts from the document alone, as this one did.
        QFile::remove(oldName);
    }
}

// Standard output that cannot take the answer key is a failed run.
TEST(CommandLineProgram, AFullStandardOutputExitsWithFour) {
    // Both modes answer on standard output, one with the measures and one with its help text.
    for (const QStringList& args :
         {QStringList{QStringLiteral("--measure"), QStringLiteral(STEREON_SOURCE_DIR "/examples/cube-diagonals.stn")},
          QStringList{QStringLiteral("--help")}}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The message is compared in English, so the language is set here; LC_ALL would override
        // it and is removed.
        env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        env.remove(QStringLiteral("LC_ALL"));
        QProcess p;
        p.setProcessEnvironment(env);
        // On Linux each write to /dev/full fails with "no space left". Buffered output may meet
        // that only when it is flushed, so the program has to look at the flush as well to end
        // with this status.
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(QStringLiteral(STEREON_PROGRAM), args);
        ASSERT_TRUE(p.waitForFinished());
        EXPECT_EQ(p.exitCode(), CommandLine::kExitOutput) << args[0].toStdString();
        const QString error = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(error.contains(QStringLiteral("the disk is full"))) << error.toStdString();
    }
}

}  // namespace

namespace {

// A document beyond the reader's bounds is refused with its reason, a
// large one before it is read.
TEST(CommandLineDocuments, TooLargeAndTooLongAreSaid) {
    QTemporaryDir dir;
    GameApi& game = GetGame();
    // This is a plain TEST without a fixture, so it prepares the game itself before it builds a
    // figure.
    game.Init();
    game.NewFigure();
    game.CreatePN(1, 2, 3, "QQQQ");
    std::string bytes;
    ASSERT_EQ(game.SaveToBuffer(bytes), 1);
    game.NewFigure();
    // One character more than is allowed, the shortest name that must be refused.
    const std::string name(GameApi::kMaxNameCharacters + 1, 'N');
    // The saved text holds a string as its length, a space and its characters, so the four letters
    // are found as "4 QQQQ".
    const std::size_t at = bytes.find("4 QQQQ");
    ASSERT_NE(at, std::string::npos);
    const QString longName = dir.filePath(QStringLiteral("long-name.stn"));
    const QString large = dir.filePath(QStringLiteral("large.stn"));
    {
        QFile file(longName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The 6 characters of "4 QQQQ" give way to the new length and name, "65 NNN…" for a limit
        // of 64. The length must change with the name, or the file would fail as garbled and not
        // as too long. The edit is made on a copy, as the large file needs the bytes unchanged.
        file.write(QByteArray::fromStdString(std::string(bytes).replace(at, 6, std::to_string(name.size()) + " " + name)));
        QFile big(large);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.write(QByteArray::fromStdString(bytes));
        // One byte over the limit: for 8 MB that is 8 · 1048576 + 1 = 8388609 bytes. The file
        // begins with a figure that saved correctly and is only stretched, so its size is what it
        // is refused for.
        ASSERT_TRUE(big.resize((qint64(GameApi::kMaxDocumentMegabytes) << 20) + 1));
    }
    struct Row {
        QString document;
        // The limits are written out in these texts, so a change of either constant has to be made
        // here as well.
        const char* message;
    } rows[] = {{longName, "名称或标签文字过长（最多 64 个字符）"}, {large, "文件过大（最多 8 MB）"}};
    for (const Row& row : rows) {
        // Both modes must refuse the document with the same reason and status.
        for (const QStringList& args : {QStringList{QStringLiteral("--measure"), row.document},
                                        QStringList{QStringLiteral("--export"), dir.filePath(QStringLiteral("a.svg")), row.document}}) {
            QString outText, errText;
            QTextStream out(&outText), err(&errText);
            EXPECT_EQ(CommandLine::Execute(args, out, err), CommandLine::kExitDocument);
            err.flush();
            EXPECT_TRUE(errText.contains(QString::fromUtf8(row.message))) << errText.toStdString();
        }
    }
    // A refused document must not leave an empty or half-written picture behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a.svg"))));
}

}  // namespace
