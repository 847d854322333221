// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messages.h"

#include <cerrno>
#include <cstring>

#include <QLocale>

namespace {

struct Row {
    Messages::Id id;
    const char* chinese;  // UTF-8
    const char* english;
};

const Row kRows[] = {
    {Messages::kUnknownOption, "未知选项“%1”（用 --help 查看选项）", "unknown option '%1' (see --help)"},
    {Messages::kStrayArgument, "多余的参数“%1”（用 --help 查看选项）", "unexpected argument '%1' (see --help)"},
    {Messages::kMissingOperands, "%1 需要参数 %2", "%1 needs the operands %2"},
    {Messages::kTwoModes, "%1 与 %2 不能同时使用", "%1 and %2 cannot be used together"},
    {Messages::kNoMode, "缺少 --export OUT IN.stn 或 --measure IN.stn（用 --help 查看选项）",
     "missing --export OUT IN.stn or --measure IN.stn (see --help)"},
    {Messages::kBadScale, "--scale 需要 %1 到 %2 之间的数，而不是“%3”",
     "--scale needs a number from %1 to %2, not '%3'"},
    {Messages::kBadSize, "--size 需要 %1 到 %2 之间的整数（像素），而不是“%3”",
     "--size needs a whole number of pixels from %1 to %2, not '%3'"},
    {Messages::kBadAxes, "--axes 需要 on 或 off，而不是“%1”", "--axes needs on or off, not '%1'"},
    {Messages::kBadView, "--view 需要两个以逗号分开的角度（度），如 19.5,18.3，而不是“%1”",
     "--view needs two angles in degrees separated by a comma, such as 19.5,18.3, not '%1'"},
    {Messages::kUnknownFormat, "无法识别“%1”的格式：扩展名应为 %2",
     "the format of '%1' is not known: the extension should be %2"},
    {Messages::kOutputIsDocument, "输出文件“%1”就是读入的文档；请换一个文件名",
     "the output '%1' is the document read; choose another name"},
    {Messages::kCannotDraw, "无法绘制文档“%1”", "cannot draw the document '%1'"},
    {Messages::kDocumentUnreadable, "无法读取文档“%1”：文件不存在或不可读",
     "cannot read the document '%1': it does not exist or is not readable"},
    {Messages::kDocumentInvalid, "无法打开文档“%1”：不是有效的 Stereon 文档",
     "cannot open the document '%1': it is not a valid Stereon document"},
    {Messages::kDocumentTooLarge, "无法打开文档“%1”：文件过大（最多 %2 MB）",
     "cannot open the document '%1': the file is too large (at most %2 MB)"},
    {Messages::kNameTooLong, "无法打开文档“%1”：其中的名称或标签文字过长（最多 %2 个字符）",
     "cannot open the document '%1': a name or label text in it is too long (at most %2 characters)"},
    {Messages::kPngTooLarge, "PNG 图片过大（%1×%2 像素，最多 %3 万像素）：请减小放大倍数或长边",
     "the PNG picture is too large (%1×%2 pixels, at most %3 × 10 000): lower the scale or the size"},
    {Messages::kCannotRender, "无法生成图形", "cannot make the picture"},
    {Messages::kCannotWrite, "无法写入“%1”：%2", "cannot write '%1': %2"},
    {Messages::kNotRegularFile, "它不是普通文件（设备、FIFO 或文件夹不会被替换）",
     "it is not a regular file (a device, FIFO or folder is never replaced)"},
    {Messages::kDiskFull, "磁盘已满", "the disk is full"},
    {Messages::kStandardOutput, "无法写入标准输出：%1", "cannot write to standard output: %1"},
    {Messages::kScriptUnreadable, "无法读取脚本“%1”：文件不存在或不可读",
     "cannot read the script '%1': it does not exist or is not readable"},
    {Messages::kUnknownRunFormat, "无法识别“%1”的格式：扩展名应为 .stn（文档）、.json（答案）或导出的 %2",
     "the format of '%1' is not known: the extension should be .stn (the document), .json (the answer key) or "
     "the export's %2"},
};

// The reasons of the errors a user meets most, in Chinese; any other is
// the system's own text.
struct ErrorRow {
    int error;
    const char* chinese;
};

const ErrorRow kErrors[] = {
    {EACCES, "没有权限"},     {EPERM, "没有权限"},       {ENOENT, "文件夹不存在"},
    {ENOTDIR, "文件夹不存在"}, {EROFS, "文件系统只读"},   {EISDIR, "这是一个文件夹"},
    {EIO, "输入输出错误"},     {ENAMETOOLONG, "文件名过长"},
};

bool chineseInForce = true;

}  // namespace

QString Messages::Text(Id id) {
    for (const Row& row : kRows)
        if (row.id == id) return QString::fromUtf8(chineseInForce ? row.chinese : row.english);
    return QString();
}

QString Messages::ErrorText(int error) {
    if (error == ENOSPC || error == EDQUOT) return Text(kDiskFull);
    if (chineseInForce)
        for (const ErrorRow& row : kErrors)
            if (row.error == error) return QString::fromUtf8(row.chinese);
    return QString::fromLocal8Bit(std::strerror(error));
}

bool Messages::Chinese() { return chineseInForce; }

void Messages::SetChinese(bool chinese) { chineseInForce = chinese; }

bool Messages::LocaleIsChinese() { return QLocale::system().language() == QLocale::Chinese; }
