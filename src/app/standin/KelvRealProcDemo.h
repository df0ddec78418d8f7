#ifndef KELVREALPROCDEMO_H
#define KELVREALPROCDEMO_H

#include <QObject>
#include <QRect>

class QTimer;

// Stands in for the real-time processing demo until it is built: the rectangle it
// would process and its capture timer, which runs only once a rectangle is set.
class KelvRealProcDemo : public QObject
{
    Q_OBJECT

public:
    explicit KelvRealProcDemo(QObject *parent = nullptr);

    QTimer *captureTimer() const { return m_captureTimer; }
    QRect rect() const { return m_rect; }
    void setRect(int x, int y, int width, int height) { m_rect = QRect(x, y, width, height); }
    void start();
    void stop();

private:
    QTimer *m_captureTimer; // a child
    QRect m_rect;
};

#endif // KELVREALPROCDEMO_H
