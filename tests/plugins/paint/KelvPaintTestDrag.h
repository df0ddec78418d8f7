#ifndef KELVPAINTTESTDRAG_H
#define KELVPAINTTESTDRAG_H

#include "KelvCanvasFixture.h"
#include "KelvStroke.h"
#include "KelvToolPaintBase.h"

#include <QCursor>
#include <QLineF>
#include <QTest>

// The view position that shows a document point (at 100 %).
inline QPoint kelvTestViewPoint(QPoint document)
{
    return document - KelvCanvasFixture::canvas()->uiToCanvasCoord(0, 0, false).toPoint();
}

// Presses at the first point, moves through the others and lets go at the last, the X
// pointer following, each move after the busy period of the one before.
inline void kelvTestDrag(KelvToolPaintBase *tool, const QVector<QPoint> &path, Qt::KeyboardModifiers modifiers = {})
{
    KelvCanvas *canvas = KelvCanvasFixture::canvas();
    const auto at = [&](QPoint p) {
        const QPoint view = kelvTestViewPoint(p);
        QCursor::setPos(canvas->mapToGlobal(view));
        return view;
    };
    QTest::mousePress(canvas, Qt::LeftButton, modifiers, at(path.first()));
    for (int i = 1; i < path.size(); ++i) {
        QTRY_VERIFY(!tool->isBusy());
        QTest::mouseMove(canvas, at(path[i]));
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, modifiers, at(path.last()));
    QTRY_VERIFY(!tool->isBusy());
}

// A stroke through the tool's own calls, a point every pixel, as a drag feeds them but
// without the view's tick: its dabs are always the same.
inline void kelvTestStraightStroke(KelvToolPaintBase *tool, QPointF from, QPointF to)
{
    tool->start(from);
    const int steps = int(QLineF(from, to).length());
    for (int i = 1; i <= steps; ++i) {
        tool->forward(from + (to - from) * i / steps);
        tool->getStroke()->paint();
    }
    tool->getStroke()->paintToEnd(to);
    tool->end();
}

#endif // KELVPAINTTESTDRAG_H
