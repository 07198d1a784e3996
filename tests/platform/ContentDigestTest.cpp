#include "platform/ContentDigest.h"
#include "platform/Workers.h"

#include <gmock/gmock.h>

#include <QCryptographicHash>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr qsizetype kKilobyte = 1024;
constexpr qsizetype kMegabyte = 1024 * kKilobyte;

/// Content that differs at every byte, so that a piece lost, repeated or out of order changes the digest.
QByteArray Content(qsizetype size)
{
    QByteArray content(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        content[i] = static_cast<char>((i * 131 + i / 251) & 0xFF);
    return content;
}

QByteArray DigestInPieces(const QByteArray& content, const std::vector<qsizetype>& pieces)
{
    CContentDigest digest;
    qsizetype at = 0;
    for (const qsizetype size : pieces) {
        digest.Add(QByteArrayView(content).sliced(at, size));
        at += size;
    }
    EXPECT_EQ(at, content.size());
    return digest.Result();
}

qsizetype Sum(const std::vector<qsizetype>& pieces)
{
    qsizetype sum = 0;
    for (const qsizetype size : pieces)
        sum += size;
    return sum;
}

/// Takes every free thread of the pool until it is dropped.
class BusyPool
{
public:
    BusyPool()
    {
        while (StartBeside([this] {
            std::unique_lock lock(m_mutex);
            ++m_nHeld;
            m_changed.notify_all();
            m_changed.wait(lock, [&] { return m_bReleased; });
            --m_nHeld;
            m_changed.notify_all();
        })) {
            ++m_nStarted;
        }
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_nHeld == m_nStarted; });
    }
    ~BusyPool()
    {
        std::unique_lock lock(m_mutex);
        m_bReleased = true;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_nHeld == 0; });
        lock.unlock();
        // The threads go back to the pool a moment after their task has returned.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_nStarted = 0;
    int m_nHeld = 0;
    bool m_bReleased = false;
};

} // namespace

TEST(ContentDigest, IsThatOfTheWholeWhereverThePiecesEndAndWhereverTheyAreDigested)
{
    const std::vector<std::vector<qsizetype>> layouts = {
        {},
        {100},
        // One piece of a whole file in memory, too large to be copied over.
        {CContentDigest::kBesideUpTo + 1},
        // The pieces of a save, and more than may wait at once.
        std::vector<qsizetype>(12, kMegabyte),
        // Small pieces first, then one that goes beside, after which the small and the large ones follow it.
        {10, CContentDigest::kBesideFrom - 1, CContentDigest::kBesideFrom, 1, 3 * kMegabyte, 7, 6 * kMegabyte, 5},
    };
    for (const auto& pieces : layouts) {
        const QByteArray content = Content(Sum(pieces));
        const QByteArray whole = QCryptographicHash::hash(content, QCryptographicHash::Blake2b_256);
        EXPECT_EQ(DigestInPieces(content, pieces), whole) << pieces.size() << " pieces";
        const BusyPool busy;
        EXPECT_EQ(DigestInPieces(content, pieces), whole) << pieces.size() << " pieces, the pool busy";
    }
}

TEST(ContentDigest, DroppedWithPiecesWaitingReturnsAndLeavesThePoolFree)
{
    const QByteArray content = Content(8 * kMegabyte);
    for (int i = 0; i < 3; ++i) {
        CContentDigest digest;
        for (qsizetype at = 0; at < content.size(); at += kMegabyte)
            digest.Add(QByteArrayView(content).sliced(at, kMegabyte));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const QByteArray whole = QCryptographicHash::hash(content, QCryptographicHash::Blake2b_256);
    EXPECT_EQ(DigestInPieces(content, std::vector<qsizetype>(8, kMegabyte)), whole);
}
