#ifndef KELVTOOLCURSOR_H
#define KELVTOOLCURSOR_H

#include <QCursor>
#include <QString>

// A tool's cursor from an image of the cursor folder, with its hot spot at the centre;
// the arrow when the image is missing.
class KelvToolCursor
{
public:
    static QCursor fromImage(const QString &fileName);
};

#endif // KELVTOOLCURSOR_H
