#pragma once
// A Save for windows. An append waits (up to two minutes) for the folder's
// lock while another copy of the program writes; on the window's thread that
// would freeze the window. The append goes on in a worker: an answer within
// a frame is given at once, a later one comes back queued. A worker never
// calls into the window layer, so nothing runs inside a second Save or a
// close, and each record asked for is appended exactly once, in the order
// asked, even when the owner is gone before its turn.
#include "core/crossword/database.h"

#include <QObject>
#include <functional>
#include <memory>

namespace database {

class RecordAppender : public QObject {
public:
    // frameMs: how long append() waits for an answer before it comes later.
    explicit RecordAppender(QObject* parent = nullptr, int frameMs = 50);
    ~RecordAppender() override;

    // Appends the record to the database (as appendRecord does). done(ok)
    // runs on this object's thread: inside this call when the append ends
    // within the frame, otherwise later from the event loop; never once this
    // object is gone (the record is appended all the same).
    void append(const CrosswordRecord& record, std::function<void(bool ok)> done);

private:
    struct Link;
    struct Job;
    int frameMs_;
    std::shared_ptr<Link> link_;
};

} // namespace database
