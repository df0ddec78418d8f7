/*
 * Puts up the apply question, records the undo step, redraws the view and closes down a preview
 * for the transform tools. The functions keep no state: they work on their arguments and on
 * application-wide singletons. History is written in a fixed order, the pending memo before the
 * new full one, and leave() checks the document against the context manager before touching it.
 */
#include "KelvTransformSupport.h"

#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvLayer.h"
#include "KelvGlobalSettings.h"
#include "KelvHistory.h"
#include "KelvLog.h"
#include "KelvMemoCanvasAndLayersChange.h"
#include "KelvMessageSink.h"
#include "KelvUIController.h"

#include <QCoreApplication>
#include <QTransform>
#include <QWidget>
#include <QtGui/qopengl.h>

#include <cmath>

// With signal and slot both null, this drops every connection from the view to the tool, including
// ones not made by connectCanvas().
void KelvTransformSupport::disconnectCanvas(KelvCanvas *view, QObject *tool)
{
    if (view)
        QObject::disconnect(view, nullptr, tool, nullptr);
}

void KelvTransformSupport::pushPendingMemo(KelvContext *context)
{
    context->getHistory()->pushPendingMemo();
}

void KelvTransformSupport::recordCanvasAndLayers(KelvContext *context)
{
    KelvLog::Instance()->Log("Full Picgture Memo\n");
    pushPendingMemo(context);
    context->getHistory()->pushNewMemo(new KelvMemoCanvasAndLayersChange(context));
}

bool KelvTransformSupport::askToApply(const QString &text)
{
    KelvMessageSink::Message message;
    message.kind = KelvMessageSink::Question;
    message.title = QCoreApplication::translate("KelvTransformSupport", "Alert");
    message.text = text + QStringLiteral("\n") +
                   QCoreApplication::translate("KelvTransformSupport",
                                               "Press Yes to apply, or No to cancel this operation");
    message.buttons = QMessageBox::Yes | QMessageBox::No;
    message.defaultButton = QMessageBox::Yes;
    return KelvMessageSink::getInstance()->show(message) == QMessageBox::Yes;
}

void KelvTransformSupport::refreshView(KelvCanvas *view, KelvContext *context)
{
    if (!view)
        return;
    view->Render(context);
    view->update();
    if (KelvGlobalSettings::getInstance()->isHistogramVisible())
        view->updateHistogram();
}

void KelvTransformSupport::leave(QWidget *panel, KelvContext *context)
{
    if (panel)
        panel->hide();
    KelvUIController::getInstance()->unlockUI();
    // The document may be closed by now, so its pointer is used only while the manager still lists
    // it.
    if (context && KelvContextManager::getInstance()->indexOfContext(context) >= 0)
        context->setCurrentTool(nullptr);
}

QPolygonF KelvTransformSupport::turnedCorners(KelvLayer *layer)
{
    const QPointF centre = layer->getRotationCenter();
    QTransform turning;
    // QTransform applies the last call first: to the origin, turn, back. With centre (50, 50) and
    // 90 degrees, corner (0, 0) becomes (-50, -50), then (50, -50), then (100, 0).
    turning.translate(centre.x(), centre.y());
    turning.rotate(double(layer->getRotationAngle()));
    turning.translate(-centre.x(), -centre.y());
    const double w = layer->getWidth(), h = layer->getHeight();
    return turning.map(QPolygonF({QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)}));
}

void KelvTransformSupport::endPreview(KelvLayerBase *layer)
{
    if (!layer)
        return;
    if (auto *raster = qobject_cast<KelvLayer *>(layer))
        raster->clearPreviewShape();
    layer->setSkipRendering(false);
}

void KelvTransformSupport::drawCircle(QPointF centre, float radius)
{
    glBegin(GL_LINE_STRIP);
    // The fixed step of 0.01 radians gives 629 points whatever the radius.
    for (double a = 0; a < 6.283185; a += 0.01)
        glVertex2d(centre.x() + std::sin(a) * double(radius), centre.y() + std::cos(a) * double(radius));
    glEnd();
}
