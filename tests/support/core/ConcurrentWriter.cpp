/*
 * Holds the first read of a file with a fanotify permission event, runs the write on a second
 * thread, then allows the read. The thread starts only when both the watch and its mark succeed,
 * and it is joined before the watch is closed.
 */
#include "ConcurrentWriter.h"

#include <QFile>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/fanotify.h>
#include <unistd.h>
#include <utility>

ConcurrentWriter::ConcurrentWriter(const QString& path, std::function<void()> write)
    : m_path(QFile::encodeName(path)),
      m_watch(fanotify_init(FAN_CLASS_CONTENT | FAN_NONBLOCK | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC)),
      m_write(std::move(write))
{
    if (m_watch >= 0 && fanotify_mark(m_watch, FAN_MARK_ADD, FAN_ACCESS_PERM, AT_FDCWD, m_path.constData()) == 0)
        m_thread = std::thread([this] { Answer(); });
}

ConcurrentWriter::~ConcurrentWriter()
{
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
    // Whatever read is still held goes on once the watch is closed.
    if (m_watch >= 0)
        ::close(m_watch);
}

void ConcurrentWriter::Answer()
{
    bool written = false;
    while (!m_bStop) {
        std::array<char, 4096> events = {};
        const ssize_t length = ::read(m_watch, events.data(), events.size());
        // The watch doesn't block, so an idle loop comes back here and sees m_bStop within about a
        // millisecond.
        if (length <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        fanotify_event_metadata event = {};
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof event) <= length; at += event.event_len) {
            std::memcpy(&event, events.data() + at, sizeof event);
            if (!std::exchange(written, true)) {
                // `write` must not read the watched file: that read would wait for an answer from
                // this same thread. Events already queued are still allowed below, without a
                // second write.
                m_write();
                ::fanotify_mark(m_watch, FAN_MARK_REMOVE, FAN_ACCESS_PERM, AT_FDCWD, m_path.constData());
            }
            const fanotify_response allow = {event.fd, FAN_ALLOW};
            EXPECT_EQ(::write(m_watch, &allow, sizeof allow), static_cast<ssize_t>(sizeof allow));
            ::close(event.fd);
        }
    }
}
