/*
 * Turns a tips file into GUID and tips pairs: the whole text is read, its font tags are made legal
 * XML, and the parsed Action elements go into the map set beforehand.
 */
#include "KelvTipsBuilder.h"

#include "KelvMessageSink.h"

#include <QDomDocument>
#include <QFile>

KelvTipsBuilder::KelvTipsBuilder(QObject *parent)
    : QObject(parent)
{
}

bool KelvTipsBuilder::loadTips(const QString &path)
{
    QFile file(path);
    QString text;
    bool opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (opened)
        text = QString::fromUtf8(file.readAll());
    else
        KelvMessageSink::critical(tr("Critical Error"), tr("Cannot open file %1").arg(path));

    // XML forbids a raw less-than sign in an attribute value; the parser turns the escaped form
    // back into a tag.
    text.replace(QStringLiteral("<font color='#ff6600'>"), QStringLiteral("&lt;font color=#ff6600&gt;"));
    text.replace(QStringLiteral("</font>"), QStringLiteral("&lt;/font&gt;"));

    QDomDocument document;
    if (!document.setContent(text)) {
        KelvMessageSink::critical(tr("Critical Error"), tr("Parsing error for file %1").arg(path));
        return false;
    }
    if (!m_map)
        return opened;
    const QDomElement root = document.documentElement();
    // A GUID met again replaces the earlier tips.
    for (QDomElement action = root.firstChildElement(QStringLiteral("Action")); !action.isNull();
         action = action.nextSiblingElement(QStringLiteral("Action")))
        m_map->insert(action.attribute(QStringLiteral("guid")), action.attribute(QStringLiteral("tips")));
    return opened;
}
