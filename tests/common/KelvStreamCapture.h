#ifndef KELVSTREAMCAPTURE_H
#define KELVSTREAMCAPTURE_H

#include <QByteArray>

#include <cstdio>
#include <unistd.h>

// What a standard stream of the process (stdout or stderr) receives while it lives; the
// stream writes to its usual place again once finished.
class KelvStreamCapture
{
public:
    explicit KelvStreamCapture(std::FILE *stream)
        : m_stream(stream)
    {
        std::fflush(m_stream);
        m_file = std::tmpfile();
        m_saved = dup(fileno(m_stream));
        dup2(fileno(m_file), fileno(m_stream));
    }

    ~KelvStreamCapture() { finish(); }

    KelvStreamCapture(const KelvStreamCapture &) = delete;
    KelvStreamCapture &operator=(const KelvStreamCapture &) = delete;

    QByteArray finish()
    {
        if (!m_file)
            return m_text;
        std::fflush(m_stream);
        dup2(m_saved, fileno(m_stream));
        close(m_saved);
        std::rewind(m_file);
        char buffer[256];
        size_t length;
        while ((length = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
            m_text.append(buffer, qsizetype(length));
        std::fclose(m_file);
        m_file = nullptr;
        return m_text;
    }

private:
    std::FILE *m_stream;
    std::FILE *m_file = nullptr;
    int m_saved = -1;
    QByteArray m_text;
};

#endif // KELVSTREAMCAPTURE_H
