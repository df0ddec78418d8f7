/*
 * Wraps text with QTextLayout into at most maxLines strings, each cut with an ellipsis where it is
 * wider than width. Empty text, or a width or line limit below 1, gives an empty list.
 */
#include "KelvTextLines.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextLayout>

QStringList KelvTextLines::fit(const QString &text, const QFont &font, int width, int maxLines,
                               QTextOption::WrapMode wrap, const QPaintDevice *device)
{
    QStringList lines;
    if (text.isEmpty() || width <= 0 || maxLines <= 0)
        return lines;
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With maxLines 3, the third line is reached when two are stored.
        const bool last = lines.size() == maxLines - 1;
        // The last line takes the rest of the text, which eliding then cuts.
        const QString piece = last ? text.mid(line.textStart()) : text.mid(line.textStart(), line.textLength());
        // Also shortens an unbreakable word that the wrap mode leaves wider than the line.
        lines << metrics.elidedText(piece.simplified(), Qt::ElideRight, width);
        if (last)
            break;
    }
    layout.endLayout();
    return lines;
}
