#ifndef KELVSWATCHWIDGET_H
#define KELVSWATCHWIDGET_H

#include <QColor>
#include <QCursor>
#include <QLabel>
#include <QString>
#include <QVector>

class QIODevice;

// The grid of colour squares of the swatch panel. A click on a swatch picks its colour
// through the colour picker, a click after the last one adds the foreground colour, a
// double click on a swatch deletes it after asking. The palette lives in
// ./data/swatch.kst; without that file a built-in palette is used.
class KelvSwatchWidget : public QLabel
{
    Q_OBJECT

public:
    explicit KelvSwatchWidget(QWidget *parent = nullptr);

    // Sizes the grid for `width`: as many 13-pixel columns as fit, and one row more
    // than the palette needs, so that there is always empty space to click.
    void setLayoutWidth(int width);
    int layoutWidth() const { return m_layoutWidth; }

    // The whole palette from the file; a count larger than the bytes that follow is cut
    // to what they hold, and records of no colour are skipped. False when the file
    // cannot be opened (the palette is then empty) or was damaged (what fit is loaded).
    bool loadSwatches(const QString &path);
    // Replaces the file safely; false when it could not be written.
    bool saveSwatches(const QString &path) const;

    const QVector<QColor> &palette() const { return m_palette; }
    QString filePath() const { return m_filePath; }
    static QVector<QColor> builtInPalette();
    // The swatch under a point of the grid, or -1 over the empty space.
    int swatchAt(QPoint point) const;

signals:
    void colorPicked(QColor color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int columns() const;
    void addForegroundColor();
    void deleteSwatch(int index);
    // Repaints, writes the file and lays the grid out again after a change.
    void paletteChanged();

    QVector<QColor> m_palette;
    int m_cellSize = 12;
    int m_gap = 1;
    int m_layoutWidth = 128;
    QString m_filePath = QStringLiteral("./data/swatch.kst");
    QCursor m_pickerCursor;
    QCursor m_addCursor;
    // The release that ends a double click belongs to it, not to a new pick.
    bool m_doubleClicked = false;
    bool m_writeFailureReported = false;
};

#endif // KELVSWATCHWIDGET_H
