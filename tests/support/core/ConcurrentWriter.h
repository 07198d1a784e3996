#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

/// Another program that writes a file while this one reads it, at the worst moment: `write` runs once, as the first
/// read of the file at `path` begins, and that read goes on when it is done; later reads are not held. Only a process
/// that may administer the system can hold a read so; IsWatching() tells whether this one can.
class ConcurrentWriter
{
public:
    ConcurrentWriter(const QString& path, std::function<void()> write);
    ~ConcurrentWriter();
    Q_DISABLE_COPY_MOVE(ConcurrentWriter)

    bool IsWatching() const { return m_thread.joinable(); }

private:
    /// Lets the reads of the file go on, the first one once the file is written.
    void Answer();

    QByteArray m_path;
    int m_watch;
    std::function<void()> m_write;
    std::atomic<bool> m_bStop = false;
    std::thread m_thread;
};
