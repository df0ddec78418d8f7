#ifndef KELVRAWREADTHREAD_H
#define KELVRAWREADTHREAD_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QThread>

// Runs dcraw's development of one file off the calling thread and collects its standard
// output; its last step closes the receiver (the busy indicator), when there is one.
class KelvRawReadThread : public QThread
{
    Q_OBJECT

public:
    explicit KelvRawReadThread(QObject *parent = nullptr);

    // The program's options and the file they apply to.
    void setArguments(const QStringList &options, const QString &file);
    void setReceiver(QObject *receiver) { m_receiver = receiver; }
    // What the program wrote; read it once the thread has finished.
    QByteArray output() const { return m_output; }

protected:
    void run() override;

private:
    QStringList m_options;
    QString m_file;
    QByteArray m_output;
    QObject *m_receiver = nullptr;
};

#endif // KELVRAWREADTHREAD_H
