// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messages.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>

namespace {

// The texts in Chinese, the source language; translations/ has them in
// English.
struct Row {
    Messages::Id id;
    const char* text;  // UTF-8
};

// QT_TRANSLATE_NOOP only marks each literal for extraction and leaves it in Chinese; the lookup
// happens later in Text, so the context here must stay the same "Messages" that Text passes. Rows
// are found by id, not by position, so their order is free, but an Id added to the header needs a
// row here.
const Row kRows[] = {
    {Messages::kUnknownOption, QT_TRANSLATE_NOOP("Messages", "未知选项“%1”（用 --help 查看选项）")},
    {Messages::kStrayArgument, QT_TRANSLATE_NOOP("Messages", "多余的参数“%1”（用 --help 查看选项）")},
    {Messages::kMissingOperands, QT_TRANSLATE_NOOP("Messages", "%1 需要参数 %2")},
    {Messages::kTwoModes, QT_TRANSLATE_NOOP("Messages", "%1 与 %2 不能同时使用")},
    {Messages::kNoMode, QT_TRANSLATE_NOOP("Messages", "缺少 --export OUT IN.stn 或 --measure IN.stn（用 --help 查看选项）")},
    {Messages::kBadScale, QT_TRANSLATE_NOOP("Messages", "--scale 需要 %1 到 %2 之间的数，而不是“%3”")},
    {Messages::kBadSize, QT_TRANSLATE_NOOP("Messages", "--size 需要 %1 到 %2 之间的整数（像素），而不是“%3”")},
    {Messages::kBadAxes, QT_TRANSLATE_NOOP("Messages", "--axes 需要 on 或 off，而不是“%1”")},
    {Messages::kBadView, QT_TRANSLATE_NOOP("Messages", "--view 需要两个以逗号分开的角度（度），如 19.5,18.3，而不是“%1”")},
    {Messages::kUnknownFormat, QT_TRANSLATE_NOOP("Messages", "无法识别“%1”的格式：扩展名应为 %2")},
    {Messages::kOutputIsDocument, QT_TRANSLATE_NOOP("Messages", "输出文件“%1”就是读入的文档；请换一个文件名")},
    {Messages::kCannotDraw, QT_TRANSLATE_NOOP("Messages", "无法绘制文档“%1”")},
    {Messages::kDocumentUnreadable, QT_TRANSLATE_NOOP("Messages", "无法读取文档“%1”：文件不存在或不可读")},
    {Messages::kDocumentInvalid, QT_TRANSLATE_NOOP("Messages", "无法打开文档“%1”：不是有效的 Stereon 文档")},
    {Messages::kDocumentTooLarge, QT_TRANSLATE_NOOP("Messages", "无法打开文档“%1”：文件过大（最多 %2 MB）")},
    {Messages::kNameTooLong, QT_TRANSLATE_NOOP("Messages", "无法打开文档“%1”：其中的名称或标签文字过长（最多 %2 个字符）")},
    {Messages::kPngTooLarge, QT_TRANSLATE_NOOP("Messages", "PNG 图片过大（%1×%2 像素，最多 %3 万像素）：请减小放大倍数或长边")},
    {Messages::kCannotRender, QT_TRANSLATE_NOOP("Messages", "无法生成图形")},
    {Messages::kCannotWrite, QT_TRANSLATE_NOOP("Messages", "无法写入“%1”：%2")},
    {Messages::kNotRegularFile, QT_TRANSLATE_NOOP("Messages", "它不是普通文件（设备、FIFO 或文件夹不会被替换）")},
    {Messages::kDiskFull, QT_TRANSLATE_NOOP("Messages", "磁盘已满")},
    {Messages::kStandardOutput, QT_TRANSLATE_NOOP("Messages", "无法写入标准输出：%1")},
    {Messages::kScriptUnreadable, QT_TRANSLATE_NOOP("Messages", "无法读取脚本“%1”：文件不存在或不可读")},
    {Messages::kUnknownRunFormat, QT_TRANSLATE_NOOP("Messages", "无法识别“%1”的格式：扩展名应为 .stn（文档）、.json（答案）或导出的 %2")},
    {Messages::kAnswersNeedPicture, QT_TRANSLATE_NOOP("Messages", "--with-answers 只用于 --run 写出的 .pdf、.svg 或 .png 图形，而不是“%1”")},
};

// The reasons of the errors a user meets most, in Chinese; any other is
// the system's own text.
struct ErrorRow {
    int error;
    const char* text;
};

// Codes may share a text, as EACCES and EPERM do. ENOSPC and EDQUOT have no row because ErrorText
// answers them before it looks here.
const ErrorRow kErrors[] = {
    {EACCES, QT_TRANSLATE_NOOP("Messages", "没有权限")},     {EPERM, QT_TRANSLATE_NOOP("Messages", "没有权限")},       {ENOENT, QT_TRANSLATE_NOOP("Messages", "文件夹不存在")},
    {ENOTDIR, QT_TRANSLATE_NOOP("Messages", "文件夹不存在")}, {EROFS, QT_TRANSLATE_NOOP("Messages", "文件系统只读")},   {EISDIR, QT_TRANSLATE_NOOP("Messages", "这是一个文件夹")},
    {EIO, QT_TRANSLATE_NOOP("Messages", "输入输出错误")},     {ENAMETOOLONG, QT_TRANSLATE_NOOP("Messages", "文件名过长")},
};

// Starts true because the texts are Chinese until a translator is installed. In this file only
// ErrorText branches on it; what Text returns depends on the installed translators, so changing
// the flag alone translates nothing.
bool chineseInForce = true;

}  // namespace

QString Messages::Text(Id id) {
    // translate() gives back its source text when no installed translator knows it, which is how
    // the Chinese appears without any translation file.
    for (const Row& row : kRows)
        if (row.id == id) return QCoreApplication::translate("Messages", row.text);
    // An id without a row gives a null string, not an error.
    return QString();
}

QString Messages::ErrorText(int error) {
    // Tested before the language, so a full disk or a used-up quota has the program's own words in
    // either language.
    if (error == ENOSPC || error == EDQUOT) return Text(kDiskFull);
    if (chineseInForce)
        for (const ErrorRow& row : kErrors)
            if (row.error == error) return QCoreApplication::translate("Messages", row.text);
    // Reached for the remaining codes in English, and in Chinese for a code without a row, such as
    // EINVAL. strerror's text is in the locale's encoding and may sit in a buffer that a later
    // call overwrites, so it is converted to a QString at once.
    return QString::fromLocal8Bit(std::strerror(error));
}

bool Messages::Chinese() { return chineseInForce; }

void Messages::SetChinese(bool chinese) { chineseInForce = chinese; }
