#include "textfile.h"

#include "design/apperror.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <thread>

namespace anodyne {
namespace {

constexpr int kLockWaitMs = 3000;
// Another copy saving in a loop frees the lock only for moments; asking often
// finds one of them, where the lock's own back-off (up to seconds between
// tries) would wait out the whole timeout behind a busy copy.
constexpr auto kLockPoll = std::chrono::milliseconds(5);

QString qtName(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// The file a save replaces: a symbolic link is followed to the file it names.
QFileInfo targetOf(const std::string& path)
{
    const QFileInfo info(qtName(path));
    if (!info.isSymLink())
        return info;
    const QString canonical = info.canonicalFilePath();
    return QFileInfo(canonical.isEmpty() ? info.symLinkTarget() : canonical);
}

// One short name per target, whatever the target's own length: a name built by
// appending to the target's would not fit once the target's nearly fills the
// file system's limit.
QString tagOf(const QFileInfo& target)
{
    std::uint64_t h = 14695981039346656037ULL; // FNV-1a over the name's bytes
    for (const char c : QFile::encodeName(target.fileName())) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return QStringLiteral(".%1").arg(h, 16, 16, QLatin1Char('0'));
}

QString temporaryPath(const QFileInfo& target) { return target.path() + u'/' + tagOf(target) + QStringLiteral(".amp-saving"); }

QString lockPath(const QFileInfo& target) { return target.path() + u'/' + tagOf(target) + QStringLiteral(".amp-lock"); }

} // namespace

bool addressableName(const std::string& path)
{
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    const QByteArray bytes = QByteArray::fromStdString(path);
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

bool fileExists(const std::string& path)
{
    const QFileInfo info(qtName(path));
    return info.exists() || info.isSymLink();
}

std::string readWholeFile(const std::string& path, std::size_t maxSize)
{
    if (!addressableName(path))
        raise(ErrorKind::CannotOpen, path);
    // Checked before opening, so that a named pipe cannot hang the window.
    const QFileInfo info(qtName(path));
    if (!info.isFile() || info.size() < 0 || static_cast<std::size_t>(info.size()) > maxSize)
        raise(ErrorKind::CannotOpen, path);
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        raise(ErrorKind::CannotOpen, path);
    const QByteArray bytes = file.read(static_cast<qint64>(maxSize) + 1);
    // Grown while we read it, or a read error.
    if (file.error() != QFileDevice::NoError || static_cast<std::size_t>(bytes.size()) > maxSize)
        raise(ErrorKind::CannotOpen, path);
    return bytes.toStdString();
}

void replaceFile(const std::string& path, std::string_view bytes)
{
    if (!addressableName(path))
        raise(ErrorKind::CannotCreate, path);
    const QFileInfo target = targetOf(path);
    // The replacing rename needs only the folder's permission, so the file's own
    // is asked here: a write-protected file stays as it is.
    if (target.exists() && (!target.isFile() || !target.isWritable()))
        raise(ErrorKind::CannotCreate, path);

    const QString temporary = temporaryPath(target);
    QSaveFile out(temporary);
    const auto size = static_cast<qint64>(bytes.size());
    bool ok = out.open(QIODevice::WriteOnly) && out.write(bytes.data(), size) == size && out.commit();
    if (!ok)
        raise(ErrorKind::CannotCreate, path);
    // The saving class reports success for a write that a full disk or a file
    // size limit cut short; the length tells.
    ok = QFileInfo(temporary).size() == size;
    if (ok && target.exists())
        ok = QFile::setPermissions(temporary, target.permissions());
    std::error_code ec;
    if (ok)
        std::filesystem::rename(QFile::encodeName(temporary).toStdString(),
                                QFile::encodeName(target.filePath()).toStdString(), ec);
    if (!ok || ec) {
        QFile::remove(temporary);
        raise(ErrorKind::CannotCreate, path);
    }
}

struct SaveLock::Held {
    explicit Held(const QString& name) : lock(name) {}
    QLockFile lock;
};

SaveLock::SaveLock(const std::string& path)
{
    if (!addressableName(path))
        raise(ErrorKind::CannotCreate, path);
    auto held = std::make_unique<Held>(lockPath(targetOf(path)));
    const QDeadlineTimer deadline(kLockWaitMs);
    while (!held->lock.tryLock(0)) {
        if (held->lock.error() != QLockFile::LockFailedError)
            raise(ErrorKind::CannotCreate, path);
        if (deadline.hasExpired())
            raise(ErrorKind::FileLocked, path);
        std::this_thread::sleep_for(kLockPoll);
    }
    held_ = std::move(held);
}

SaveLock::~SaveLock() = default;

void removeSaveLeftovers(const std::string& path)
{
    if (!addressableName(path))
        return;
    const QFileInfo target = targetOf(path);
    // Ours: the finished temporary file that was never renamed, the unfinished
    // one the saving class names after it, and those of the earlier versions of
    // the program (".<name>.saving-<process>-<count>").
    const QRegularExpression ours(
        QStringLiteral("^(%1\\.amp-saving(\\.[A-Za-z0-9]{6})?|\\.%2\\.saving-[0-9]+-[0-9]+)$")
            .arg(QRegularExpression::escape(tagOf(target)), QRegularExpression::escape(target.fileName())));
    QDir dir(target.path());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        if (ours.match(name).hasMatch())
            dir.remove(name);
}

std::string saveTemporaryName(const std::string& path)
{
    return QFile::encodeName(QFileInfo(temporaryPath(targetOf(path))).fileName()).toStdString();
}

std::string saveLockName(const std::string& path)
{
    return QFile::encodeName(QFileInfo(lockPath(targetOf(path))).fileName()).toStdString();
}

} // namespace anodyne
