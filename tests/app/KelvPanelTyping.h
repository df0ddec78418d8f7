#ifndef KELVPANELTYPING_H
#define KELVPANELTYPING_H

#include "KelvFilterPresetsWidget.h"

#include <QAbstractSpinBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// Types text into the spin box of the panel control `name`, over what it holds, as a
// user would.
inline void typeIntoPanel(QWidget *panel, const char *name, const char *text)
{
    QWidget *control = panel->findChild<QWidget *>(QLatin1String(name));
    auto *spin = qobject_cast<QAbstractSpinBox *>(control);
    if (!spin && control)
        spin = control->findChild<QAbstractSpinBox *>();
    QVERIFY2(spin, name);
    spin->selectAll();
    QTest::keyClicks(spin, QString::fromLatin1(text));
}

// The button that opens and closes a filter's presets ("Presets>>>", "<<<Presets"), beside
// their + and -.
inline QPushButton *presetsButton(KelvFilterPresetsWidget *presets)
{
    for (QPushButton *button : presets->findChildren<QPushButton *>()) {
        if (button->text() != QLatin1String("+") && button->text() != QLatin1String("-"))
            return button;
    }
    return nullptr;
}

#endif // KELVPANELTYPING_H
