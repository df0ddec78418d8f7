/*
 * Asks the user for a short name in a modal dialog and checks names against the same rule
 * elsewhere. getText() builds the dialog, runs it through the message sink and returns the text;
 * isValidName() applies the shared pattern and length limit without a dialog.
 */
#include "KelvInputDialog.h"

#include "KelvMessageSink.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Word characters of every script: letters, digits and marks such as "ß", "é" or "漢".
const QRegularExpression &namePattern()
{
    static const QRegularExpression pattern(QStringLiteral("(\\w| |-)+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

} // namespace

KelvInputDialog::KelvInputDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_label(new QLabel)
    , m_lineEdit(new QLineEdit)
{
    m_lineEdit->setMaxLength(kMaxLength);
    m_lineEdit->setValidator(
        new QRegularExpressionValidator(namePattern(), this));
    auto *okButton = new QPushButton(tr("Ok"));
    auto *cancelButton = new QPushButton(tr("Cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    // The widgets are made without a parent; adding them to the dialog's layout makes the dialog
    // their owner, so it deletes them.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_lineEdit);
    layout->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString KelvInputDialog::textValue() const
{
    return m_lineEdit->text();
}

void KelvInputDialog::setTextValue(QString text)
{
    m_lineEdit->setText(text);
    // An offered text is selected, so that a name typed replaces it.
    m_lineEdit->selectAll();
}

void KelvInputDialog::setTextEchoMode(QLineEdit::EchoMode mode)
{
    m_lineEdit->setEchoMode(mode);
}

void KelvInputDialog::setLabelText(QString text)
{
    m_label->setText(text);
}

QString KelvInputDialog::getText(QWidget *parent, const QString &title, const QString &label,
                                 QLineEdit::EchoMode mode, const QString &text, bool *ok, Qt::WindowFlags flags)
{
    KelvInputDialog dialog(parent, flags);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextEchoMode(mode);
    dialog.setTextValue(text);
    const bool accepted = KelvMessageSink::getInstance()->execDialog(&dialog) == QDialog::Accepted;
    // Cancelling and accepting an empty line both return an empty string, so only ok tells them
    // apart. It may be null.
    if (ok)
        *ok = accepted;
    return accepted ? dialog.textValue() : QString();
}

bool KelvInputDialog::isValidName(const QString &name)
{
    if (name.isEmpty() || name.size() > kMaxLength)
        return false;
    // hasMatch() is content with a part of the text, so without the anchors "a/b" would pass
    // because of its "a". The options are carried over as well, or letters such as "é" would be
    // refused here though the line edit takes them.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(namePattern().pattern()),
                                          namePattern().patternOptions());
    return whole.match(name).hasMatch();
}
