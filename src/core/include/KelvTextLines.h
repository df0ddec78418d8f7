#ifndef KELVTEXTLINES_H
#define KELVTEXTLINES_H

#include "KelvCoreGlobal.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextOption>

class QPaintDevice;

// A text laid out for a space of fixed width and at most a few lines (a caption painted
// into a tile): lines break where the wrap mode allows, a line that is still too wide
// (one long word) and the text that no longer fits on the last line end in "…". Whoever
// shows such a caption keeps the whole text in the tool tip.
class KELVCORE_EXPORT KelvTextLines
{
public:
    // The lines of `text` in `font` on `device` (the screen when null), each at most
    // `width` pixels wide; none for an empty text or no room.
    static QStringList fit(const QString &text, const QFont &font, int width, int maxLines,
                           QTextOption::WrapMode wrap, const QPaintDevice *device = nullptr);
};

#endif // KELVTEXTLINES_H
