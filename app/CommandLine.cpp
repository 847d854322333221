/*
 * Runs the program without a window, driven by one table of options. Execute walks the arguments
 * and looks each option up; a setting stores its value in a Request, while a mode is only
 * remembered. The mode runs once the whole line has been accepted, so settings may stand before or
 * after it and a bad argument stops the run before a document is read or a file written. The
 * document modes initialise the library, load the figure and turn it into a picture or JSON. The
 * mode's exit status travels back through Execute to Run.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QSaveFile>
#include <QTextStream>

#include "ExportOptions.h"
#include "FigureExport.h"
#include "GameApi.h"
#include "Version.h"

namespace {

const char* const kProgram = "Stereon";
const char* const kOffscreen = "offscreen";
constexpr int kTenthsPerDegree = 10;
constexpr int kFullTurn = 3600;  // tenths of a degree

// What the arguments ask for, filled option by option.
struct Request {
    // Null until a mode is met. Naming the type with struct also declares OptionRow in the
    // enclosing namespace, which is needed because the row's function types refer back to Request.
    struct OptionRow const* mode = nullptr;
    QStringList operands;  // the mode's own operands
    ExportOptions exportOptions;
    // Left empty when --view is not given, so that the loaded document's view stays as it is; a
    // pair of zeros would be a real view.
    std::optional<std::pair<int, int>> view;  // tenths of a degree
    bool oblique = false;
};

using Apply = bool (*)(Request&, const QStringList& values, QString* error);
using RunMode = int (*)(const Request&, QTextStream& out, QTextStream& err);

// One line of the option table. Each row sets either run or apply, and Execute tells a mode from a
// setting by testing run, so a new row must fill exactly one of them.
struct OptionRow {
    const char* name;
    const char* operands;  // shown by --help
    int operandCount;
    const char* help;
    RunMode run;  // set for a mode
    Apply apply;  // set for a setting
    const char* helpEnglish = nullptr;  // --help outside a Chinese locale; `help` if null
};

// The mode functions are declared ahead because kOptions holds their addresses, while RunHelp in
// turn walks kOptions.
int RunHelp(const Request&, QTextStream& out, QTextStream&);
int RunExport(const Request& request, QTextStream& out, QTextStream& err);
int RunMeasure(const Request& request, QTextStream& out, QTextStream& err);
bool LoadDocument(const QString& in, QTextStream& err, int* status);
int RunThumbnail(const Request& request, QTextStream& out, QTextStream& err);
int RunVersion(const Request&, QTextStream& out, QTextStream&);

// Accepts a finite number with both bounds included and leaves *value untouched on failure. The
// finiteness test is needed for NaN, which the two comparisons would let through. The decimal mark
// is a point under every locale.
bool ParseNumber(const QString& text, double low, double high, double* value) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < low || v > high) return false;
    *value = v;
    return true;
}

// A good number goes straight into the export options; on failure the earlier scale stays and the
// message quotes the text as typed.
bool ApplyScale(Request& r, const QStringList& v, QString* error) {
    if (ParseNumber(v[0], ExportOptions::kMinScale, ExportOptions::kMaxScale, &r.exportOptions.scale))
        return true;
    *error = QStringLiteral("--scale 需要 %1 到 %2 之间的数，而不是“%3”")
                 .arg(ExportOptions::kMinScale)
                 .arg(ExportOptions::kMaxScale)
                 .arg(v[0]);
    return false;
}

bool ApplySize(Request& r, const QStringList& v, QString* error) {
    bool ok = false;
    // Takes whole numbers only: a text such as 300.5 fails the conversion and ends in the same
    // message as a size out of range.
    const int n = v[0].toInt(&ok);
    if (ok && n >= ExportOptions::kMinSize && n <= ExportOptions::kMaxSize) {
        r.exportOptions.size = n;
        return true;
    }
    *error = QStringLiteral("--size 需要 %1 到 %2 之间的整数（像素），而不是“%3”")
                 .arg(ExportOptions::kMinSize)
                 .arg(ExportOptions::kMaxSize)
                 .arg(v[0]);
    return false;
}

bool ApplyAxes(Request& r, const QStringList& v, QString* error) {
    if (v[0] == QLatin1String("on")) {
        r.exportOptions.axes = ExportOptions::Axes::kOn;
    } else if (v[0] == QLatin1String("off")) {
        r.exportOptions.axes = ExportOptions::Axes::kOff;
    } else {
        *error = QStringLiteral("--axes 需要 on 或 off，而不是“%1”").arg(v[0]);
        return false;
    }
    return true;
}

// Degrees, possibly with decimals, to tenths of a degree in 0..3599.
int Tenths(double degrees) {
    // The remainder keeps the sign of the dividend, so negative angles need one more turn: -10
    // gives -100 and then 3500, while 370 gives 3700 and then 100.
    const long tenths = std::lround(degrees * kTenthsPerDegree) % kFullTurn;
    return static_cast<int>(tenths < 0 ? tenths + kFullTurn : tenths);
}

bool ApplyView(Request& r, const QStringList& v, QString* error) {
    // Empty parts are kept, so "19.5," splits in two and fails on the second number, while "1,2,3"
    // fails on the count.
    const QStringList parts = v[0].split(QLatin1Char(','));
    double a = 0, b = 0;
    // The limit also bounds the product in Tenths to 3,600,000 either way, which fits a long
    // before the remainder is taken.
    constexpr double kLimit = 360.0 * 1000;  // degrees; anything beyond is a typo
    if (parts.size() == 2 && ParseNumber(parts[0], -kLimit, kLimit, &a) &&
        ParseNumber(parts[1], -kLimit, kLimit, &b)) {
        // Both angles are brought into one turn here, so "19.5,18.3" is stored as 195 and 183, and
        // an elevation of -10 as 3500.
        r.view = std::make_pair(Tenths(a), Tenths(b));
        return true;
    }
    *error = QStringLiteral("--view 需要两个以逗号分开的角度（度），如 19.5,18.3，而不是“%1”").arg(v[0]);
    return false;
}

bool ApplyOblique(Request& r, const QStringList&, QString*) {
    r.oblique = true;
    return true;
}

// Every option, in the order --help lists them.
const OptionRow kOptions[] = {
    {"--export", "OUT IN.stn", 2,
     "把 IN.stn 的图形按教材样式导出到 OUT；格式由 OUT 的扩展名决定：.png、.svg、.pdf 或 .tex（TikZ）",
     RunExport, nullptr,
     "writes the figure of IN.stn to OUT in textbook style; the format follows OUT's extension: "
     ".png, .svg, .pdf or .tex (TikZ)"},
    {"--measure", "IN.stn", 1,
     "以 JSON 打印 IN.stn 的度量：具名点的坐标，线段的长度、面的面积、多面体的表面积与体积，能写成精确值的附上精确值",
     RunMeasure, nullptr,
     "prints the measures of IN.stn as JSON: named points with their coordinates, the lengths of "
     "segments, areas of faces, surface areas and volumes of solids, with exact forms where there are"},
    {"--scale", "K", 1, "导出时放大 K 倍（0.1 到 16，默认 1，即屏幕上的大小）", nullptr, ApplyScale,
     "enlarges the export K times (0.1 to 16; 1, the default, is the size on screen)"},
    {"--size", "N", 1, "导出图形的长边为 N 像素（代替 --scale）", nullptr, ApplySize,
     "makes the export's longer side N pixels (instead of --scale)"},
    {"--axes", "on|off", 1, "导出时画出或略去坐标系（默认与文档相同）", nullptr, ApplyAxes,
     "draws or leaves out the coordinate axes (by default as in the document)"},
    {"--view", "A,B", 1, "导出时使用视角 A、B（度）", nullptr, ApplyView,
     "exports in the view of the angles A and B (degrees)"},
    {"--oblique", "", 0, "导出时使用斜二测画法（在 --view 之后生效）", nullptr, ApplyOblique,
     "exports in the textbook oblique projection (applied after --view)"},
    {"--thumbnail", "SIZE IN.stn OUT.png", 3,
     "把 IN.stn 的图形画成长边 SIZE 像素的 PNG 缩略图（供文件管理器使用；失败时不输出任何内容）",
     RunThumbnail, nullptr,
     "writes a PNG thumbnail of IN.stn, SIZE pixels on its longer side (for file managers; "
     "silent on failure)"},
    {"--version", "", 0, "显示版本号", RunVersion, nullptr, "prints the program's version"},
    {"--help", "", 0, "列出这些选项", RunHelp, nullptr, "lists these options"},
};

// The match is exact and case-sensitive: shortened names and forms such as --size=300 find no row.
// The row returned lives in the static table, so a Request can keep the pointer.
const OptionRow* FindOption(const QString& name) {
    for (const OptionRow& row : kOptions)
        if (name == QLatin1String(row.name)) return &row;
    return nullptr;
}

// --help speaks the user's language: Chinese under a Chinese locale,
// English otherwise.
constexpr int kHelpColumn = 22;  // width of the option column of --help

bool ChineseLocale() { return QLocale::system().language() == QLocale::Chinese; }

int RunHelp(const Request&, QTextStream& out, QTextStream&) {
    const bool chinese = ChineseLocale();
    const char* const exportUsage =
        " --export OUT IN.stn [--scale K | --size N] [--axes on|off] [--view A,B] [--oblique]\n";
    const char* const measureUsage = " --measure IN.stn\n";
    if (chinese) {
        out << "用法：" << kProgram << " [文档.stn]\n";
        out << "      " << kProgram << exportUsage;
        out << "      " << kProgram << measureUsage << '\n';
        out << "不带选项时打开窗口（并打开给出的文档）。下列选项不需要显示器，也从不修改读入的文档：\n";
    } else {
        out << "Usage: " << kProgram << " [document.stn]\n";
        out << "       " << kProgram << exportUsage;
        out << "       " << kProgram << measureUsage << '\n';
        out << "Without options the window opens (with the document given). These options need no\n"
               "display and never change the document they read:\n";
    }
    for (const OptionRow& row : kOptions) {
        // Names and operands are plain ASCII, but the help texts hold Chinese and must be read as
        // UTF-8 below.
        QString head = QString::fromLatin1(row.name);
        if (*row.operands) head += QLatin1Char(' ') + QString::fromLatin1(row.operands);
        const char* help = !chinese && row.helpEnglish ? row.helpEnglish : row.help;
        // A long option head puts its text on the next line, in the column.
        if (head.size() > kHelpColumn) head += QLatin1Char('\n') + QString(kHelpColumn + 2, QLatin1Char(' '));
        // Two spaces, a padded head of 22 and one more space start the text after 25 characters.
        // The 31-character head of --thumbnail is not cut by the padding; its line break, 24
        // spaces and the same last space reach the same column.
        out << "  " << head.leftJustified(kHelpColumn) << ' ' << QString::fromUtf8(help) << '\n';
    }
    if (chinese)
        out << "\n成功时除 --measure 的 JSON 外不输出任何内容，退出码为 0；失败时在标准错误输出一行原因，退出码非零"
               "（2 选项有误，3 文档无法读取，4 无法写入输出）。\n";
    else
        out << "\nOn success nothing but the JSON of --measure is printed and the exit status is 0; on failure one line on "
               "standard error says why\nand the status is non-zero (2 bad option, 3 unreadable "
               "document, 4 output not written).\n";
    return CommandLine::kExitOk;
}

int RunVersion(const Request&, QTextStream& out, QTextStream&) {
    out << kProgram << ' ' << STEREON_VERSION << '\n';
    return CommandLine::kExitOk;
}

// Prints the one line of reason and hands the status back, so that a caller can report and return
// in a single statement.
int Fail(QTextStream& err, int status, const QString& message) {
    err << kProgram << ": " << message << '\n';
    err.flush();
    return status;
}

int RunExport(const Request& request, QTextStream&, QTextStream& err) {
    // The output comes first among the operands, as in the usage line.
    const QString out = request.operands[0], in = request.operands[1];
    // The format is settled from the name before the document is loaded, so a wrong extension
    // costs no work.
    if (ExportOptions::FormatOf(out) == ExportOptions::Format::kNone)
        return Fail(err, CommandLine::kExitUsage,
                    QStringLiteral("无法识别“%1”的格式：扩展名应为 .png、.svg、.pdf 或 .tex").arg(out));
    // Canonical paths resolve links and relative parts, so two spellings of one file compare
    // equal. Both files must exist for the comparison, because the canonical path of a missing
    // file is empty.
    const QFileInfo input(in);
    // The document is only ever read: writing the picture over it is refused.
    if (input.isFile() && QFileInfo(out).exists() && QFileInfo(out).canonicalFilePath() == input.canonicalFilePath())
        return Fail(err, CommandLine::kExitUsage,
                    QStringLiteral("输出文件“%1”就是读入的文档；请换一个文件名").arg(out));
    int status = CommandLine::kExitOk;
    if (!LoadDocument(in, err, &status)) return status;
    GameApi& game = GetGame();
    // View changes go in after loading and before the capture. The fixed order here makes
    // --oblique come after --view wherever the two stood on the command line.
    if (request.view) game.SetView(request.view->first, request.view->second, 0);
    if (request.oblique) game.SetOblique();
    FigureExport figure(request.exportOptions);
    // Capture must succeed before Write is called. A figure that can't be drawn counts as a
    // document failure, one that can't be written as an output failure.
    if (!figure.Capture())
        return Fail(err, CommandLine::kExitDocument, QStringLiteral("无法绘制文档“%1”").arg(in));
    QString error;
    if (!figure.Write(out, &error)) return Fail(err, CommandLine::kExitOutput, error);
    return CommandLine::kExitOk;
}

// The document, read as every mode reads it; false after saying why.
bool LoadDocument(const QString& in, QTextStream& err, int* status) {
    const QFileInfo input(in);
    // A missing or unreadable file gets its own message here; it shares the exit status with a
    // file that the library rejects below.
    if (!input.isFile() || !input.isReadable()) {
        *status = Fail(err, CommandLine::kExitDocument, QStringLiteral("无法读取文档“%1”：文件不存在或不可读").arg(in));
        return false;
    }
    GameApi& game = GetGame();
    // The library must be initialised before it reads a document, and in a headless run no view's
    // timer tick does it.
    game.Init();
    State state{};
    // The name is passed in the encoding of the file system. The temporary byte array lives until
    // the call returns, so the pointer holds for its duration.
    if (!game.LoadFile(QFile::encodeName(in).constData(), state)) {
        *status = Fail(err, CommandLine::kExitDocument,
                       QStringLiteral("无法打开文档“%1”：不是有效的 Stereon 文档").arg(in));
        return false;
    }
    return true;
}

// The answer key of the figure, as JSON on standard output.
int RunMeasure(const Request& request, QTextStream& out, QTextStream& err) {
    int status = CommandLine::kExitOk;
    if (!LoadDocument(request.operands[0], err, &status)) return status;
    std::string json;
    GetGame().MeasureReport(json);
    out << QString::fromUtf8(json.data(), static_cast<int>(json.size()));
    return CommandLine::kExitOk;
}

// A file manager's thumbnail: a PNG of the longer side asked for, whatever
// OUT's name. Failures are quiet (the file manager shows its own icon) and
// leave no file.
int RunThumbnail(const Request& request, QTextStream&, QTextStream&) {
    // The size is an operand of this mode, so it misses ApplySize and is checked here against the
    // same limits.
    bool ok = false;
    const int size = request.operands[0].toInt(&ok);
    if (!ok || size < ExportOptions::kMinSize || size > ExportOptions::kMaxSize)
        return CommandLine::kExitUsage;
    const QString in = request.operands[1], out = request.operands[2];
    if (!QFileInfo(in).isFile()) return CommandLine::kExitDocument;
    // These steps repeat LoadDocument instead of calling it, because that function prints a reason
    // on failure.
    GameApi& game = GetGame();
    game.Init();
    State state{};
    if (!game.LoadFile(QFile::encodeName(in).constData(), state)) return CommandLine::kExitDocument;
    // Works on a copy of the settings, since the request is const. SIZE replaces any --size, while
    // an explicit --axes on is kept.
    ExportOptions options = request.exportOptions;
    options.size = size;
    // The axes would shrink the figure to a speck in a small picture.
    if (options.axes == ExportOptions::Axes::kAsShown) options.axes = ExportOptions::Axes::kOff;
    FigureExport figure(options);
    if (!figure.Capture()) return CommandLine::kExitDocument;
    const QByteArray png = figure.Bytes(ExportOptions::Format::kPng);
    // The bytes go to a temporary file that takes OUT's name on commit. The tests run from left to
    // right, so an empty picture opens nothing, and a failed write returns before the commit and
    // leaves an existing OUT as it was.
    QSaveFile file(out);
    if (png.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(png) != png.size() ||
        !file.commit())
        return CommandLine::kExitOutput;
    return CommandLine::kExitOk;
}

// Qt's own diagnostics (a missing runtime folder, font warnings) are not
// the program's to print: a headless run says one line on failure and
// nothing else.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

// Two leading dashes on any argument after the program name choose the headless run; a document
// name alone or a single dash does not. The second character is read only when the first is a
// dash, so an empty argument ends at its terminator.
bool CommandLine::IsHeadless(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '-' && argv[i][1] == '-') return true;
    return false;
}

int CommandLine::Run(int argc, char** argv) {
    // Without a display: no window is ever shown, so the offscreen
    // platform serves whatever the environment says.
    qputenv("QT_QPA_PLATFORM", kOffscreen);
    // Installed before the application object is built, so that messages from Qt's own start-up
    // are dropped as well.
    qInstallMessageHandler(Quiet);
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    // The first entry is the program's name, which Execute would refuse as a surplus argument.
    args.removeFirst();
    QTextStream out(stdout), err(stderr);
    const int status = Execute(args, out, err);
    out.flush();
    err.flush();
    return status;
}

int CommandLine::Execute(const QStringList& args, QTextStream& out, QTextStream& err) {
    Request request;
    for (int i = 0; i < args.size(); ++i) {
        const OptionRow* row = FindOption(args[i]);
        if (!row)
            return Fail(err, kExitUsage,
                        args[i].startsWith(QLatin1String("-"))
                            ? QStringLiteral("未知选项“%1”（用 --help 查看选项）").arg(args[i])
                            : QStringLiteral("多余的参数“%1”（用 --help 查看选项）").arg(args[i]));
        // mid stops at the end of the list, so too few arguments show up as a short result.
        const QStringList values = args.mid(i + 1, row->operandCount);
        const bool missing = values.size() < row->operandCount ||
                             std::any_of(values.begin(), values.end(), [](const QString& v) {
                                 // A value with two leading dashes is taken for the next option:
                                 // "--size --axes on" reports that --size lacks its operand. A
                                 // single dash passes, as --view -10,20 needs.
                                 return v.startsWith(QLatin1String("--"));
                             });
        if (missing)
            return Fail(err, kExitUsage,
                        QStringLiteral("%1 需要参数 %2")
                            .arg(QString::fromLatin1(row->name), QString::fromLatin1(row->operands)));
        // Skips the operands; the loop's own step then passes the option itself. With --export at
        // index 0, i becomes 2 here and 3 at the next round.
        i += row->operandCount;
        if (row->run) {
            // A second mode is refused even when it repeats the first. A repeated setting is
            // accepted, and its last value holds.
            if (request.mode)
                return Fail(err, kExitUsage,
                            QStringLiteral("%1 与 %2 不能同时使用")
                                .arg(QString::fromLatin1(request.mode->name), QString::fromLatin1(row->name)));
            request.mode = row;
            request.operands = values;
        } else {
            QString error;
            // The first bad setting ends the run with its own message; later arguments are not
            // looked at.
            if (!row->apply(request, values, &error)) return Fail(err, kExitUsage, error);
        }
    }
    if (!request.mode)
        return Fail(err, kExitUsage,
                    QStringLiteral("缺少 --export OUT IN.stn 或 --measure IN.stn（用 --help 查看选项）"));
    // Reached only with a mode and a fully accepted line, so the mode can index its operands
    // without checking their count.
    return request.mode->run(request, out, err);
}
