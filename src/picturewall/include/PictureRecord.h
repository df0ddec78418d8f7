#ifndef PICTURERECORD_H
#define PICTURERECORD_H

#include <QString>

// One listed picture of the wall and how far its thumbnail has come.
struct PictureRecord
{
    enum State { NoCell = 0, Requested = 1, Delivered = 2 };

    int state = NoCell;
    QString path;
};

#endif // PICTURERECORD_H
