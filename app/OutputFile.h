// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a whole file the program makes (an export, a thumbnail) so that
// success means every byte reached the file: each write is checked, the
// file is synced and closed before it counts, and a failure says why (a
// full disk says so). Only a regular file or a new name is written; a
// device, a FIFO, a folder or a link to one is refused untouched.
#include <sys/types.h>

#include <QByteArray>
#include <QString>

class OutputFile {
public:
    enum class Mode {
        // A new file beside the target, renamed over it once complete: a
        // failure leaves the old file (or no file) as it was.
        kReplace,
        // An existing regular file is truncated and written in place, as a
        // thumbnail host needs (it keeps its own file open and reads it
        // back); a new name is written as kReplace does.
        kInPlace,
    };

    // True on success; false with a one-line reason in `error`.
    static bool Write(const QString& path, const QByteArray& bytes, Mode mode, QString* error);

    // The system call every write goes through, so a test can make the
    // disk look full; returns the one it replaces.
    using WriteCall = ssize_t (*)(int fd, const void* data, size_t size);
    static WriteCall SetWriteCall(WriteCall call);
};
