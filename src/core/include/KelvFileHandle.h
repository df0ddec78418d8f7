#ifndef KELVFILEHANDLE_H
#define KELVFILEHANDLE_H

#include "KelvCoreGlobal.h"

// An open file descriptor, closed when it goes. Moved, never copied, so that exactly one
// owner closes it.
class KELVCORE_EXPORT KelvFileHandle
{
public:
    KelvFileHandle() = default;
    // Takes over fd; a negative one stands for a file that could not be opened.
    explicit KelvFileHandle(int fd);
    ~KelvFileHandle();

    KelvFileHandle(KelvFileHandle &&other) noexcept;
    KelvFileHandle &operator=(KelvFileHandle &&other) noexcept;
    KelvFileHandle(const KelvFileHandle &) = delete;
    KelvFileHandle &operator=(const KelvFileHandle &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int get() const { return m_fd; }
    // Hands the descriptor over to the caller, who closes it from now on.
    int release();

private:
    int m_fd = -1;
};

#endif // KELVFILEHANDLE_H
