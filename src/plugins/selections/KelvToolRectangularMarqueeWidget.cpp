/*
 * Builds the numeric panel from its generated form and hands out its edits and button, so that the
 * tool can connect to them without knowing the form class. Input is not handled here; only the
 * value ranges are set, through setLimits().
 */
#include "KelvToolRectangularMarqueeWidget.h"

#include "ui_KelvToolRectangularMarqueeWidget.h"

#include <QIntValidator>

namespace {

// Replaces the edit's validator; the old one goes with it.
void limit(QLineEdit *edit, int top)
{
    // An edit does not own its validator, so without the delete each setLimits() call would leave
    // another one among the edit's children. The new validator is set first, so the edit never
    // points to a deleted one.
    const QValidator *old = edit->validator();
    edit->setValidator(new QIntValidator(0, top, edit));
    delete old;
}

} // namespace

KelvToolRectangularMarqueeWidget::KelvToolRectangularMarqueeWidget(KelvToolRectangularMarquee *tool,
                                                                   QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolRectangularMarqueeWidgetClass>())
    , m_tool(tool)
{
    m_ui->setupUi(this);
}

KelvToolRectangularMarqueeWidget::~KelvToolRectangularMarqueeWidget() = default;

QLineEdit *KelvToolRectangularMarqueeWidget::startXEdit() const
{
    return m_ui->startXEdit;
}

QLineEdit *KelvToolRectangularMarqueeWidget::startYEdit() const
{
    return m_ui->startYEdit;
}

QLineEdit *KelvToolRectangularMarqueeWidget::widthEdit() const
{
    return m_ui->widthEdit;
}

QLineEdit *KelvToolRectangularMarqueeWidget::heightEdit() const
{
    return m_ui->heightEdit;
}

QPushButton *KelvToolRectangularMarqueeWidget::okButton() const
{
    return m_ui->okBtn;
}

void KelvToolRectangularMarqueeWidget::setLimits(int width, int height)
{
    limit(m_ui->startXEdit, width);
    limit(m_ui->widthEdit, width);
    limit(m_ui->startYEdit, height);
    limit(m_ui->heightEdit, height);
}
