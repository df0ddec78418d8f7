#ifndef KELVHOSTILEXML_H
#define KELVHOSTILEXML_H

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

// Pieces of XML that a server (or whoever sits between) may send to stall a reader.

// count attributes of distinct numbered names ("a0" ...) with empty values: the stream
// reader checks each against all before it.
inline QByteArray kelvNumberedAttributes(int count)
{
    QByteArray attributes;
    for (int i = 0; i < count; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    return attributes;
}

// The same with names of three letters: short enough that 62,000 of them fit 1 MiB in
// UTF-16.
inline QByteArray kelvLetteredAttributes(int count)
{
    const QByteArray letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QByteArray attributes;
    for (int i = 0; i < count; ++i) {
        attributes += ' ';
        for (int n = i, k = 0; k < 3; ++k, n /= int(letters.size()))
            attributes += letters.at(n % letters.size());
        attributes += "=\"\"";
    }
    return attributes;
}

// UTF-8 bytes as UTF-16 of either byte order, with or without a byte order mark.
inline QByteArray kelvUtf16(const QByteArray &utf8, bool mark, bool bigEndian = false)
{
    QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                           mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder(QString::fromUtf8(utf8));
}

#endif // KELVHOSTILEXML_H
