#include "KelvColorDialog.h"

#include "KelvUIController.h"

#include <QEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QLineEdit>

namespace {

const QPoint kEntryOffset(246, 40); // from the left and from the bottom
const QSize kEntrySize(60, 20);

} // namespace

KelvColorDialog::KelvColorDialog(QWidget *parent, Qt::WindowFlags flags)
    : QColorDialog(parent)
{
    setWindowFlags(flags);
    // The entry sits over the toolkit's own dialog, which a native one would not have.
    setOption(QColorDialog::DontUseNativeDialog);
    m_entry = new QLineEdit(this);
    m_entry->setInputMask(QStringLiteral("\\#HHHHHH"));
    m_entry->installEventFilter(this);
    connect(this, &QColorDialog::currentColorChanged, this, &KelvColorDialog::onCurrentColorChanged);
    connect(m_entry, &QLineEdit::textEdited, this, &KelvColorDialog::onTextEdited);
}

void KelvColorDialog::onCurrentColorChanged(QColor color)
{
    if (m_echo)
        m_entry->setText(color.name());
}

void KelvColorDialog::onTextEdited(QString text)
{
    // Only the whole forms #rrggbb and #rgb name a colour; a partial entry changes nothing.
    if (text.size() != 7 && text.size() != 4)
        return;
    const QColor color = QColor::fromString(text);
    if (!color.isValid())
        return;
    m_echo = false;
    setCurrentColor(color);
    m_echo = true;
}

void KelvColorDialog::onTextEditFinished()
{
    m_entry->setText(currentColor().name());
}

void KelvColorDialog::showEvent(QShowEvent *event)
{
    QColorDialog::showEvent(event);
    // The window system's own shows and hides (minimising) neither lock nor unlock.
    if (event->spontaneous())
        return;
    m_entry->setGeometry(QRect(QPoint(kEntryOffset.x(), height() - kEntryOffset.y()), kEntrySize));
    m_entry->setText(currentColor().name());
    m_entry->raise();
    KelvUIController::getInstance()->lockUI(QStringLiteral("Color Picker"), QString());
}

void KelvColorDialog::hideEvent(QHideEvent *event)
{
    QColorDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    KelvUIController::getInstance()->unlockUI();
}

bool KelvColorDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The entry's mask makes a partial entry unacceptable, so its editingFinished()
    // would never come for one: leaving the entry is what normalises it.
    if (watched == m_entry && event->type() == QEvent::FocusOut)
        onTextEditFinished();
    return QColorDialog::eventFilter(watched, event);
}
