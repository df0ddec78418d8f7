/*
 * Accepts a typed number outside the range as unfinished input, then replaces it with the nearest
 * bound once the spin box asks for a fixup. Both overrides read the number through typedNumber, so
 * they agree on what is out of range.
 */
#include "KelvClampingSpinBox.h"

KelvClampingSpinBox::KelvClampingSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State KelvClampingSpinBox::validate(QString &text, int &position) const
{
    const QValidator::State state = QSpinBox::validate(text, position);
    int number = 0;
    // With a range of 0 to 100, typing 250 stays Intermediate here and fixup makes it 100; text
    // that is no int keeps the base result.
    if (state == QValidator::Invalid && typedNumber(text, &number) && (number > maximum() || number < minimum()))
        return QValidator::Intermediate;
    return state;
}

void KelvClampingSpinBox::fixup(QString &text) const
{
    int number = 0;
    if (typedNumber(text, &number) && (number > maximum() || number < minimum()))
        text = prefix() + textFromValue(qBound(minimum(), number, maximum())) + suffix();
    else
        QSpinBox::fixup(text);
}

bool KelvClampingSpinBox::typedNumber(const QString &text, int *number) const
{
    QString typed = text;
    if (!prefix().isEmpty() && typed.startsWith(prefix()))
        typed.remove(0, prefix().size());
    if (!suffix().isEmpty() && typed.endsWith(suffix()))
        typed.chop(suffix().size());
    bool ok = false;
    *number = typed.trimmed().toInt(&ok);
    return ok;
}
