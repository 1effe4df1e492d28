#pragma once
// A Save for windows. An append waits (up to two minutes) for the folder's
// lock while another copy of the program writes; on the window's thread that
// would freeze the window. The append goes on in a worker: while the lock is
// free the caller waits for it and has the answer at once, as a plain append
// gives it; once the worker has to wait for the lock, the caller goes on and
// the answer comes back queued. A worker never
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
    explicit RecordAppender(QObject* parent = nullptr);
    ~RecordAppender() override;

    // Appends the record to the database (as appendRecord does). done(ok)
    // runs on this object's thread: inside this call when the append never
    // waited for the lock, otherwise later from the event loop; never once
    // this object is gone (the record is appended all the same).
    void append(const CrosswordRecord& record, std::function<void(bool ok)> done);

private:
    struct Link;
    struct Job;
    std::shared_ptr<Link> link_;
};

} // namespace database
