/*
 * A label that bargains with its layout through its size hints and shortens its text only when
 * painting. A width of 0 marks the flexible field, and the hints, the elision test and the size
 * policy all branch on it. A resize of the watched bar flips the narrow flag, which makes the
 * layout ask for the hints again.
 */
#include "KelvStatusField.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <algorithm>

namespace {

// Between the texts of two fields, also where they have shrunk to their texts.
constexpr int kGap = 8;

} // namespace

KelvStatusField::KelvStatusField(int width, QWidget *parent)
    : QLabel(parent)
    , m_width(width)
{
    setContentsMargins(0, 0, kGap, 0);
    // Maximum lets a set field shrink below its hint but not grow past it, which leaves spare room
    // to the flexible one.
    setSizePolicy(m_width > 0 ? QSizePolicy::Maximum : QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void KelvStatusField::yieldWhenNarrow(QWidget *bar, int width)
{
    m_roomyWidth = width;
    bar->installEventFilter(this);
}

bool KelvStatusField::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        const bool narrow = static_cast<QWidget *>(watched)->width() < m_roomyWidth;
        // Only crossing the threshold asks for a new layout: with 1000 set, 1000 is roomy and 999
        // is narrow.
        if (narrow != m_narrow) {
            m_narrow = narrow;
            updateGeometry();
        }
    }
    return QLabel::eventFilter(watched, event);
}

QSize KelvStatusField::sizeHint() const
{
    const QSize text = QLabel::sizeHint();
    if (m_width == 0)
        return {std::min(text.width(), kTipsWidth), text.height()};
    const int width = m_narrow && QLabel::text().isEmpty() ? 0 : m_width;
    // A set width of 100 stays 100 for a text of 60 and becomes 140 for a text of 140.
    return {std::max(width, text.width()), text.height()};
}

QSize KelvStatusField::minimumSizeHint() const
{
    // A set field keeps its whole text; an empty one, and the tips line, can give up all.
    const QSize text = QLabel::sizeHint();
    return {m_width > 0 && !QLabel::text().isEmpty() ? text.width() : 0, text.height()};
}

bool KelvStatusField::isElided() const
{
    return m_width == 0 && !text().isEmpty() && QLabel::sizeHint().width() > width();
}

int KelvStatusField::textWidth() const
{
    return QLabel::sizeHint().width();
}

QString KelvStatusField::plainText() const
{
    // Elision cuts between characters and would break markup, so tags are removed first.
    return textFormat() == Qt::PlainText || !Qt::mightBeRichText(text())
               ? text()
               : QTextDocumentFragment::fromHtml(text()).toPlainText();
}

bool KelvStatusField::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), plainText(), this);
        return true;
    }
    return QLabel::event(event);
}

void KelvStatusField::paintEvent(QPaintEvent *event)
{
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // QLabel's own painting is skipped here, so the frame has to be drawn as well.
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString shown = fontMetrics().elidedText(plainText(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(), shown,
                          foregroundRole());
}
