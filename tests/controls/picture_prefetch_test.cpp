#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <random>
#include <vector>

#include "controls/picture_prefetch.h"
#include "controls/read_picture.h"

namespace {

QString skin(const char* name) {
    return QStringLiteral(WINDOW_SKIN_DIR "/") + QString::fromLatin1(name);
}

// The largest of the window's pictures and some small ones, one of them twice, and one missing.
const QStringList kListed{skin("progress_skin.png"),        skin("icon_clock_start.png"),
                          skin("background.png"),           skin("title_close_normal.png"),
                          skin("icon_clock_pause.png"),     skin("title_close_normal.png"),
                          skin("radio_checked_normal.png"), skin("no_such_picture.png")};

// Whatever the order pictures are taken in, each is the one readPicture() gives, whether the
// helper thread has decoded it, is decoding it, or has not come to it yet.
TEST(PicturePrefetch, TakesInAnyOrderWhatReadPictureGives) {
    std::vector<QImage> expected;
    for (const QString& path : kListed) {
        expected.push_back(controls::readPicture(path));
    }
    ASSERT_FALSE(expected.front().isNull());
    ASSERT_TRUE(expected.back().isNull());

    std::vector<std::size_t> order(kListed.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::vector<std::vector<std::size_t>> orders{order, {order.rbegin(), order.rend()}};
    std::mt19937 shuffle(20261214);
    for (int round = 0; round < 30; ++round) {
        std::shuffle(order.begin(), order.end(), shuffle);
        orders.push_back(order);
    }

    for (const std::vector<std::size_t>& taking : orders) {
        controls::PicturePrefetch prefetch(kListed);
        for (const std::size_t index : taking) {
            EXPECT_EQ(prefetch.take(kListed[static_cast<qsizetype>(index)]), expected[index])
                << kListed[static_cast<qsizetype>(index)].toStdString();
        }
    }
}

// A picture asked for again, or never listed, is read afresh rather than waited for.
TEST(PicturePrefetch, ReadsAgainWhatWasTakenOrNeverListed) {
    const QString listed = skin("title_close_normal.png");
    const QString unlisted = skin("title_close_hover.png");
    controls::PicturePrefetch prefetch({listed});
    const QImage first = prefetch.take(listed);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(prefetch.take(listed), first);
    EXPECT_EQ(prefetch.take(unlisted), controls::readPicture(unlisted));
    EXPECT_FALSE(prefetch.take(unlisted).isNull());
}

// Dropped with pictures untaken, queued or being decoded, it stops and leaves nothing behind
// (the sanitizer build checks the last).
TEST(PicturePrefetch, DroppedWithPicturesUntaken) {
    for (int round = 0; round < 20; ++round) {
        controls::PicturePrefetch untouched(kListed);
    }
    controls::PicturePrefetch partly(kListed);
    EXPECT_EQ(partly.take(kListed[2]), controls::readPicture(kListed[2]));
}

}  // namespace
