// The file work of the .amp file, on Qt's file classes: reading a small file
// whole, replacing one without ever leaving it half written, a lock beside it
// for the read-modify-write of an update, and the removal of what an
// interrupted save of ours left behind.
//
// Paths are the file system's own bytes. A name that Qt's file classes cannot
// address exactly (bytes that are not valid in the user's encoding) is refused
// rather than written or read under some other name.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace anodyne {

// The bytes of a regular file of at most `maxSize` bytes. A missing or
// unreadable file, a directory, a device or pipe, a larger file or a name that
// cannot be addressed raises ErrorKind::CannotOpen with the path.
std::string readWholeFile(const std::string& path, std::size_t maxSize);

// Whether a file (or a symbolic link, even a dangling one) of that name exists.
bool fileExists(const std::string& path);

// Whether the name can be addressed exactly by Qt's file classes.
bool addressableName(const std::string& path);

// Replaces (or creates) the file with the given bytes without ever leaving it
// half written: the bytes go to a file of ours beside it, are flushed to disk,
// and that file is then renamed over the target. An existing file keeps its
// permissions; a symbolic link is followed, so the file it points to is
// replaced. A file the user may not write is refused, as is anything but a
// regular file. On any failure the target is as it was and
// ErrorKind::CannotCreate is raised with the path.
void replaceFile(const std::string& path, std::string_view bytes);

// Held while a save reads, changes and replaces a file, so that two copies of
// the program saving into one file both keep their records. Raises
// ErrorKind::FileLocked when another copy holds the lock past a short wait, and
// ErrorKind::CannotCreate when no lock can be made beside the file.
class SaveLock {
public:
    explicit SaveLock(const std::string& path);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    struct Held;
    std::unique_ptr<Held> held_;
};

// Removes the temporary files that interrupted saves of ours into this file
// left beside it; recognised by our own naming only, nothing else is touched.
void removeSaveLeftovers(const std::string& path);

// The names of our temporary and lock files beside the file (for tests).
std::string saveTemporaryName(const std::string& path);
std::string saveLockName(const std::string& path);

} // namespace anodyne
