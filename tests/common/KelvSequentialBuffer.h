#ifndef KELVSEQUENTIALBUFFER_H
#define KELVSEQUENTIALBUFFER_H

#include <QByteArray>
#include <QIODevice>

#include <cstring>

// Bytes in memory that pretend to come through a pipe: the device is sequential, so a
// reader cannot learn how much is left.
class KelvSequentialBuffer : public QIODevice
{
public:
    explicit KelvSequentialBuffer(const QByteArray &bytes)
        : m_bytes(bytes)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_offset + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 size) override
    {
        const qint64 length = qMin(size, qint64(m_bytes.size()) - m_offset);
        if (length <= 0)
            return -1; // the writer closed its end
        memcpy(data, m_bytes.constData() + m_offset, size_t(length));
        m_offset += length;
        return length;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_offset = 0;
};

#endif // KELVSEQUENTIALBUFFER_H
