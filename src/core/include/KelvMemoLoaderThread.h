#ifndef KELVMEMOLOADERTHREAD_H
#define KELVMEMOLOADERTHREAD_H

#include "KelvCoreGlobal.h"

#include <QMutex>
#include <QString>
#include <QThread>

#include <memory>

class KelvPictureHost;
class QByteArray;
class QTemporaryFile;

// Moves one undo memo's pixels to its swap file or back, off the GUI thread, and
// posts a KelvSwapFinisheEvent to the memo when done. The data is followed by its
// CRC-32. A write counts as done only once the whole file reads back identically, so a
// memo never drops pixels that did not reach the disk; a load hands over its result
// only when the file was read whole and still matches its checksum.
class KELVCORE_EXPORT KelvMemoLoaderThread : public QThread
{
    Q_OBJECT

public:
    // The owner receives the completion events; it must outlive the thread object.
    explicit KelvMemoLoaderThread(QObject *owner);
    // Waits for a running swap: a write or read cannot be stopped half-way safely.
    ~KelvMemoLoaderThread() override;

    // Picture target: written from *picture, or read into a new picture stored there.
    void setPicture(KelvPictureHost **picture);
    // Byte-array target: written from *bytes, or replaced by what is read.
    void setByteArray(QByteArray *bytes);
    void setFileName(QString fileName);
    void setWriteMode();
    void setLoadMode();

    // On the owner's thread: starts a swap of the target through the file (a load, or
    // else a write); busy until finish().
    void startSwap(const QString &fileName, bool load);
    bool isBusy() const { return m_busy; }
    // On the owner's thread: waits for the started swap to end. False when no swap
    // was waiting to be finished, so each swap is finished exactly once.
    bool finish();
    // Whether the last swap wrote a verified file, or read a whole one.
    bool succeeded() const;

    // A new swap file in the temporary folder, readable only by the user and listed in
    // the process's temporary ledger; null when it cannot be created.
    static std::unique_ptr<QTemporaryFile> createSwapFile();
    // Tells the user that an undo step could not be read back from its swap file.
    static void reportUnreadable();

signals:
    void swapFinished();

protected:
    void run() override;

private:
    enum Kind { Picture = 0, Bytes = 1 };

    bool writeFile();
    bool loadFile();
    // The file holds exactly the bytes of the target and their checksum, as written.
    bool readsBack() const;

    QString m_fileName;
    KelvPictureHost **m_picture = nullptr;
    mutable QMutex m_mutex; // held for the whole of a swap
    bool m_load = false;
    QObject *m_owner;
    QByteArray *m_bytes = nullptr;
    int m_kind = Picture;
    bool m_succeeded = false;
    bool m_busy = false; // owner's thread only
};

#endif // KELVMEMOLOADERTHREAD_H
