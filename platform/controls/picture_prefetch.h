// Decoding a window's pictures ahead, on a thread of its own, while the window thread makes the
// controls that show them.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace controls {

class PicturePrefetch {
  public:
    // Starts decoding the pictures at `paths`, read as readPicture() reads them, in that order;
    // a path given twice is decoded once.
    // Needs the application object, as Qt's image readers do off the window thread.
    explicit PicturePrefetch(const QStringList& paths);
    // Drops what was not taken; waits for the picture being decoded, if any.
    ~PicturePrefetch();

    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // The picture at `path`, the same as readPicture(path) gives. One decoded ahead is handed
    // over, and one being decoded waited for; one not yet begun is decoded here rather than
    // waited for, and so is one not asked for or already taken.
    QImage take(const QString& path);

  private:
    void decodeAll();

    std::mutex mutex_;
    std::condition_variable decoded_;
    std::deque<QString> waiting_;
    QString inHand_;
    std::map<QString, QImage> ready_;
    std::thread thread_;
};

}  // namespace controls
