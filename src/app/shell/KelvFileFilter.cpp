/*
 * Builds the suffix lists and filter texts by which file dialogs and folder listings choose files.
 * supportedSuffixes() is the base: the name filters and the first entry of the open dialog derive
 * from it, so a format added there shows up in both. The entries for single formats are fixed
 * texts and have to be edited by hand.
 */
#include "KelvFileFilter.h"

#include "KelvRawType.h"

#include <QImageReader>
#include <QObject>

namespace {

// "Name (*.a *.b)".
QString filterEntry(const QString &name, const QStringList &suffixes)
{
    // Each suffix leaves a blank behind it and the last blank is chopped: "Raw" with "a" and "b"
    // grows to "Raw (*.a *.b " and ends as "Raw (*.a *.b)".
    QString entry = name + QStringLiteral(" (");
    for (const QString &suffix : suffixes)
        entry += QStringLiteral("*.") + suffix + QLatin1Char(' ');
    entry.chop(1);
    return entry + QLatin1Char(')');
}

} // namespace

QStringList supportedSuffixes()
{
    QStringList suffixes;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats)
        suffixes << QString::fromLatin1(format);
    const QStringList raw = KelvRawType::rawFormatSuffixs();
    for (const QString &suffix : raw) {
        // The list being filled is the one searched, so a raw suffix is also checked against the
        // raw ones before it: after "tif", "TIF" is left out.
        if (!suffixes.contains(suffix, Qt::CaseInsensitive))
            suffixes << suffix;
    }
    suffixes << QStringLiteral("kvd");
    return suffixes;
}

QStringList supportedNameFilters()
{
    QStringList filters;
    const QStringList suffixes = supportedSuffixes();
    for (const QString &suffix : suffixes)
        filters << QStringLiteral("*.") + suffix;
    return filters;
}

QString openFileDialogFilter()
{
    const QStringList entries = {
        filterEntry(QObject::tr("Image files"), supportedSuffixes()),
        QObject::tr("Kelvari") + QStringLiteral(" (*.kvd)"),
        filterEntry(QStringLiteral("Camera Raw"), KelvRawType::rawFormatSuffixs()),
        QStringLiteral("Bitmap (*.bmp)"),
        QStringLiteral("GIF (*.gif)"),
        // "*jpg" without the dot, as the filter has always had it: it also matches "xjpg".
        QStringLiteral("JPEG (*.jpeg *jpg)"),
        QStringLiteral("MNG (*.mng)"),
        QStringLiteral("PNG (*.png)"),
        QStringLiteral("Portable Bitmap (*.pbm)"),
        QStringLiteral("Portable Graymap (*.pgm)"),
        QStringLiteral("Portable Pixmap (*.ppm)"),
        QStringLiteral("TIFF (*.tif *.tiff)"),
        QStringLiteral("X11 Bitmap (*.xbm)"),
        QStringLiteral("X11 Pixmap (*.xpm)"),
        QStringLiteral("Scalable Vector Graphics (*.svg)"),
        QStringLiteral("All Files (*.*)"),
    };
    // Qt's file dialogs split the filter text at ";;".
    return entries.join(QStringLiteral(";;"));
}

QString logoImageFilter()
{
    return QObject::tr("Image files") + QStringLiteral(" (*.jpeg *.jpg *.png *.gif)");
}
