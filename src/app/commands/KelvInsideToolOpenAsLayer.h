#ifndef KELVINSIDETOOLOPENASLAYER_H
#define KELVINSIDETOOLOPENASLAYER_H

#include "KelvInsideToolBase.h"

class KelvPictureHost;

// The built-in command "Open as a Layer": opens a picture as a new layer.
class KelvInsideToolOpenAsLayer : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolOpenAsLayer(QObject *parent);

    using KelvInsideToolBase::active;
    // Reads a picture file into a new layer above the active one, then switches
    // to the move-layer tool.
    void active(KelvContext *context, IKelvUIManager *ui) override;

private:
    // The picture in 4-byte host pixels, or null; unreadable marks a read failure the user
    // has not been told of: not a cancelled develop dialog, a declined size reduction or a
    // raw file the raw module reported. damaged tells that the file was damaged or cut
    // short and the picture holds what could be read.
    static KelvPictureHost *readPicture(KelvContext *context, const QString &path, bool *unreadable,
                                        bool *damaged);
};

#endif // KELVINSIDETOOLOPENASLAYER_H
