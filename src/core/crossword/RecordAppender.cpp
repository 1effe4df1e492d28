#include "core/crossword/RecordAppender.h"

#include "core/platform/FileAccess.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace database {

struct RecordAppender::Link {
    std::mutex mutex;
    RecordAppender* owner = nullptr;
    // The previous append: the next one starts after it, keeping the order.
    std::shared_future<void> last;
};

struct RecordAppender::Job {
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    bool ok = false;
    bool waiting = false; // the worker waits for the lock
    bool later = false;   // the caller stopped waiting: the answer is queued
};

RecordAppender::RecordAppender(QObject* parent)
    : QObject(parent), link_(std::make_shared<Link>())
{
    link_->owner = this;
}

RecordAppender::~RecordAppender()
{
    std::lock_guard lock(link_->mutex);
    link_->owner = nullptr;
}

void RecordAppender::append(const CrosswordRecord& record, std::function<void(bool ok)> done)
{
    auto job = std::make_shared<Job>();
    auto turn = std::make_shared<std::promise<void>>();
    std::shared_future<void> before;
    {
        std::lock_guard lock(link_->mutex);
        before = link_->last;
        link_->last = turn->get_future().share();
    }
    std::thread([link = link_, job, turn, before, record, done] {
        platform::setThreadLockWait([job](bool first) {
            if (!first)
                return;
            std::lock_guard lock(job->mutex);
            job->waiting = true;
            job->ended.notify_all();
        });
        if (before.valid())
            before.wait();
        const bool ok = appendRecord(record);
        turn->set_value();
        {
            std::lock_guard lock(job->mutex);
            job->finished = true;
            job->ok = ok;
            if (!job->later) {
                job->ended.notify_all();
                return;
            }
        }
        std::lock_guard lock(link->mutex);
        if (RecordAppender* owner = link->owner)
            QMetaObject::invokeMethod(
                owner,
                [ok, done] {
                    if (done)
                        done(ok);
                },
                Qt::QueuedConnection);
    }).detach();

    std::unique_lock lock(job->mutex);
    // An append before this one still on its way has waited for the lock,
    // so this one waits behind it: its answer comes later too.
    if (before.valid() && before.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        job->waiting = true;
    job->ended.wait(lock, [&] { return job->finished || job->waiting; });
    if (job->finished) {
        const bool ok = job->ok;
        lock.unlock();
        if (done)
            done(ok);
        return;
    }
    job->later = true;
}

} // namespace database
