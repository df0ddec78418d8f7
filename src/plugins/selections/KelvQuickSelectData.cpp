/*
 * Holds the pictures, regions and graph that the quick-select phases share, and checks that they
 * fit together before a phase indexes one with the size of another. Loading a rendered document
 * sets up the pictures only; the regions and the graph are left as they are. The reporting methods
 * pass a phase's progress to the reporter, and reportStep() joins this with the test of the stop
 * flag, so that a phase can leave between two steps.
 */
#include "KelvQuickSelectData.h"

#include "IKelvQuickSelectReporter.h"

namespace {

// The working format of every picture of the data: 32-bit ARGB, not premultiplied.
QImage newPicture(const QSize &size, QRgb fill)
{
    // A new QImage has undefined pixels, so the fill is needed even for zero.
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(fill);
    return picture;
}

} // namespace

void KelvQuickSelectData::load(const QImage &rendered)
{
    QImage working = rendered.convertToFormat(QImage::Format_ARGB32);
    // Each side is capped by itself, so a picture within the limits equals its limit and is never
    // enlarged. A 3000 x 1000 picture gets the limit 1536 x 1000 and is fitted to 1536 x 512.
    const QSize limit(qMin(kMaxWorkingWidth, working.width()), qMin(kMaxWorkingHeight, working.height()));
    if (working.size() != limit) {
        // A very long strip keeps at least one pixel across.
        const QSize fitted = working.size().scaled(limit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        working = working.scaled(fitted, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    const int width = working.width();
    const int height = working.height();
    // Detached once here: scanLine() of a shared picture inside the loop would detach
    // from several threads at once.
    uchar *bits = working.bits();
    const qsizetype stride = working.bytesPerLine();
#pragma omp parallel for
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(bits + y * stride);
        for (int x = 0; x < width; ++x)
            row[x] |= 0xFF000000u;
    }
    workingImage = working;
    // reset() returns early for a null picture, so these assignments are what removes the previous
    // pictures in that case.
    matteImage = working.copy();
    alphaImage = newPicture(working.size(), 0);
    marksImage = newPicture(working.size(), 0);
    reset();
}

void KelvQuickSelectData::reset()
{
    if (workingImage.isNull())
        return;
    matteImage = workingImage.copy();
    alphaImage = newPicture(workingImage.size(), 0xFFFFFFFFu);
    marksImage = newPicture(workingImage.size(), 0);
}

void KelvQuickSelectData::clear()
{
    workingImage = QImage();
    matteImage = QImage();
    alphaImage = QImage();
    marksImage = QImage();
    graph.reset();
}

bool KelvQuickSelectData::isStopRequested() const
{
    // Relaxed order is enough because only the flag itself is read; no other data is handed over
    // through it.
    return stopRequested.load(std::memory_order_relaxed);
}

bool KelvQuickSelectData::hasPictures() const
{
    // The phases walk all pictures with one width and height and read their rows as QRgb, so a
    // different size or pixel format would take them outside a row or misread it.
    if (workingImage.isNull() || workingImage.format() != QImage::Format_ARGB32)
        return false;
    for (const QImage *picture : {&matteImage, &alphaImage, &marksImage}) {
        if (picture->size() != workingImage.size() || picture->format() != QImage::Format_ARGB32)
            return false;
    }
    return true;
}

bool KelvQuickSelectData::hasRegionGraph() const
{
    // Counts are compared, not contents. They keep every per-region vector as long as the graph
    // has nodes and give each working pixel a label.
    const size_t regions = regionSizes.size();
    return graph && size_t(graph->nodeCount()) == regions && size_t(regionColors.size()) == regions
        && previousTerminalValues.size() == regions
        && regionLabels.size() == size_t(workingImage.width()) * size_t(workingImage.height());
}

void KelvQuickSelectData::reportProgress(const QString &text, int value) const
{
    if (reporter)
        reporter->progress(text, value);
}

bool KelvQuickSelectData::reportStep(const QString &text, int value) const
{
    // The step is reported before the flag is tested, so its text and value appear even when the
    // phase then ends.
    reportProgress(text, value);
    return !isStopRequested();
}

void KelvQuickSelectData::reportPainting(bool on) const
{
    if (reporter)
        reporter->setPainting(on);
}

void KelvQuickSelectData::reportMessage(const QString &text) const
{
    if (reporter)
        reporter->setMessage(text);
}

void KelvQuickSelectData::reportRefresh() const
{
    if (reporter)
        reporter->refreshView();
}

void KelvQuickSelectData::reportMatteView() const
{
    if (reporter)
        reporter->selectMatteView();
}
