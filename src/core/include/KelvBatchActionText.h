/*
 * Adds a font, a string and a colour to the inherited placement and declares the stream operators
 * for them.
 */
#ifndef KELVBATCHACTIONTEXT_H
#define KELVBATCHACTIONTEXT_H

#include "KelvBatchActionLogoBase.h"

#include <QColor>
#include <QFont>

// A text label placed on every picture of the batch.
class KELVCORE_EXPORT KelvBatchActionText : public KelvBatchActionLogoBase
{
public:
    KelvBatchActionText();

    QFont getFont() const { return m_font; }
    void setFont(QFont font) { m_font = font; }
    QString getText() const { return m_text; }
    void setText(QString text) { m_text = text; }
    QColor getColor() const { return m_color; }
    void setColor(QColor color) { m_color = color; }

private:
    QFont m_font;
    QString m_text;
    QColor m_color;
};

// The overload is chosen by the pointer's static type, so a KelvBatchAction pointer must first be
// cast to the kind its type field names.
KELVCORE_EXPORT QDataStream &operator<<(QDataStream &stream, const KelvBatchActionText *action);
KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvBatchActionText **action);

#endif // KELVBATCHACTIONTEXT_H
