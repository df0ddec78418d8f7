/*
 * Builds centred tool cursors from image files, logging failed loads.
 */
#include "KelvToolCursor.h"

#include "KelvConfig.h"
#include "KelvLog.h"

#include <QPixmap>

QCursor KelvToolCursor::fromImage(const QString &fileName)
{
    const QString path = KelvConfig::getInstance()->getCursorPath() + fileName;
    const QPixmap image(path);
    if (image.isNull()) {
        KelvLog::Instance()->Log("Cursor image missing: %s\n", qPrintable(path));
        return QCursor(Qt::ArrowCursor);
    }
    // Integer halves: a 33-pixel-wide image has its hot spot at x = 16.
    return QCursor(image, image.width() / 2, image.height() / 2);
}
