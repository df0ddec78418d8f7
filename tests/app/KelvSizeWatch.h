#ifndef KELVSIZEWATCH_H
#define KELVSIZEWATCH_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <set>
#include <thread>

#include <sys/stat.h>

// Looks at a file's size from another thread as fast as it can while it runs, as another
// program (or a crash) could see the file at any moment: -1 stands for no file.
class KelvSizeWatch
{
public:
    explicit KelvSizeWatch(const QString &path)
        : m_path(QFile::encodeName(path))
        , m_thread([this] {
            while (!m_stop) {
                struct stat info {};
                m_sizes.insert(::stat(m_path.constData(), &info) == 0 ? qint64(info.st_size) : -1);
                ++m_looks;
            }
        })
    {
    }
    ~KelvSizeWatch()
    {
        if (m_thread.joinable())
            stop();
    }
    KelvSizeWatch(const KelvSizeWatch &) = delete;
    KelvSizeWatch &operator=(const KelvSizeWatch &) = delete;

    // The sizes seen, once it has stopped.
    std::set<qint64> stop()
    {
        m_stop = true;
        m_thread.join();
        return m_sizes;
    }
    int looks() const { return m_looks; }

private:
    const QByteArray m_path;
    std::atomic<bool> m_stop {false};
    std::atomic<int> m_looks {0};
    std::set<qint64> m_sizes;
    std::thread m_thread;
};

#endif // KELVSIZEWATCH_H
