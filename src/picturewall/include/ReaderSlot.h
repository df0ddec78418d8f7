#ifndef READERSLOT_H
#define READERSLOT_H

#include <QString>

class ReadThread;

// One of the wall's thumbnail readers with the picture it is busy with (empty: free).
struct ReaderSlot
{
    QString path;
    ReadThread *reader = nullptr;
};

#endif // READERSLOT_H
