#ifndef KELVCHANNELCURVES_H
#define KELVCHANNELCURVES_H

#include "KelvChannelCurvesWidget.h"
#include "KelvChannelPanelTool.h"

#include <QList>
#include <QPointF>

// Mask Curves: the mask mapped through a smooth curve of key points, edited in the
// panel's curve editor. Every activation starts from the straight curve; OK records the
// whole mask and applies the curve to it.
class KelvChannelCurves : public KelvChannelPanelTool<KelvChannelCurvesWidget>
{
    Q_OBJECT

public:
    explicit KelvChannelCurves(QObject *parent);

    void initParamWidget() override;
    void initParams() override;
    void setToolInfo() override;
    void ok() override;

    // The straight curve from (0, 0) to (255, 255), and its table.
    void initKeyPoints();
    // Entry j of the table: the curve at j.
    void buildMappingTable();
    QList<QPointF> *getKeyPoints() { return &m_keyPoints; }

private:
    QList<QPointF> m_keyPoints;
};

#endif // KELVCHANNELCURVES_H
