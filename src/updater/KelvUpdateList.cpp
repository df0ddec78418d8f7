#include "KelvUpdateList.h"

#include "KelvMessageSeam.h"

#include "KelvBoundedReply.h"
#include "KelvBoundedXml.h"

#include <QFile>

namespace {

// A list is flat: its document element and the "Item" entries of a few short attributes
// each. Its length is bounded by the bytes it may have: no more than a list that came
// from the server (the local list is one that came before).
constexpr qint64 kLongestList = KelvBoundedReply::kAnswerLimit;

KelvBoundedXml::Bounds listBounds()
{
    KelvBoundedXml::Bounds bounds;
    bounds.depth = 8;
    return bounds;
}

KelvUpdateItem listItem(const QXmlStreamAttributes &attributes)
{
    KelvUpdateItem item;
    item.path = attributes.value(QLatin1String("path")).toString();
    item.time = KelvUpdateItem::parseTime(attributes.value(QLatin1String("time")).toString());
    item.md5 = attributes.value(QLatin1String("md5")).toString();
    item.isDir = attributes.value(QLatin1String("type")).toString().toLower() == QLatin1String("dir");
    item.url = attributes.value(QLatin1String("url")).toString();
    item.size = attributes.value(QLatin1String("size")).toLongLong();
    item.sha256 = KelvUpdateItem::parseSha256(attributes.value(QLatin1String("sha256")).toString());
    return item;
}

} // namespace

KelvUpdateList::KelvUpdateList(QObject *parent)
    : QObject(parent)
{
}

bool KelvUpdateList::parse(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        KelvMessageSeam::critical(tr("Critical Error"), tr("Cannot open file %1").arg(fileName));
        return false;
    }
    m_items.clear();
    const QByteArray bytes = file.read(kLongestList + 1);
    if (bytes.size() > kLongestList)
        return false;
    KelvBoundedXml xml(bytes, listBounds());
    QList<KelvUpdateItem> items;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        const QXmlStreamReader &reader = xml.reader();
        if (xml.depth() == 2 && reader.isStartElement() && reader.name() == QLatin1String("Item")) {
            items.append(listItem(reader.attributes()));
            continue;
        }
        // Any other child of the document element makes the list invalid; what an "Item"
        // holds is not looked at.
        const bool otherElement = xml.depth() == 2 && reader.isStartElement();
        const bool otherNode = xml.depth() == 1 && !reader.isStartElement() && !reader.isEndElement()
                               && !reader.isWhitespace();
        if (otherElement || otherNode) {
            m_items = items;
            return false;
        }
    }
    if (xml.hasError() || !xml.atEnd())
        return false;
    m_items = items;
    return true;
}

KelvUpdateItem KelvUpdateList::find(const KelvUpdateItem &key, bool *found, int *index, int start) const
{
    start = qBound(0, start, size());
    for (int i = start; i < size(); ++i) {
        if (m_items[i].path == key.path) {
            *found = true;
            *index = i;
            return m_items[i];
        }
    }
    for (int i = start - 1; i >= 0; --i) {
        if (m_items[i].path == key.path) {
            *found = true;
            *index = i;
            return m_items[i];
        }
    }
    *found = false;
    *index = 0;
    return KelvUpdateItem();
}
