// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include "AppLanguage.h"
#include "ExportFormat.h"
#include "ExportOptions.h"
#include "FigureExport.h"
#include "GameApi.h"
#include "Messages.h"
#include "OutputFile.h"
#include "Version.h"

namespace {

const char* const kProgram = "Stereon";
const char* const kOffscreen = "offscreen";
constexpr int kTenthsPerDegree = 10;
constexpr int kFullTurn = 3600;  // tenths of a degree

// What the arguments ask for, filled option by option.
struct Request {
    struct OptionRow const* mode = nullptr;
    QStringList operands;  // the mode's own operands
    ExportOptions exportOptions;
    std::optional<std::pair<int, int>> view;  // tenths of a degree
    bool oblique = false;
    bool withAnswers = false;  // --with-answers: the answer key under the figure
};

using Apply = bool (*)(Request&, const QStringList& values, QString* error);
using RunMode = int (*)(const Request&, QTextStream& out, QTextStream& err);

// An option: the word after "--", whether it takes a value (the first of
// its operands), how many operands follow as plain arguments (a mode's),
// and what it does.
struct OptionRow {
    const char* name;
    const char* operands;  // shown by --help and in the message of a missing one
    bool takesValue;
    int positionalCount;  // a mode's operands after the value, anywhere among the arguments
    const char* help;  // untranslated, context "CommandLine"
    RunMode run;  // set for a mode
    Apply apply;  // set for a setting
};

int RunHelp(const Request&, QTextStream& out, QTextStream&);
int RunExport(const Request& request, QTextStream& out, QTextStream& err);
int RunMeasure(const Request& request, QTextStream& out, QTextStream& err);
bool LoadDocument(const QString& in, QTextStream& err, int* status);
int RunThumbnail(const Request& request, QTextStream& out, QTextStream& err);
int RunVersion(const Request&, QTextStream& out, QTextStream&);
int RunScript(const Request& request, QTextStream& out, QTextStream& err);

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

bool ApplyScale(Request& r, const QStringList& v, QString* error) {
    if (ParseNumber(v[0], ExportOptions::kMinScale, ExportOptions::kMaxScale, &r.exportOptions.scale))
        return true;
    *error = Messages::Text(Messages::kBadScale)
                 .arg(ExportOptions::kMinScale)
                 .arg(ExportOptions::kMaxScale)
                 .arg(v[0]);
    return false;
}

bool ApplySize(Request& r, const QStringList& v, QString* error) {
    bool ok = false;
    const int n = v[0].toInt(&ok);
    if (ok && n >= ExportOptions::kMinSize && n <= ExportOptions::kMaxSize) {
        r.exportOptions.size = n;
        return true;
    }
    *error = Messages::Text(Messages::kBadSize)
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
        *error = Messages::Text(Messages::kBadAxes).arg(v[0]);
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
    const QStringList parts = v[0].split(QLatin1Char(','));
    double a = 0, b = 0;
    constexpr double kLimit = 360.0 * 1000;  // degrees; anything beyond is a typo
    if (parts.size() == 2 && ParseNumber(parts[0], -kLimit, kLimit, &a) &&
        ParseNumber(parts[1], -kLimit, kLimit, &b)) {
        r.view = std::make_pair(Tenths(a), Tenths(b));
        return true;
    }
    *error = Messages::Text(Messages::kBadView).arg(v[0]);
    return false;
}

bool ApplyOblique(Request& r, const QStringList&, QString*) {
    r.oblique = true;
    return true;
}

bool ApplyWithAnswers(Request& r, const QStringList&, QString*) {
    r.withAnswers = true;
    return true;
}

// Every option, in the order --help lists them.
const OptionRow kOptions[] = {
    {"export", "OUT IN.stn", true, 1,
     QT_TRANSLATE_NOOP("CommandLine", "把 IN.stn 的图形按教材样式导出到 OUT；格式由 OUT 的扩展名决定：%1"),
     RunExport, nullptr},
    {"measure", "IN.stn", false, 1,
     QT_TRANSLATE_NOOP("CommandLine", "以 JSON 打印 IN.stn 的度量：具名点的坐标，线段的长度、面的面积、多面体的表面积与体积，能写成精确值的附上精确值"),
     RunMeasure, nullptr},
    {"run", "SCRIPT OUT", true, 1,
     QT_TRANSLATE_NOOP("CommandLine", "在新图形中运行作图语言脚本 SCRIPT，写出 OUT：.stn 文档、.json 答案（每条“度量”语句的值与精确值，"
     "以及 --measure 的内容）或导出的图形（%1）；出错时在标准错误输出“SCRIPT:行:列: 原因”，退出码为 3，不写 OUT"),
     RunScript, nullptr},
    {"scale", "K", true, 0, QT_TRANSLATE_NOOP("CommandLine", "导出时放大 K 倍（0.1 到 16，默认 1，即屏幕上的大小）"), nullptr, ApplyScale},
    {"size", "N", true, 0, QT_TRANSLATE_NOOP("CommandLine", "导出图形的长边为 N 像素（代替 --scale）"), nullptr, ApplySize},
    {"axes", "on|off", true, 0, QT_TRANSLATE_NOOP("CommandLine", "导出时画出或略去坐标系（默认与文档相同）"), nullptr, ApplyAxes},
    {"view", "A,B", true, 0, QT_TRANSLATE_NOOP("CommandLine", "导出时使用视角 A、B（度）"), nullptr, ApplyView},
    {"oblique", "", false, 0, QT_TRANSLATE_NOOP("CommandLine", "导出时使用斜二测画法（在 --view 之后生效）"), nullptr, ApplyOblique},
    {"with-answers", "", false, 0,
     QT_TRANSLATE_NOOP("CommandLine", "--run 写出 .pdf、.svg 或 .png 时在图形下方排出答案：每条“度量”语句的名称与精确值"), nullptr,
     ApplyWithAnswers},
    {"thumbnail", "SIZE IN.stn OUT.png", true, 2,
     QT_TRANSLATE_NOOP("CommandLine", "把 IN.stn 的图形画成长边 SIZE 像素的 PNG 缩略图（供文件管理器使用；失败时不输出任何内容）"),
     RunThumbnail, nullptr},
    {"version", "", false, 0, QT_TRANSLATE_NOOP("CommandLine", "显示版本号"), RunVersion, nullptr},
    {"help", "", false, 0, QT_TRANSLATE_NOOP("CommandLine", "列出这些选项"), RunHelp, nullptr},
};

// The options Qt's application object takes for itself (with one dash or
// two); those with a value take the next argument unless given as
// "--name=value". They never make a run headless.
const char* const kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "style", "stylesheet", "session", "display",
    "name", "visual", "dialogs", "fontengine", "qmljsdebugger",
};
const char* const kQtFlags[] = {
    "reverse", "widgetcount", "testability", "nograb", "dograb", "sync",
};

QString OptionName(const OptionRow& row) { return QStringLiteral("--") + QLatin1String(row.name); }

// The parser of the program's options, in "--name" form (a single dash
// reads the same), ending at "--"; with `qt` Qt's own options are known
// too, so that they are not unknown.
void AddOptions(QCommandLineParser& parser, bool qt) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const OptionRow& row : kOptions) {
        QCommandLineOption option{QString::fromLatin1(row.name)};
        if (row.takesValue) option.setValueName(QString::fromLatin1(row.operands).section(QLatin1Char(' '), 0, 0));
        parser.addOption(option);
    }
    if (!qt) return;
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option{QString::fromLatin1(name)};
        option.setValueName(QStringLiteral("value"));
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) parser.addOption(QCommandLineOption{QString::fromLatin1(name)});
}

// --help speaks the language in force (AppLanguage::ForCommandLine).
constexpr int kHelpColumn = 22;  // width of the option column of --help

// The export formats for --help: ".png（PNG 图像），.svg（SVG 矢量图），…".
QString FormatList() {
    QString list;
    for (const ExportFormat& row : ExportFormat::All()) {
        if (!list.isEmpty()) list += QCoreApplication::translate("CommandLine", "，");
        list += QLatin1Char('.') + QLatin1String(row.suffix) +
                QCoreApplication::translate("CommandLine", "（%1）").arg(row.Label());
    }
    return list;
}

int RunHelp(const Request&, QTextStream& out, QTextStream&) {
    const QString exportUsage =
        QStringLiteral(" --export OUT IN.stn [--scale K | --size N] [--axes on|off] [--view A,B] [--oblique]\n");
    const QString measureUsage = QStringLiteral(" --measure IN.stn\n");
    const QString runUsage =
        QStringLiteral(" --run SCRIPT OUT [--scale K | --size N] [--axes on|off] [--view A,B] [--oblique] [--with-answers]\n");
    // The usage lines line up under the first one's program name.
    out << QCoreApplication::translate("CommandLine",
                                       "用法：%1 [文档.stn]\n"
                                       "      %1%2"
                                       "      %1%3"
                                       "      %1%4\n"
                                       "不带选项时打开窗口（并打开给出的文档）。下列选项不需要显示器，也从不修改读入的文档：\n")
               .arg(QLatin1String(kProgram), exportUsage, measureUsage, runUsage);
    for (const OptionRow& row : kOptions) {
        QString head = OptionName(row);
        if (*row.operands) head += QLatin1Char(' ') + QString::fromLatin1(row.operands);
        QString help = QCoreApplication::translate("CommandLine", row.help);
        if (help.contains(QLatin1String("%1"))) help = help.arg(FormatList());
        // A long option head puts its text on the next line, in the column.
        if (head.size() > kHelpColumn) head += QLatin1Char('\n') + QString(kHelpColumn + 2, QLatin1Char(' '));
        out << "  " << head.leftJustified(kHelpColumn) << ' ' << help << '\n';
    }
    out << QCoreApplication::translate("CommandLine",
                                       "\n成功时除 --measure 的 JSON 外不输出任何内容，退出码为 0；失败时在标准错误输出一行原因，"
                                       "退出码非零（2 选项有误，3 文档无法读取或脚本有错，4 无法写入输出）。\n");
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

// True when writing `out` would overwrite the document `in`: the document
// is only ever read.
bool IsTheDocument(const QString& out, const QString& in) {
    const QFileInfo input(in), output(out);
    return input.isFile() && output.exists() && output.canonicalFilePath() == input.canonicalFilePath();
}

int RunExport(const Request& request, QTextStream&, QTextStream& err) {
    const QString out = request.operands[0], in = request.operands[1];
    if (!ExportFormat::ForPath(out))
        return Fail(err, CommandLine::kExitUsage,
                    Messages::Text(Messages::kUnknownFormat).arg(out, ExportFormat::SuffixList()));
    if (IsTheDocument(out, in))
        return Fail(err, CommandLine::kExitUsage, Messages::Text(Messages::kOutputIsDocument).arg(out));
    int status = CommandLine::kExitOk;
    if (!LoadDocument(in, err, &status)) return status;
    GameApi& game = GetGame();
    if (request.view) game.SetView(request.view->first, request.view->second, 0);
    if (request.oblique) game.SetOblique();
    FigureExport figure(request.exportOptions);
    if (!figure.Capture())
        return Fail(err, CommandLine::kExitDocument, Messages::Text(Messages::kCannotDraw).arg(in));
    QString error;
    if (!figure.Write(out, &error)) return Fail(err, CommandLine::kExitOutput, error);
    return CommandLine::kExitOk;
}

// The document, read as every mode reads it; false after saying why.
bool LoadDocument(const QString& in, QTextStream& err, int* status) {
    const QFileInfo input(in);
    if (!input.isFile() || !input.isReadable()) {
        *status = Fail(err, CommandLine::kExitDocument, Messages::Text(Messages::kDocumentUnreadable).arg(in));
        return false;
    }
    GameApi& game = GetGame();
    game.Init();
    State state{};
    if (!game.LoadFile(QFile::encodeName(in).constData(), state)) {
        QString why;
        switch (game.LastLoadRefusal()) {
        case GameApi::kLoadTooLarge:
            why = Messages::Text(Messages::kDocumentTooLarge).arg(in).arg(GameApi::kMaxDocumentMegabytes);
            break;
        case GameApi::kLoadNameTooLong:
            why = Messages::Text(Messages::kNameTooLong).arg(in).arg(GameApi::kMaxNameCharacters);
            break;
        case GameApi::kLoadUnreadable: why = Messages::Text(Messages::kDocumentUnreadable).arg(in); break;
        default: why = Messages::Text(Messages::kDocumentInvalid).arg(in); break;
        }
        *status = Fail(err, CommandLine::kExitDocument, why);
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

// A script run into a new figure; OUT is written only when every line ran.
int RunScript(const Request& request, QTextStream&, QTextStream& err) {
    const QString script = request.operands[0], out = request.operands[1];
    const QString suffix = QFileInfo(out).suffix().toLower();
    const bool document = suffix == QLatin1String("stn"), answers = suffix == QLatin1String("json");
    if (!document && !answers && !ExportFormat::ForPath(out))
        return Fail(err, CommandLine::kExitUsage,
                    Messages::Text(Messages::kUnknownRunFormat).arg(out, ExportFormat::SuffixList()));
    if (IsTheDocument(out, script))
        return Fail(err, CommandLine::kExitUsage, Messages::Text(Messages::kOutputIsDocument).arg(out));
    if (request.withAnswers && !ExportFormat::TakesAnswerKey(out))
        return Fail(err, CommandLine::kExitUsage, Messages::Text(Messages::kAnswersNeedPicture).arg(out));
    QFile file(script);
    if (!QFileInfo(script).isFile() || !file.open(QIODevice::ReadOnly))
        return Fail(err, CommandLine::kExitDocument, Messages::Text(Messages::kScriptUnreadable).arg(script));
    const QByteArray text = file.readAll();
    GameApi& game = GetGame();
    game.Init();
    std::string key;
    ScriptResult error;
    if (!game.RunScript(text.constData(), key, error, AppLanguage::EnglishFlag())) {
        err << script << ':' << error.line << ':' << error.column << ": " << QString::fromStdString(error.message)
            << '\n';
        err.flush();
        return CommandLine::kExitDocument;
    }
    // The picture of a figure built at once: in a view where no point falls
    // on a line it is not on, unless the script turned the view itself.
    if (!document && !answers) game.FirstView();
    if (request.view) game.SetView(request.view->first, request.view->second, 0);
    if (request.oblique) game.SetOblique();
    QString failure;
    if (document || answers) {
        std::string bytes = key;
        if (document && !game.SaveToBuffer(bytes))
            return Fail(err, CommandLine::kExitDocument, Messages::Text(Messages::kCannotDraw).arg(script));
        if (!OutputFile::Write(out, QByteArray::fromStdString(bytes), OutputFile::Mode::kReplace, &failure))
            return Fail(err, CommandLine::kExitOutput, failure);
        return CommandLine::kExitOk;
    }
    FigureExport figure(request.exportOptions);
    if (request.withAnswers) figure.SetAnswerKey(AnswerKey::FromScriptKey(key));
    if (!figure.Capture())
        return Fail(err, CommandLine::kExitDocument, Messages::Text(Messages::kCannotDraw).arg(script));
    if (!figure.Write(out, &failure)) return Fail(err, CommandLine::kExitOutput, failure);
    return CommandLine::kExitOk;
}

// A file manager's thumbnail: a PNG of the longer side asked for, whatever
// OUT's name. Failures are quiet (the file manager shows its own icon) and
// leave no file.
int RunThumbnail(const Request& request, QTextStream&, QTextStream&) {
    bool ok = false;
    const int size = request.operands[0].toInt(&ok);
    if (!ok || size < ExportOptions::kMinSize || size > ExportOptions::kMaxSize)
        return CommandLine::kExitUsage;
    const QString in = request.operands[1], out = request.operands[2];
    if (IsTheDocument(out, in)) return CommandLine::kExitUsage;
    if (!QFileInfo(in).isFile()) return CommandLine::kExitDocument;
    GameApi& game = GetGame();
    game.Init();
    State state{};
    if (!game.LoadFile(QFile::encodeName(in).constData(), state)) return CommandLine::kExitDocument;
    ExportOptions options = request.exportOptions;
    options.size = size;
    // The axes would shrink the figure to a speck in a small picture.
    if (options.axes == ExportOptions::Axes::kAsShown) options.axes = ExportOptions::Axes::kOff;
    FigureExport figure(options);
    if (!figure.Capture()) return CommandLine::kExitDocument;
    const QByteArray png = figure.Png();
    // A thumbnail host hands over a file it holds open and reads back: an
    // existing file is written in place.
    if (png.isEmpty() || !OutputFile::Write(out, png, OutputFile::Mode::kInPlace, nullptr))
        return CommandLine::kExitOutput;
    return CommandLine::kExitOk;
}

// Qt's own diagnostics (a missing runtime folder, font warnings) are not
// the program's to print: a headless run says one line on failure and
// nothing else.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

bool CommandLine::IsHeadless(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    AddOptions(parser, true);
    // Anything the window would not understand (an unknown option, a
    // missing value) is for the headless run to report.
    if (!parser.parse(args)) return true;
    for (const OptionRow& row : kOptions)
        if (parser.isSet(QLatin1String(row.name))) return true;
    return false;
}

QString CommandLine::DocumentToOpen(const QStringList& arguments) {
    QCommandLineParser parser;
    AddOptions(parser, true);
    parser.parse(arguments);
    const QStringList documents = parser.positionalArguments();
    return documents.isEmpty() ? QString() : documents.first();
}

int CommandLine::Run(int argc, char** argv) {
    // Without a display: no window is ever shown, so the offscreen
    // platform serves whatever the environment says.
    qputenv("QT_QPA_PLATFORM", kOffscreen);
    qInstallMessageHandler(Quiet);
    QGuiApplication app(argc, argv);
    AppLanguage::Install(AppLanguage::ForCommandLine());
    // Qt has taken its own options out of the arguments.
    QStringList args = app.arguments();
    args.removeFirst();
    QTextStream out(stdout), err(stderr);
    int status = Execute(args, out, err);
    out.flush();
    // What went to standard output counts only once it is out: a full
    // disk or a closed pipe there is a failed run.
    const bool written = out.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written && status == kExitOk)
        status = Fail(err, kExitOutput, Messages::Text(Messages::kStandardOutput).arg(Messages::ErrorText(errno)));
    err.flush();
    return status;
}

int CommandLine::Execute(const QStringList& args, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    AddOptions(parser, false);
    if (!parser.parse(QStringList(QLatin1String(kProgram)) + args)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // The option as it was typed, with its dashes.
            QString typed = QStringLiteral("--") + unknown.first();
            for (const QString& arg : args)
                if (arg.startsWith(QLatin1Char('-')) && arg.contains(unknown.first())) {
                    typed = arg.section(QLatin1Char('='), 0, 0);
                    break;
                }
            return Fail(err, kExitUsage, Messages::Text(Messages::kUnknownOption).arg(typed));
        }
        // The only other failure: an option's value is missing at the end.
        for (const OptionRow& row : kOptions)
            if (row.takesValue && !args.isEmpty() && args.last().endsWith(QLatin1String(row.name)))
                return Fail(err, kExitUsage,
                            Messages::Text(Messages::kMissingOperands)
                                .arg(OptionName(row), QString::fromLatin1(row.operands)));
        return Fail(err, kExitUsage, parser.errorText());
    }
    Request request;
    for (const OptionRow& row : kOptions) {
        if (!parser.isSet(QLatin1String(row.name))) continue;
        const QString value = row.takesValue ? parser.value(QLatin1String(row.name)) : QString();
        if (!row.run) {
            QString error;
            if (!row.apply(request, {value}, &error)) return Fail(err, kExitUsage, error);
            continue;
        }
        if (request.mode)
            return Fail(err, kExitUsage, Messages::Text(Messages::kTwoModes).arg(OptionName(*request.mode), OptionName(row)));
        request.mode = &row;
        // A value that is another option means the operand was left out.
        if (row.takesValue && value.startsWith(QLatin1String("--")))
            return Fail(err, kExitUsage,
                        Messages::Text(Messages::kMissingOperands).arg(OptionName(row), QString::fromLatin1(row.operands)));
        if (row.takesValue) request.operands << value;
    }
    const QStringList positional = parser.positionalArguments();
    if (!request.mode) {
        if (!positional.isEmpty())
            return Fail(err, kExitUsage, Messages::Text(Messages::kStrayArgument).arg(positional.first()));
        return Fail(err, kExitUsage, Messages::Text(Messages::kNoMode));
    }
    const OptionRow& mode = *request.mode;
    if (positional.size() < mode.positionalCount)
        return Fail(err, kExitUsage,
                    Messages::Text(Messages::kMissingOperands).arg(OptionName(mode), QString::fromLatin1(mode.operands)));
    if (positional.size() > mode.positionalCount)
        return Fail(err, kExitUsage, Messages::Text(Messages::kStrayArgument).arg(positional[mode.positionalCount]));
    request.operands << positional;
    return mode.run(request, out, err);
}
