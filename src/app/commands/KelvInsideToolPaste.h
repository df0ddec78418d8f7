#ifndef KELVINSIDETOOLPASTE_H
#define KELVINSIDETOOLPASTE_H

#include "KelvInsideToolBase.h"

#include <QImage>
#include <QPointF>
#include <QSize>

// The built-in command "Paste": pastes the clipboard's picture as a new layer.
class KelvInsideToolPaste : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolPaste(QObject *parent);

    using KelvInsideToolBase::active;
    // Adds the clipboard picture (or text) as a new layer at the pointer, then
    // switches to the move-layer tool.
    void active(KelvContext *context, IKelvUIManager *ui) override;

    // Where a pasted picture goes: at the pointer, moved left and up so that it ends on
    // the canvas (a picture larger than the canvas starts left of or above it).
    static QPointF placeImage(QPointF pointer, QSize image, QSize canvas);

private:
    void pasteImage(KelvContext *context, const QImage &image, QPointF pointer);
    void pasteText(KelvContext *context, const QString &text, QPointF pointer);
};

#endif // KELVINSIDETOOLPASTE_H
