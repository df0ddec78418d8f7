#include "KelvBrushPainter.h"

KelvBrushPainter::KelvBrushPainter()
    : QObject(nullptr)
{
}

KelvBrushPainter::~KelvBrushPainter() = default;

void KelvBrushPainter::paintDab(KelvStrokeCoverageMap *, KelvPictureHost *, KelvSparsePicture *, QPointF)
{
}

void KelvBrushPainter::setBrush(KelvBrush *brush)
{
    m_brush = brush;
}

void KelvBrushPainter::setColors(QColor paint, QColor second)
{
    m_paintColor = paint;
    m_secondColor = second;
}

void KelvBrushPainter::setTarget(bool channelTarget, KelvChannel *channel)
{
    m_channelTarget = channelTarget;
    m_targetChannel = channelTarget ? channel : nullptr;
}
