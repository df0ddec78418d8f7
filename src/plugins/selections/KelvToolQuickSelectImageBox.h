#ifndef KELVTOOLQUICKSELECTIMAGEBOX_H
#define KELVTOOLQUICKSELECTIMAGEBOX_H

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QTimer>

#include <memory>

// The quick-select window's view: shows the composed view image at one of 35 zoom
// factors and turns mouse strokes into segments in image pixels.
class KelvToolQuickSelectImageBox : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kZoomCount = 35;
    static constexpr int kMaxZoomIndex = kZoomCount - 1;
    static constexpr int kOneToOne = 20;

    explicit KelvToolQuickSelectImageBox(QWidget *parent = nullptr);
    ~KelvToolQuickSelectImageBox() override;

    // Copies the pixels of the image; the view image is recreated when the size differs.
    void setViewImage(const QImage &image);
    // Null before the first image.
    QImage *getViewImage() const { return m_viewImage.get(); }
    void deleteViewImage();

    bool isPainting() const { return m_painting; }
    void setPainting(bool on) { m_painting = on; }
    int getPenRadius() const { return m_penRadius; }
    void setPenRadius(int radius) { m_penRadius = radius; }
    int getZoomIndex() const { return m_zoomIndex; }
    // View pixels per image pixel at a zoom index (limited to the table).
    static double zoomFactor(int index);
    double zoomFactor() const { return zoomFactor(m_zoomIndex); }
    // Sizes the view to the image at the current zoom factor.
    void fitToImage(const QSize &imageSize);
    // Repaints the part of the view that shows the image rectangle.
    void updateImageRect(const QRect &imageRect);

signals:
    // A stroke segment in image pixels.
    void line(QPoint p1, QPoint p2, bool inverse);

public slots:
    void zoomStep(int step);
    void onBusyTimeout();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint toImage(QPoint viewPoint) const;

    bool m_leftStroke = false;
    bool m_rightStroke = false;
    QPoint m_lastPoint;
    QPoint m_currentPoint;
    int m_penRadius = 5;
    std::unique_ptr<QImage> m_viewImage;
    bool m_painting = true;
    int m_zoomIndex = kOneToOne;
    int m_pendingStep = 0;
    bool m_busy = false;
    QTimer m_busyTimer;
};

#endif // KELVTOOLQUICKSELECTIMAGEBOX_H
