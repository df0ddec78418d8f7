#ifndef KELVTOOLBLOCKDIVIDED_H
#define KELVTOOLBLOCKDIVIDED_H

#include "KelvToolBase.h"

#include <QList>

class QProgressBar;

// The base of filters whose program is costly per pixel: the full application draws
// each render target in blocks of at most 512 x 512, waiting for the graphics processor
// after each, with a progress bar. Plug-ins derive from it: never reorder, insert or
// remove a virtual operation.
class KELVCORE_EXPORT KelvToolBlockDivided : public KelvToolBase
{
    Q_OBJECT

public:
    explicit KelvToolBlockDivided(QObject *parent);
    ~KelvToolBlockDivided() override;

    void actuallyApply() override;
    void applyEntire(bool replay) override;

    int getBlockSizeX() const { return m_blockWidth; }
    int getBlockSizeY() const { return m_blockHeight; }
    void setBlockSizeX(int width) { m_blockWidth = width; }
    void setBlockSizeY(int height) { m_blockHeight = height; }
    // The values the progress bar showed during the last full application.
    QList<int> getProgressShown() const { return m_progressShown; }

private:
    void blockDrawn();

    int m_blockWidth = 512;
    int m_blockHeight = 512;
    int m_reserved = 0;
    QProgressBar *m_progress = nullptr;
    int m_blockCount = 0;
    int m_blockTotal = 1;
    QList<int> m_progressShown;
};

#endif // KELVTOOLBLOCKDIVIDED_H
