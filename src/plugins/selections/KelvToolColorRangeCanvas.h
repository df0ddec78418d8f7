#ifndef KELVTOOLCOLORRANGECANVAS_H
#define KELVTOOLCOLORRANGECANVAS_H

#include <QImage>
#include <QWidget>

// The colour range dialog's preview: one picture scaled to fit the widget, keeping its
// aspect ratio, centred, inside a 1-pixel black frame.
class KelvToolColorRangeCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolColorRangeCanvas(QWidget *parent = nullptr);

    void setImage(const QImage &image) { m_image = image; }
    QImage getImage() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

#endif // KELVTOOLCOLORRANGECANVAS_H
