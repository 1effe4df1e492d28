#pragma once
// Opening, replacing and appending to files so that nothing hangs and
// nothing is lost: readers open regular files only, and every write leaves
// the old file or the new one, also when the program is killed part-way.
// Paths here are real paths; DataFiles names the program's data files.
#include <QByteArray>
#include <QString>

#include <functional>

namespace platform {

// No file read whole (a puzzle, a setting, a text) comes near this; a larger
// one is refused rather than read into memory.
constexpr qint64 MaxWholeRead = qint64(64) << 20;

// A file open for reading. Only a regular file opens (links followed): a
// FIFO, a device, a socket or a folder is refused as a missing file is, and
// the open itself never waits (a FIFO without a writer would block it).
// The file reads as it stood when opened: an append under way, or one a
// kill cut (see appendToFile), is not seen.
class ReadableFile {
public:
    explicit ReadableFile(const QString& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Up to `most` bytes; 0 at the end, -1 on a read error.
    qint64 read(char* into, qint64 most);
    // The rest of the file; false on a read error or past MaxWholeRead.
    bool readAll(QByteArray* bytes);
    // Whether readAll gave up because the file is larger than MaxWholeRead.
    bool tooLarge() const { return tooLarge_; }

private:
    int fd_ = -1;
    qint64 size_ = 0;
    qint64 limit_ = -1; // where reading ends, when the file may grow past it
    qint64 position_ = 0;
    bool tooLarge_ = false;
};

// Replaces the whole file: the bytes go to a temporary file beside it
// ("name.XXXXXX"), which is flushed and renamed over the old one. When the
// folder takes no new file but the file itself is writable, the file is
// written in place (see the .cpp for what that can and cannot promise).
// An existing file that is not a regular file, or that its owner made
// read-only, is refused. Stale temporaries of this file are removed first.
bool replaceFile(const QString& path, const QByteArray& bytes);

// Replaces the file by what `change` makes of its present bytes (`old` null
// when there is no file), read and written while no other writer of the
// folder can come between; nothing is written when `change` gives false.
bool changeFile(const QString& path, const std::function<bool(const QByteArray* old, QByteArray* bytes)>& change);

// Appends the bytes that `bytes(last)` gives, where `last` is the file's
// last byte (0..255), or -1 for an empty or new file; `bytes` is called
// under the folder's lock. The bytes go first to a journal beside the file
// ("name.journal"), then to the file's end: after a kill at any moment every
// reader (ReadableFile) finds the old file or the whole new one, and the
// next writer finishes a cut append before its own. No copy of the file is
// made: an append needs free space for twice its own bytes. In a folder that
// takes no new file the bytes are appended in place and cut back when the
// write fails.
bool appendToFile(const QString& path, const std::function<QByteArray(int last)>& bytes);

// A write waits while another copy of the program writes in the same
// folder (never going on without its turn), and gives up after two minutes,
// writing nothing. `wait` is called every 10 ms of that, `first` the first
// time: to say once that it waits, or to keep a window answering.
void setLockWait(std::function<void(bool first)> wait);
// The same for the writes of the calling thread alone, told before the
// program's `wait`: a worker's way to say that its write has to wait.
void setThreadLockWait(std::function<void(bool first)> wait);

// True when both paths name one existing file (device and inode, links
// followed): a write to one would overwrite the other.
bool sameFile(const QString& a, const QString& b);

// True when `entry` (a name in the same folder) is a temporary file that a
// replacement of `fileName` makes: the name, a dot and six letters. Six
// letters of one case, or a capital and small ones ("gd.rec.backup",
// "gd.rec.Backup") read as a word someone chose and never count; the
// temporaries made here never look like that.
bool isTemporaryOf(const QString& fileName, const QString& entry);

} // namespace platform
