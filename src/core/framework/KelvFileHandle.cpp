/*
 * Owns one POSIX descriptor, with -1 for none: destruction closes it, and a move empties the
 * source through release().
 */
#include "KelvFileHandle.h"

#include <utility>

#include <unistd.h>

KelvFileHandle::KelvFileHandle(int fd)
    : m_fd(fd < 0 ? -1 : fd)
{
}

KelvFileHandle::~KelvFileHandle()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

KelvFileHandle::KelvFileHandle(KelvFileHandle &&other) noexcept
    : m_fd(other.release())
{
}

KelvFileHandle &KelvFileHandle::operator=(KelvFileHandle &&other) noexcept
{
    if (this != &other) {
        // The descriptor held before is closed when old leaves this block.
        KelvFileHandle old(std::exchange(m_fd, other.release()));
    }
    return *this;
}

int KelvFileHandle::release()
{
    return std::exchange(m_fd, -1);
}
