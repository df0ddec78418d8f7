#ifndef KELVTOOLSELECTIONCOLORRANGE_H
#define KELVTOOLSELECTIONCOLORRANGE_H

#include "IKelvTool.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QTimer>

#include <memory>

class KelvCanvas;
class KelvFilterContainer;
class KelvToolSelectionColorRangeWidget;

// Colour range: selects every pixel of the document by its colour's distance to the
// foreground colour, falling off softly over three times the tolerance. Its dialog shows
// a live preview on a thumbnail while clicks on the view pick the foreground colour
// (through the colour picker panel, when the view has one); OK replaces the selection
// with the full-size mask, whatever the selection mode. One instance serves the program.
class KelvToolSelectionColorRange : public IKelvTool
{
    Q_OBJECT

public:
    // The one tool, made with `parent` on the first call.
    static KelvToolSelectionColorRange *getInstance(QObject *parent);
    ~KelvToolSelectionColorRange() override;

    void active(KelvContext *context) override;
    void disActive() override;
    void init() override;
    void release() override;

    // The selection value 0 … 255 of a colour against the foreground colour: 255 for the
    // colour itself down to 0 at three times the tolerance; 0 everywhere for tolerance 0.
    static int colorValue(QRgb pixel, QColor foreground, int tolerance);

    // Replaces the selection with the mask of the whole document picture, then leaves.
    void apply();
    void setTolerance(int tolerance);
    int getTolerance() const { return m_tolerance; }
    // Composites the document at full size and scales it into the thumbnail bounds.
    void initImageThumb();
    QImage getSelectionThumb() const { return m_selectionThumb; }
    QImage getImageThumb() const { return m_imageThumb; }
    int getMode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    // The dialog's panel and its container; null before the first activation.
    KelvToolSelectionColorRangeWidget *getPanel() const;
    KelvFilterContainer *getContainer() const;

signals:
    void pickStart();
    void pickStop();

public slots:
    // The preview, at most once per busy period; a request inside it waits for the next
    // view tick.
    void calcSelectionThumb();
    void onFgColorChanged();
    void onBusyTimeout();
    void onCanvasTimeout();

private:
    explicit KelvToolSelectionColorRange(QObject *parent);

    KelvCanvas *canvas() const;
    void connectCanvas(KelvCanvas *view);
    void disconnectCanvas(KelvCanvas *view);
    void makeDialog();

    static constexpr int kThumbWidth = 300;
    static constexpr int kThumbHeight = 300;

    QPointer<KelvToolSelectionColorRangeWidget> m_panel;
    QPointer<KelvFilterContainer> m_container;
    QPointer<QObject> m_picker; // the colour picker panel told of picking, if any
    int m_mode = 0;
    QImage m_imageThumb;
    QImage m_selectionThumb;
    int m_tolerance = 40;
    QTimer m_busyTimer;
    bool m_busy = false;
    bool m_upToDate = true;
    std::unique_ptr<QImage> m_picture; // the document composited at full size
    QCursor m_cursor; // never used
};

#endif // KELVTOOLSELECTIONCOLORRANGE_H
