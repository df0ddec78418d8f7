/*
 * Turns the inherited brush bar into the red-eye bar by taking out its mode selector, narrowing
 * the diameter controls and appending a unit label.
 */
#include "KelvToolRedEyeWidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

KelvToolRedEyeWidget::KelvToolRedEyeWidget(QWidget *parent)
    : KelvToolBrushWidget({}, false, parent)
{
    removeModeSelect();
    setObjectName(QStringLiteral("KelvToolRedEyeWidgetClass"));
    setWindowTitle(QStringLiteral("KelvToolRedEyeWidget"));
    resize(451, 38);
    // retranslate() addresses this label as "label", so the rename has to come before that call.
    if (auto *label = findChild<QLabel *>(QStringLiteral("label_5"), Qt::FindDirectChildrenOnly))
        label->setObjectName(QStringLiteral("label"));
    getDiameterSlider()->setRange(3, 150);
    getDiameterEdit()->setMaximumWidth(50);
    m_unit = new QLabel(this);
    m_unit->setObjectName(QStringLiteral("label_2"));
    if (auto *row = qobject_cast<QBoxLayout *>(layout()))
        row->addWidget(m_unit);
    // A virtual call from the base constructor cannot reach this override, so the texts are set
    // here, once the labels exist.
    retranslate();
}

void KelvToolRedEyeWidget::retranslate()
{
    setLabelText(QStringLiteral("label_3"), QCoreApplication::translate("KelvToolRedEyeWidgetClass", "Opacity:"));
    setLabelText(QStringLiteral("label"), QCoreApplication::translate("KelvToolRedEyeWidgetClass", "Diameter:"));
    // The unit label is null until the constructor creates it.
    if (m_unit)
        m_unit->setText(QCoreApplication::translate("KelvToolRedEyeWidgetClass", "Pixels"));
}
