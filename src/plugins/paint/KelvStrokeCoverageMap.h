#ifndef KELVSTROKECOVERAGEMAP_H
#define KELVSTROKECOVERAGEMAP_H

#include <QRect>

#include <QtGlobal>

class KelvSparsePicture;

// One 16-bit cell a pixel of a stroke's target: the coverage of the last dab that touched
// the pixel in this stroke, in units of 1/16384, or a negative value while it is
// untouched. The buffer comes from the memory budget.
class KelvStrokeCoverageMap
{
public:
    // A fresh map reads -25444 (the byte 0x9C) in every cell; cells reset after a stroke
    // read kResetCell.
    static constexpr qint16 kResetCell = -100;

    KelvStrokeCoverageMap(int width, int height);
    ~KelvStrokeCoverageMap();

    KelvStrokeCoverageMap(const KelvStrokeCoverageMap &) = delete;
    KelvStrokeCoverageMap &operator=(const KelvStrokeCoverageMap &) = delete;

    // A new buffer with every cell untouched.
    void allocate();
    // Every cell of the rectangle (clipped to the map) untouched again.
    void resetRect(QRect rect);
    // The cell of every pixel the undo picture holds untouched again; every cell without
    // a picture.
    void resetPixels(KelvSparsePicture *picture);
    void release();

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    qint16 *getData() const { return m_data; }

private:
    int m_width = 0;
    int m_height = 0;
    qint16 *m_data = nullptr; // from KelvMemory
};

#endif // KELVSTROKECOVERAGEMAP_H
