// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <QFile>
#include <QFileInfo>

#include "Messages.h"

namespace {

OutputFile::WriteCall writeCall = ::write;

// The mode of a new file: what open() would give with the process's umask.
constexpr mode_t kNewFileMode = 0666;

// Writes everything and syncs it; the errno of the first failure otherwise.
int WriteAll(int fd, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = writeCall(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;  // a write that makes no progress has no room
        done += n;
    }
    return ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;  // EINVAL: a file system without sync
}

// Closes `fd`, keeping the first error.
int CloseKeeping(int fd, int error) {
    const int closed = ::close(fd) == 0 ? 0 : errno;
    return error ? error : closed;
}

int WriteInPlace(const QByteArray& name, const QByteArray& bytes) {
    // O_NONBLOCK: a FIFO put there since the check is not waited for.
    const int fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return CloseKeeping(fd, EINVAL);
    int error = ::ftruncate(fd, 0) == 0 ? 0 : errno;
    if (!error) error = WriteAll(fd, bytes);
    // What part of the bytes went in is no picture: the file is left empty.
    if (error && ::ftruncate(fd, 0) != 0) error = error ? error : errno;
    return CloseKeeping(fd, error);
}

int Replace(const QByteArray& name, const QByteArray& bytes, const struct stat* existing) {
    const QFileInfo info(QFile::decodeName(name));
    QByteArray temporary =
        QFile::encodeName(info.path()) + "/." + QFile::encodeName(info.fileName()) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return errno;
    mode_t mode = kNewFileMode;
    if (existing) {
        mode = existing->st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(fd, mode);
    int error = CloseKeeping(fd, WriteAll(fd, bytes));
    if (!error && ::rename(temporary.constData(), name.constData()) != 0) error = errno;
    if (error) ::unlink(temporary.constData());
    return error;
}

}  // namespace

bool OutputFile::Write(const QString& path, const QByteArray& bytes, Mode mode, QString* error) {
    QByteArray name = QFile::encodeName(path);
    int failure = 0;
    bool notRegular = false;
    struct stat st;
    if (::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Through a link its target is written, and the link stays.
        const QString target = QFileInfo(path).canonicalFilePath();
        if (target.isEmpty()) failure = ENOENT;
        else name = QFile::encodeName(target);
    }
    const bool exists = !failure && ::stat(name.constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) notRegular = true;
    else if (!failure && exists && mode == Mode::kInPlace) failure = WriteInPlace(name, bytes);
    else if (!failure) failure = Replace(name, bytes, exists ? &st : nullptr);
    if (!notRegular && !failure) return true;
    if (error)
        *error = Messages::Text(Messages::kCannotWrite)
                     .arg(path, notRegular ? Messages::Text(Messages::kNotRegularFile)
                                           : Messages::ErrorText(failure));
    return false;
}

OutputFile::WriteCall OutputFile::SetWriteCall(WriteCall call) {
    const WriteCall before = writeCall;
    writeCall = call;
    return before;
}
