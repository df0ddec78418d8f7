/*
 * Tells the toolkit which images can be read here and makes the handler that reads them. A given
 * format name is judged by the suffix list alone, without touching the device; only a nameless
 * request runs dcraw on the file.
 */
#include "KelvDCRawPlugin.h"

#include "KelvDCRawHandler.h"

KelvDCRawPlugin::KelvDCRawPlugin(QObject *parent)
    : QImageIOPlugin(parent)
{
}

QStringList KelvDCRawPlugin::keys()
{
    return {QStringLiteral("raw"), QStringLiteral("nef"), QStringLiteral("cr2"),
            QStringLiteral("dng"), QStringLiteral("orf"), QStringLiteral("rw2"),
            QStringLiteral("pef"), QStringLiteral("srw"), QStringLiteral("arw")};
}

QImageIOPlugin::Capabilities KelvDCRawPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    if (!format.isEmpty())
        return keys().contains(QString::fromLatin1(format)) ? CanRead : Capabilities();
    // The cheap checks come first, since canRead() starts a process.
    if (device && device->isOpen() && device->isReadable() && KelvDCRawHandler::canRead(device))
        return CanRead;
    return Capabilities();
}

QImageIOHandler *KelvDCRawPlugin::create(QIODevice *device, const QByteArray &format) const
{
    // The caller owns the handler.
    auto *handler = new KelvDCRawHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
