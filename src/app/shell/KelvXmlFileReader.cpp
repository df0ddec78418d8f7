/*
 * Lets the DOM parser fill the caller's document straight from the file, with separate messages
 * for a failed open and a failed parse; the QFile closes itself on return.
 */
#include "KelvXmlFileReader.h"

#include "KelvMessageSink.h"

#include <QDomDocument>
#include <QFile>

bool KelvXmlFileReader::read(const QString &path, QDomDocument &document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        KelvMessageSink::critical(tr("Critical Error"), tr("Cannot open file %1").arg(path));
        return false;
    }
    if (!document.setContent(&file)) {
        KelvMessageSink::critical(tr("Critical Error"), tr("Parsing error for file %1").arg(path));
        return false;
    }
    return true;
}
