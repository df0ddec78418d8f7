#ifndef KELVPANELTYPING_H
#define KELVPANELTYPING_H

#include <QAbstractSpinBox>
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

#endif // KELVPANELTYPING_H
