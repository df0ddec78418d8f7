#include "KelvUpdateList.h"

#include "KelvMessageSeam.h"

#include <QDomDocument>
#include <QFile>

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
    QDomDocument document;
    if (!document.setContent(&file, false))
        return false;
    for (QDomNode node = document.documentElement().firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull() || element.tagName() != QLatin1String("Item"))
            return false;
        KelvUpdateItem item;
        item.path = element.attribute(QStringLiteral("path"));
        item.time = KelvUpdateItem::parseTime(element.attribute(QStringLiteral("time")));
        item.md5 = element.attribute(QStringLiteral("md5"));
        item.isDir = element.attribute(QStringLiteral("type")).toLower() == QLatin1String("dir");
        item.url = element.attribute(QStringLiteral("url"));
        item.size = element.attribute(QStringLiteral("size")).toLongLong();
        item.sha256 = KelvUpdateItem::parseSha256(element.attribute(QStringLiteral("sha256")));
        m_items.append(item);
    }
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
