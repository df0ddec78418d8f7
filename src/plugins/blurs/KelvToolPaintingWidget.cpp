/*
 * Builds the oil painting's panel from its form, limits the radius and gives the sampling list a
 * view of its own.
 */
#include "KelvToolPaintingWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolPaintingWidget.h"

#include <QListView>

KelvToolPaintingWidget::KelvToolPaintingWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolPaintingWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{1, 100, 0, 1}.applyTo(m_ui->radius);
    // The view is a child of the combo box and is deleted with it.
    m_ui->sampling->setView(new QListView(m_ui->sampling));
}

KelvToolPaintingWidget::~KelvToolPaintingWidget() = default;
