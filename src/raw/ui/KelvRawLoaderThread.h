#ifndef KELVRAWLOADERTHREAD_H
#define KELVRAWLOADERTHREAD_H

#include "KelvRawGlobal.h"

#include <QString>
#include <QThread>

#include <memory>

class KelvRawData;

// Decodes and develops one raw file on its own thread behind a busy indicator, which it
// closes as its last step. The result is read once the thread has finished.
class KELVRAW_EXPORT KelvRawLoaderThread : public QThread
{
    Q_OBJECT

public:
    explicit KelvRawLoaderThread(QObject *parent = nullptr);
    ~KelvRawLoaderThread() override;

    // `path` is in the system's 8-bit encoding and must outlive the thread's run.
    void setParams(const char *path, QObject *indicator, QString demosaicName, QString profileName);

    // The decoded picture; null until the thread ran or when none could be made.
    KelvRawData *getRawData() const { return m_result.get(); }
    // Hands the decoded picture over to the caller.
    KelvRawData *takeRawData() { return m_result.release(); }
    // Whether the file gave a picture without pixels: it is no raw file we can develop.
    bool isFailed() const { return m_failed; }

protected:
    void run() override;

private:
    const char *m_path = nullptr;
    QObject *m_indicator = nullptr;
    QString m_demosaicName;
    QString m_profileName;
    std::unique_ptr<KelvRawData> m_result;
    bool m_failed = false;
};

#endif // KELVRAWLOADERTHREAD_H
