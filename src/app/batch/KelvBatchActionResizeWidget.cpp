/*
 * Offers seven ways to resize a picture, one radio button per row with one or two number boxes,
 * and reports the chosen one as a mode number with two values. The row index is the mode number
 * throughout: the table in the constructor, the toggled slots, selectMode() and the name tables of
 * the OK slot all have to keep the same order. Selecting a row enables its boxes alone. OK sends
 * the values and then asks to be hidden, while Cancel only asks to be hidden.
 */
#include "KelvBatchActionResizeWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

KelvBatchActionResizeWidget::KelvBatchActionResizeWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Change the image sizes"));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    const QString percent = QStringLiteral("%"), pixels = tr("Pixels");
    struct Mode {
        const char *radio;
        QString text;
        QList<QSpinBox *> spins;
    };
    // The position in this list is the mode sent by addResizeAction(), so a row inserted in the
    // middle renumbers those after it. The box names are looked up again on OK and must match the
    // tables there.
    const QList<Mode> modes{
        {"percentRadio", tr("Fixed Scale Percent"), {addSpin("percentSpin", 5, 2000, 50, percent)}},
        {"longerPixelRadio", tr("Fixed Longer Edge by Pixel"), {addSpin("longerPixelSpin", 1, 7200, 99, pixels)}},
        {"shorterPixelRadio", tr("Fixed Shorter Edge by Pixel"),
         {addSpin("shorterPixelSpin", 1, 7200, 1024, pixels)}},
        {"widthPixelRadio", tr("Fixed Width by Pixel:"), {addSpin("widthPixelSpin", 1, 7200, 1024, pixels)}},
        {"heightPixelRadio", tr("Fixed Height by Pixel:"), {addSpin("heightPixelSpin", 1, 7200, 1024, pixels)}},
        {"widthHeightPixelRadio",
         tr("Fixed Width and Height by Pixel:"),
         {addSpin("widthHeightPixelWidthSpin", 1, 7200, 1024, pixels),
          addSpin("widthHeightPixelHeightSpin", 1, 7200, 1024, pixels)}},
        {"widthHeightPercentRadio",
         tr("Fixed Width and Height by Scale:"),
         {addSpin("widthHeightPercentWidthSpin", 5, 2000, 50, percent),
          addSpin("widthHeightPercentHeightSpin", 5, 2000, 50, percent)}},
    };
    for (int mode = 0; mode < modes.size(); ++mode) {
        ModeRow row;
        row.radio = new QRadioButton(modes[mode].text, this);
        row.radio->setObjectName(QLatin1String(modes[mode].radio));
        row.spins = modes[mode].spins;
        grid->addWidget(row.radio, mode, 0);
        // A single box spans the four columns that a width and height pair fills with label, box,
        // label, box, which keeps the rows aligned.
        if (row.spins.size() == 1) {
            grid->addWidget(row.spins[0], mode, 1, 1, 4);
        } else {
            grid->addWidget(new QLabel(tr("Width:"), this), mode, 1);
            grid->addWidget(row.spins[0], mode, 2);
            grid->addWidget(new QLabel(tr("Height:"), this), mode, 3);
            grid->addWidget(row.spins[1], mode, 4);
        }
        // No radio button is checked here, so every box stays disabled until setMode() or the user
        // picks a row.
        for (QSpinBox *spin : row.spins)
            spin->setEnabled(false);
        m_rows << row;
    }
    connect(m_rows[0].radio, &QRadioButton::toggled, this, &KelvBatchActionResizeWidget::on_percentRadio_toggled);
    connect(m_rows[1].radio, &QRadioButton::toggled, this,
            &KelvBatchActionResizeWidget::on_longerPixelRadio_toggled);
    connect(m_rows[2].radio, &QRadioButton::toggled, this,
            &KelvBatchActionResizeWidget::on_shorterPixelRadio_toggled);
    connect(m_rows[3].radio, &QRadioButton::toggled, this, &KelvBatchActionResizeWidget::on_widthPixelRadio_toggled);
    connect(m_rows[4].radio, &QRadioButton::toggled, this,
            &KelvBatchActionResizeWidget::on_heightPixelRadio_toggled);
    connect(m_rows[5].radio, &QRadioButton::toggled, this,
            &KelvBatchActionResizeWidget::on_widthHeightPixelRadio_toggled);
    connect(m_rows[6].radio, &QRadioButton::toggled, this,
            &KelvBatchActionResizeWidget::on_widthHeightPercentRadio_toggled);

    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("okBtn"));
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addStretch();
    for (QPushButton *button : {ok, cancel}) {
        button->setMinimumWidth(80);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &KelvBatchActionResizeWidget::on_okBtn_clicked);
    connect(cancel, &QPushButton::clicked, this, &KelvBatchActionResizeWidget::on_cancelBtn_clicked);
}

QSpinBox *KelvBatchActionResizeWidget::addSpin(const char *name, int minimum, int maximum, int value,
                                               const QString &suffix)
{
    auto *spin = new QSpinBox(this);
    spin->setObjectName(QLatin1String(name));
    // The range has to come before the value: a new spin box stops at 99, so a starting value of
    // 1024 would be cut to 99.
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    spin->setSuffix(suffix);
    return spin;
}

void KelvBatchActionResizeWidget::setMode(int mode)
{
    // Checking the button runs the toggled slots, and through them selectMode(), only if it was
    // not checked before. A mode outside the rows is stored without touching the buttons, and OK
    // then sends it with two zeros.
    m_mode = mode;
    if (mode >= 0 && mode < m_rows.size())
        m_rows[mode].radio->setChecked(true);
}

// A button that is unchecked reports before the one being checked, so the checked one
// has the last word.
void KelvBatchActionResizeWidget::selectMode(int mode)
{
    // Disabling all rows first makes the result independent of the mode shown before. The mode
    // indexes m_rows without a range check, so callers must pass 0 to 6, as the slots below do.
    for (const ModeRow &row : std::as_const(m_rows)) {
        for (QSpinBox *spin : row.spins)
            spin->setEnabled(false);
    }
    m_mode = mode;
    for (QSpinBox *spin : std::as_const(m_rows[mode].spins))
        spin->setEnabled(true);
}

void KelvBatchActionResizeWidget::on_percentRadio_toggled(bool)
{
    selectMode(0);
}

void KelvBatchActionResizeWidget::on_longerPixelRadio_toggled(bool)
{
    selectMode(1);
}

void KelvBatchActionResizeWidget::on_shorterPixelRadio_toggled(bool)
{
    selectMode(2);
}

void KelvBatchActionResizeWidget::on_widthPixelRadio_toggled(bool)
{
    selectMode(3);
}

void KelvBatchActionResizeWidget::on_heightPixelRadio_toggled(bool)
{
    selectMode(4);
}

void KelvBatchActionResizeWidget::on_widthHeightPixelRadio_toggled(bool)
{
    selectMode(5);
}

void KelvBatchActionResizeWidget::on_widthHeightPercentRadio_toggled(bool)
{
    selectMode(6);
}

int KelvBatchActionResizeWidget::spinValue(const char *name) const
{
    // A name that matches no box gives 0, which cannot be mistaken for an entry, since the boxes
    // start at 1 or 5.
    const QSpinBox *spin = findChild<QSpinBox *>(QLatin1String(name));
    return spin ? spin->value() : 0;
}

void KelvBatchActionResizeWidget::on_okBtn_clicked()
{
    // The box that supplies each value, by mode; a null entry sends 0 for a value the mode does
    // not use. With the starting numbers, mode 0 sends 50 and 50 because one percentage serves
    // both directions, mode 1 sends 99 and 0, and mode 2 sends 0 and 1024. Longer edge and width
    // travel in the first value, shorter edge and height in the second.
    static const char *const kFirstSpins[] = {"percentSpin", "longerPixelSpin", nullptr, "widthPixelSpin", nullptr,
                                             "widthHeightPixelWidthSpin", "widthHeightPercentWidthSpin"};
    static const char *const kSecondSpins[] = {"percentSpin", nullptr, "shorterPixelSpin", nullptr, "heightPixelSpin",
                                              "widthHeightPixelHeightSpin", "widthHeightPercentHeightSpin"};
    // Guards the table lookups, because setMode() can store a number that has no row. The 7 is the
    // length of both tables and must grow with them.
    const bool known = m_mode >= 0 && m_mode < 7;
    const int first = known && kFirstSpins[m_mode] ? spinValue(kFirstSpins[m_mode]) : 0;
    const int second = known && kSecondSpins[m_mode] ? spinValue(kSecondSpins[m_mode]) : 0;
    emit addResizeAction(m_mode, first, second);
    emit hideWidget();
}

void KelvBatchActionResizeWidget::on_cancelBtn_clicked()
{
    emit hideWidget();
}
