/*
 * Streams a text action as head, placement, font, text, colour and alignment, in the same order
 * both ways.
 */
#include "KelvBatchActionText.h"

#include "KelvSafeStream.h"

#include <QDataStream>

KelvBatchActionText::KelvBatchActionText()
    : KelvBatchActionLogoBase(Text)
{
}

QDataStream &operator<<(QDataStream &stream, const KelvBatchActionText *action)
{
    action->writeHead(stream);
    action->writePlacement(stream);
    stream << action->getFont() << action->getText() << action->getColor();
    action->writeAlignment(stream);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, KelvBatchActionText **action)
{
    *action = nullptr;
    KelvBatchActionText read;
    QFont font;
    QString text;
    QColor color;
    if (!read.readHead(stream, KelvBatchAction::Text) || !read.readPlacement(stream))
        return stream;
    stream >> font;
    if (KelvSafeStream::readString(stream, text)) {
        stream >> color;
        // Also covers the font and colour reads: readAlignment() looks at the stream's status
        // first, and an earlier error remains set there.
        if (read.readAlignment(stream)) {
            read.setFont(font);
            read.setText(text);
            read.setColor(color);
            *action = new KelvBatchActionText(read);
        }
    }
    return stream;
}
