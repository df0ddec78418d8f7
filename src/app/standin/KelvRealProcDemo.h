#ifndef KELVREALPROCDEMO_H
#define KELVREALPROCDEMO_H

#include <QObject>

class QTimer;

// Stands in for the real-time processing demo until it is built: only its capture timer,
// which the main window stops when the demo is ended.
class KelvRealProcDemo : public QObject
{
    Q_OBJECT

public:
    explicit KelvRealProcDemo(QObject *parent = nullptr);

    QTimer *captureTimer() const { return m_captureTimer; }
    void stopCapture();

private:
    QTimer *m_captureTimer; // a child
};

#endif // KELVREALPROCDEMO_H
