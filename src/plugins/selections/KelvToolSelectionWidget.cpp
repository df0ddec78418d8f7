/*
 * Connects the mode buttons and the feather box to the selection tool. A user's click goes through
 * its slot to chooseMode(), which writes the mode to the tool and to the current selection. In the
 * other direction syncModeButtons() clicks the matching button itself, with m_choosing cleared so
 * that chooseMode() ignores it. The tool pointer is used without a null test, so it must be valid
 * whenever these methods run.
 */
#include "KelvToolSelectionWidget.h"

#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvSelection.h"
#include "KelvToolSelectionBase.h"
#include "ui_KelvToolSelectionWidget.h"

#include <QIcon>

#include <algorithm>

namespace {

constexpr float kMaximumFeather = 99;

// Indexed by the selection mode, so the order has to follow the values from New to Intersect.
const char *const kModeIcons[] = {
    "./data/skin/kelvari_replace_style/icon/selection-mode/selection_new.png",
    "./data/skin/kelvari_replace_style/icon/selection-mode/selection_add.png",
    "./data/skin/kelvari_replace_style/icon/selection-mode/selection_substract.png",
    "./data/skin/kelvari_replace_style/icon/selection-mode/selection_intersect.png",
};

} // namespace

KelvToolSelectionWidget::KelvToolSelectionWidget(KelvToolSelectionBase *tool, QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolSelectionWidgetClass>())
    , m_tool(tool)
{
    m_ui->setupUi(this);
    // modeButton() is used unchecked here: each value in this range needs both a button and an
    // icon path.
    for (int mode = KelvSelection::New; mode <= KelvSelection::Intersect; ++mode)
        modeButton(mode)->setIcon(QIcon(KelvConfig::getStyleImageName(QString::fromLatin1(kModeIcons[mode]))));
    m_choosing = true;
}

// Defined here, where the generated Ui class is complete, because the unique_ptr needs its full
// type to delete it.
KelvToolSelectionWidget::~KelvToolSelectionWidget() = default;

QAbstractButton *KelvToolSelectionWidget::modeButton(int mode) const
{
    switch (mode) {
    case KelvSelection::New:
        return m_ui->newBtn;
    case KelvSelection::Add:
        return m_ui->addBtn;
    case KelvSelection::Subtract:
        return m_ui->substractBtn;
    case KelvSelection::Intersect:
        return m_ui->intersectBtn;
    default:
        return nullptr;
    }
}

QDoubleSpinBox *KelvToolSelectionWidget::featherSpin() const
{
    return m_ui->featherSpin;
}

void KelvToolSelectionWidget::syncModeButtons()
{
    KelvContext *document = m_tool->getContext();
    KelvSelection *selection = document ? document->getSelection() : nullptr;
    QAbstractButton *button = modeButton(selection ? selection->mode : KelvSelection::New);
    if (!button)
        return;
    // click() runs the clicked slot before it returns, so the flag only has to be down around this
    // one call.
    m_choosing = false;
    button->click();
    m_choosing = true;
}

void KelvToolSelectionWidget::chooseMode(int mode)
{
    if (!m_choosing)
        return;
    // The tool gets the mode even without a document; the selection's own mode is set only if
    // there is one.
    m_tool->setPanelMode(mode);
    if (KelvContext *document = m_tool->getContext()) {
        if (KelvSelection *selection = document->getSelection())
            selection->mode = mode;
    }
}

// setupUi() connects this slot and the ones below by their names, so renaming a slot or its widget
// breaks the connection without a compile error.
void KelvToolSelectionWidget::on_newBtn_clicked()
{
    chooseMode(KelvSelection::New);
}

void KelvToolSelectionWidget::on_addBtn_clicked()
{
    chooseMode(KelvSelection::Add);
}

void KelvToolSelectionWidget::on_substractBtn_clicked()
{
    chooseMode(KelvSelection::Subtract);
}

void KelvToolSelectionWidget::on_intersectBtn_clicked()
{
    chooseMode(KelvSelection::Intersect);
}

void KelvToolSelectionWidget::on_featherSpin_valueChanged(double value)
{
    // Limits the radius whatever range the form sets: 120 becomes 99 and -1 becomes 0.
    m_tool->setFeather(std::clamp(float(value), 0.0f, kMaximumFeather));
}
