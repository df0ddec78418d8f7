#ifndef KELVREALPROCDEMO_H
#define KELVREALPROCDEMO_H

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

class KelvBatchActionRecord;
class KelvBatchControl;
class KelvContext;

// The real-time processing demo: every 25 ms a rectangle of the desktop is captured into
// the layer "Capture Layer" of the document that was current when the demo started, the
// demo's recorded filter step is applied to it, and the result is shown with the histogram.
class KelvRealProcDemo : public QObject
{
    Q_OBJECT

public:
    explicit KelvRealProcDemo(QObject *parent = nullptr);

    // The capture rectangle in desktop coordinates, from its four edges.
    void setRect(int left, int top, int right, int bottom);
    QRect rect() const { return m_rect; }
    // (Re)starts capturing into the demo's document: the one already captured into while it
    // is open, else the current document when it has no layers (a picture of the user's is
    // never captured over); nothing while the rectangle is empty.
    void start();
    void stop();
    QTimer *captureTimer() { return &m_captureTimer; }
    // The document the demo captures into; null before the first start or once it is gone.
    KelvContext *document() const;

public slots:
    void captureAndRender();

private:
    bool loadDemoActions(const QString &path);

    QTimer m_captureTimer;
    KelvBatchActionRecord *m_actions = nullptr; // a child; null when loading failed
    KelvBatchControl *m_control = nullptr;      // a child
    QPointer<KelvContext> m_document;           // captured into; ticks skip while another is current
    QRect m_rect;
};

// Grabs the desktop rectangle (logical coordinates, as the screens give them) into dest,
// top row first, one pixel per logical pixel at any device-pixel ratio, 4 bytes a pixel in
// the host pictures' order (blue, green, red, alpha) with every alpha 255; dest holds
// exactly width x height pixels. Parts outside the screen come out opaque black. byteCount, when
// given, receives the bytes written. False when there is no screen to grab from.
bool captureDesktopRect(const QRect &rect, unsigned char *dest, int *byteCount);

#endif // KELVREALPROCDEMO_H
