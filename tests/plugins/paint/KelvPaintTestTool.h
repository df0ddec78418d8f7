#ifndef KELVPAINTTESTTOOL_H
#define KELVPAINTTESTTOOL_H

#include "KelvRecordingPainter.h"
#include "KelvToolPaintBase.h"

#include <QPointF>
#include <QVector>
#include <QWidget>

// An option bar that answers the tool's requests, as the tools' bars do.
class KelvTestOptionBar : public QWidget
{
    Q_OBJECT

public:
    explicit KelvTestOptionBar(KelvToolPaintBase *tool)
        : m_tool(tool)
    {
    }

public slots:
    void onRequireDiameterChange(int diameter) { m_tool->setDiameter(diameter); }
    void onRequireHardnessChange(float hardness) { m_tool->setHardness(hardness); }

private:
    KelvToolPaintBase *m_tool;
};

// A painting tool on the base with the recording painter; it may paint masks and the
// selection, and records the points handed to its stroke.
class KelvPaintTestTool : public KelvToolPaintBase
{
    Q_OBJECT

public:
    KelvPaintTestTool()
        : KelvToolPaintBase(nullptr)
        , bar(this)
    {
        m_name = QStringLiteral("Test Brush");
        m_painter = &painter;
        painter.setTool(this);
        setBrush(getBrushList().first());
        m_maskAndSelection = true;
    }

    QWidget *getWidget() override { return &bar; }
    void forward(QPointF point) override
    {
        forwarded << point;
        KelvToolPaintBase::forward(point);
    }
    void setMaskAndSelection(bool on) { m_maskAndSelection = on; }

    KelvRecordingPainter painter;
    KelvTestOptionBar bar;
    QVector<QPointF> forwarded;
};

#endif // KELVPAINTTESTTOOL_H
