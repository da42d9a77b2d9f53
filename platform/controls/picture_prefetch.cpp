/*
 * The constructor queues each path once and starts a thread that decodes the queue in order, one
 * picture at a time. take() either pulls a path off the queue and decodes it on the caller's
 * thread, or waits for the picture in hand or takes the one ready. The queue, the path in hand and
 * the ready pictures are shared, and the mutex guards them all. The destructor empties the queue
 * and joins the thread.
 */
#include "controls/picture_prefetch.h"

#include <algorithm>

#include "controls/read_picture.h"

namespace controls {

PicturePrefetch::PicturePrefetch(const QStringList& paths) {
    for (const QString& path : paths) {
        if (std::find(waiting_.begin(), waiting_.end(), path) == waiting_.end()) {
            waiting_.push_back(path);
        }
    }
    // The thread starts only after the queue is filled.
    thread_ = std::thread([this] { decodeAll(); });
}

PicturePrefetch::~PicturePrefetch() {
    {
        const std::lock_guard lock(mutex_);
        // An empty queue ends the worker's loop once its current picture is done.
        waiting_.clear();
    }
    thread_.join();
}

void PicturePrefetch::decodeAll() {
    std::unique_lock lock(mutex_);
    while (!waiting_.empty()) {
        inHand_ = waiting_.front();
        waiting_.pop_front();
        // Decoding runs unlocked, so take() can use the queue meanwhile.
        lock.unlock();
        QImage picture = readPicture(inHand_);
        lock.lock();
        // The picture is stored and inHand_ cleared under one lock, so take() always finds the
        // path in one of the two.
        ready_.insert_or_assign(inHand_, std::move(picture));
        inHand_.clear();
        decoded_.notify_all();
    }
}

QImage PicturePrefetch::take(const QString& path) {
    std::unique_lock lock(mutex_);
    if (const auto queued = std::find(waiting_.begin(), waiting_.end(), path);
        queued != waiting_.end()) {
        waiting_.erase(queued);
    } else if (path == inHand_ || ready_.count(path) != 0) {
        decoded_.wait(lock, [&] { return ready_.count(path) != 0; });
        return std::move(ready_.extract(path).mapped());
    }
    // Decodes on the caller's thread, without the lock.
    lock.unlock();
    return readPicture(path);
}

}  // namespace controls
