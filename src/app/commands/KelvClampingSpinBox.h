#ifndef KELVCLAMPINGSPINBOX_H
#define KELVCLAMPINGSPINBOX_H

#include <QSpinBox>

// A spin box that lets a number beyond its range be typed and takes it as the nearest
// bound when editing ends, instead of refusing the last digit.
class KelvClampingSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit KelvClampingSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &position) const override;
    void fixup(QString &text) const override;

private:
    // The number typed, without prefix and suffix; false when it is none.
    bool typedNumber(const QString &text, int *number) const;
};

#endif // KELVCLAMPINGSPINBOX_H
