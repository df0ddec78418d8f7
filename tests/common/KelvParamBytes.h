#ifndef KELVPARAMBYTES_H
#define KELVPARAMBYTES_H

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

// Tool parameter bytes as stored parameters hold them: the values in order, with the
// stream settings of stored bytes (a double for each float field).
template <class... Values>
QByteArray kelvParamBytes(Values... values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_7);
    (stream << ... << values);
    return bytes;
}

#endif // KELVPARAMBYTES_H
