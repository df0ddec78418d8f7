#ifndef KELVFULLDISK_H
#define KELVFULLDISK_H

#include <sys/resource.h>

#include <csignal>

// Makes every file write of the process fail past `bytes` bytes of a file, as on a full
// disk, for the life of the object.
class KelvFullDisk
{
public:
    explicit KelvFullDisk(rlim_t bytes = 4096)
    {
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit small = m_saved;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~KelvFullDisk() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    KelvFullDisk(const KelvFullDisk &) = delete;
    KelvFullDisk &operator=(const KelvFullDisk &) = delete;

private:
    rlimit m_saved {};
};

#endif // KELVFULLDISK_H
