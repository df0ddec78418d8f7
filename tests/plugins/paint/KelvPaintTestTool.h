#ifndef KELVPAINTTESTTOOL_H
#define KELVPAINTTESTTOOL_H

#include "KelvBrushPainter.h"
#include "KelvChannel.h"
#include "KelvCoordPixel.h"
#include "KelvPictureHost.h"
#include "KelvSparsePicture.h"
#include "KelvStrokeCoverageMap.h"
#include "KelvToolPaintBase.h"

#include <QPointF>
#include <QVector>
#include <QWidget>

// Records every dab and paints one pixel at its centre, once a stroke: a channel target
// gets 0 there, a picture the pixel value kPainted, each with its old value in the
// stroke's undo picture.
class KelvRecordingPainter : public KelvBrushPainter
{
public:
    static constexpr quint32 kPainted = 0xFF0000FFu;

    void paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                  QPointF centre) override
    {
        dabs << centre;
        const int x = int(centre.x()), y = int(centre.y());
        if (x < 0 || y < 0 || x >= map->getWidth() || y >= map->getHeight())
            return;
        qint16 &cell = map->getData()[y * map->getWidth() + x];
        if (cell >= 0)
            return;
        cell = 16384;
        if (isChannelTarget()) {
            unsigned char &value = getTargetChannel()->getData()[y * getTargetChannel()->getPaddedWidth() + x];
            picture->getChannelData()->push_back({packPosition(x, y), value});
            value = 0;
        } else if (host) {
            quint32 &pixel = reinterpret_cast<quint32 *>(host->getData())[y * host->getWidth() + x];
            picture->getData8bit()->push_back({packPosition(x, y), pixel});
            pixel = kPainted;
        }
    }

    QVector<QPointF> dabs;
};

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
