/*
 * Hashes data on the caller's thread until a piece of suitable size comes and a helper can be
 * started, then queues that piece and later ones for the helper. Pieces are hashed in the order
 * they came, by one thread at a time. Taking the result lets the helper drain the queue first;
 * destruction drops what still waits.
 */
#include "platform/ContentDigest.h"

#include "platform/Workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>

/// What the caller and the thread that digests share; the hash is the caller's, which waits for the thread to be
/// done before it reads or drops it.
struct CContentDigest::Beside
{
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<QByteArray> pieces;
    qsizetype waitingBytes = 0;
    bool isFinishing = false;
    bool isDone = false;
    QCryptographicHash* hash = nullptr;

    void Run()
    {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return !pieces.empty() || isFinishing; });
            // Finishing ends the loop only once the queue is empty.
            if (pieces.empty())
                break;
            const QByteArray piece = std::move(pieces.front());
            pieces.pop_front();
            // Add can queue more during the hashing; this piece counts as waiting until it's done.
            lock.unlock();
            hash->addData(piece);
            lock.lock();
            waitingBytes -= piece.size();
            changed.notify_all();
        }
        isDone = true;
        changed.notify_all();
    }
};

CContentDigest::CContentDigest() = default;

CContentDigest::~CContentDigest()
{
    StopBeside(true);
}

void CContentDigest::Add(QByteArrayView data)
{
    if (!m_pBeside && !m_bBesideRefused && data.size() >= kBesideFrom && data.size() <= kBesideUpTo) {
        // Shared with the task, as the caller may let go on seeing isDone, before Run has unlocked
        // the mutex.
        auto beside = std::make_shared<Beside>();
        beside->hash = &m_hash;
        if (StartBeside([beside] { beside->Run(); }))
            m_pBeside = std::move(beside);
        else
            m_bBesideRefused = true;
    }
    // Small pieces follow the helper's queue too, or they would overtake earlier ones.
    if (!m_pBeside) {
        m_hash.addData(data);
        return;
    }
    QByteArray copy(data.data(), data.size());
    Beside& beside = *m_pBeside;
    std::unique_lock lock(beside.mutex);
    // Tested before this piece is counted, so one larger than the limit still gets in.
    beside.changed.wait(lock, [&] { return beside.waitingBytes < kMaxWaitingBytes; });
    beside.waitingBytes += copy.size();
    beside.pieces.push_back(std::move(copy));
    beside.changed.notify_all();
}

QByteArray CContentDigest::Result()
{
    StopBeside(false);
    return m_hash.result();
}

void CContentDigest::StopBeside(bool dropWaiting)
{
    const std::shared_ptr<Beside> beside = std::exchange(m_pBeside, nullptr);
    if (!beside)
        return;
    std::unique_lock lock(beside->mutex);
    if (dropWaiting)
        beside->pieces.clear();
    beside->isFinishing = true;
    beside->changed.notify_all();
    beside->changed.wait(lock, [&] { return beside->isDone; });
}
