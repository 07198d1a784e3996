#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>

#include <memory>

/// A digest of content that arrives in pieces, the same wherever the pieces end, and the same in every version of
/// the program: a journal written by one is read by the next.
///
/// A file of a few megabytes takes its digest about as long as it takes to make or read, so a piece of such a size is
/// copied and digested on a thread of the pool while the caller goes on with the next (at most `kMaxWaitingBytes`
/// wait). Once one piece went there, all go, in order. Small pieces, a single piece of a whole file in memory, and a
/// pool without a free thread take the digest on the caller's thread.
class CContentDigest
{
public:
    CContentDigest();
    /// Waits for the thread that digests, if any, and drops what it hasn't digested yet.
    ~CContentDigest();
    CContentDigest(const CContentDigest&) = delete;
    CContentDigest& operator=(const CContentDigest&) = delete;

    void Add(QByteArrayView data);
    /// Once all pieces were added; waits for those handed over.
    QByteArray Result();

    /// A piece from this size up to `kBesideUpTo` is digested beside.
    static constexpr qsizetype kBesideFrom = qsizetype{256} << 10;
    static constexpr qsizetype kBesideUpTo = qsizetype{4} << 20;
    static constexpr qsizetype kMaxWaitingBytes = qsizetype{4} << 20;

private:
    struct Beside;
    /// Wait for the thread that digests, and forget it.
    void StopBeside(bool dropWaiting);

    QCryptographicHash m_hash{QCryptographicHash::Blake2b_256};
    std::shared_ptr<Beside> m_pBeside;
    bool m_bBesideRefused = false;
};
