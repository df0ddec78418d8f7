/*
 * Links a push button to a colour dialog and passes colours on to the tool through callbacks.
 * While the dialog runs, each change goes to m_change, then to the button, then out as
 * colorSelected.
 */
#include "KelvColorButtonDialog.h"

#include "KelvMessageSink.h"

#include <QPushButton>
#include <QSignalBlocker>

KelvColorButtonDialog::KelvColorButtonDialog(QPushButton *button, QColor initial, Getter current, Change change,
                                             QObject *parent)
    : QObject(parent)
    , m_button(button)
    , m_color(initial)
    , m_current(std::move(current))
    , m_change(std::move(change))
    , m_dialog(std::make_unique<QColorDialog>())
{
    showColor(m_color);
    connect(m_button, &QPushButton::clicked, this, &KelvColorButtonDialog::run);
    connect(m_dialog.get(), &QColorDialog::currentColorChanged, this, &KelvColorButtonDialog::dialogColorChanged);
}

KelvColorButtonDialog::~KelvColorButtonDialog() = default;

void KelvColorButtonDialog::showColor(const QColor &color)
{
    m_button->setStyleSheet(QStringLiteral("background:") + color.name());
}

void KelvColorButtonDialog::run()
{
    // The tool's colour may have changed since the last run; without a getter, the last kept
    // colour serves.
    if (m_current)
        m_color = m_current();
    const QColor before = m_color;
    {
        // Only the user's changes preview; this one starts the dialog where the tool is.
        const QSignalBlocker quiet(m_dialog.get());
        m_dialog->setCurrentColor(before);
    }
    // The blocker's scope has ended, so the user's changes now reach dialogColorChanged.
    const bool accepted = KelvMessageSink::getInstance()->execDialog(m_dialog.get()) == QDialog::Accepted;
    // An accepted dialog's current colour is the one it selected.
    m_color = accepted ? m_dialog->currentColor() : before;
    // Called after Cancel too, which replaces the last previewed colour in the tool.
    m_change(m_color);
    showColor(m_color);
}

void KelvColorButtonDialog::dialogColorChanged(const QColor &color)
{
    m_change(color);
    showColor(color);
    emit colorSelected(color);
}
