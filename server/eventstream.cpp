#include "server/eventstream.h"

#include <cstring>
#include <microhttpd.h>

EventStream::EventStream(MHD_Connection* connection, QString document, qint64 bound)
    : m_connection(connection), m_document(std::move(document)), m_bound(bound) {}

void EventStream::push(const QByteArray& frame) {
    bool suspended = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closing || m_released)
            return;
        if (qint64(m_pending.size() - m_sent) + frame.size() > m_bound) {
            // The client does not read what it is sent: the stream ends
            // rather than hold more for it.
            m_overran = true;
            m_closing = true;
            m_pending.clear();
            m_sent = 0;
        } else {
            if (m_sent > 0 && m_sent == m_pending.size()) {
                m_pending.clear();
                m_sent = 0;
            }
            m_pending.append(frame.constData(), size_t(frame.size()));
        }
        suspended = std::exchange(m_suspended, false);
    }
    wake(suspended);
}

void EventStream::close() {
    bool suspended = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_closing = true;
        suspended = std::exchange(m_suspended, false);
    }
    wake(suspended);
}

// A suspended connection stays with the library until it is resumed, so
// the connection is still there however long after the lock this runs.
void EventStream::wake(bool suspended) {
    if (suspended)
        MHD_resume_connection(m_connection);
}

ssize_t EventStream::read(char* buffer, size_t max) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_overran)
        return MHD_CONTENT_READER_END_WITH_ERROR;
    const size_t waiting = m_pending.size() - m_sent;
    if (waiting == 0) {
        if (m_closing)
            return MHD_CONTENT_READER_END_OF_STREAM;
        // Nothing to send: the connection waits without its thread until
        // the next frame wakes it.
        m_suspended = true;
        MHD_suspend_connection(m_connection);
        return 0;
    }
    const size_t n = std::min(waiting, max);
    std::memcpy(buffer, m_pending.data() + m_sent, n);
    m_sent += n;
    if (m_sent == m_pending.size()) {
        m_pending.clear();
        m_sent = 0;
    }
    return ssize_t(n);
}

void EventStream::released() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_released = true;
}

bool EventStream::overran() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_overran;
}

MHD_Response* EventStream::response(EventStream* stream, void (*onReleased)(void* stream)) {
    constexpr size_t kBlock = 4096;
    return MHD_create_response_from_callback(
        MHD_SIZE_UNKNOWN, kBlock,
        [](void* cls, uint64_t, char* buffer, size_t max) -> ssize_t {
            return static_cast<EventStream*>(cls)->read(buffer, max);
        },
        stream, onReleased);
}
