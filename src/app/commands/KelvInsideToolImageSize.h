#ifndef KELVINSIDETOOLIMAGESIZE_H
#define KELVINSIDETOOLIMAGESIZE_H

#include "KelvInsideToolBase.h"

// The built-in command "Image Size": resizes the picture.
class KelvInsideToolImageSize : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolImageSize(QObject *parent);
};

#endif // KELVINSIDETOOLIMAGESIZE_H
