#ifndef KELVPEAKMEMORY_H
#define KELVPEAKMEMORY_H

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QList>

// The process's resident memory as /proc/self/status tells it, for tests that hold the
// memory an input may cost: the peak is the kernel's high-water mark, set back to the
// present size by reset(), so a short-lived spike counts too.
class KelvPeakMemory
{
public:
    static constexpr qint64 kMiB = qint64(1) << 20;

    // A number of kB from a line of /proc/self/status ("VmRSS", "VmHWM"), in bytes; -1
    // when it is missing.
    static qint64 statusBytes(const QByteArray &key)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(key + ':'))
                return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
        return -1;
    }

    // Sets the peak resident size back to what the process holds now.
    static bool resetPeak()
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    }

    // Starts a measurement: false when the peak cannot be reset here.
    bool start()
    {
        m_start = statusBytes("VmRSS");
        return resetPeak() && m_start > 0;
    }

    // How far the peak rose above the size at start().
    qint64 growth() const { return statusBytes("VmHWM") - m_start; }

private:
    qint64 m_start = -1;
};

#endif // KELVPEAKMEMORY_H
