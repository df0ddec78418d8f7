/*
 * Lets the user compare the picture with and without the filter's preview from the filter's panel:
 * pressing the space bar hides the preview, releasing it shows it again, and a double click
 * toggles it. Each switch sets the canvas flag first and then renders the document.
 */
#include "KelvFilterWidget.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"

#include <QKeyEvent>

KelvFilterWidget::KelvFilterWidget(QWidget *parent)
    : QWidget(parent)
{
}

bool KelvFilterWidget::event(QEvent *event)
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    KelvCanvas *canvas = document ? document->getCanvas() : nullptr;
    if (!canvas)
        return QWidget::event(event);
    // Valid only for key events, so it is called solely from the two key cases below.
    const auto isSpace = [event] { return static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space; };
    // Holding the bar repeats its press and release: only the first press and the last
    // release switch.
    const auto isRepeat = [event] { return static_cast<QKeyEvent *>(event)->isAutoRepeat(); };
    bool show;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!isSpace())
            return QWidget::event(event);
        // Repeats are still reported as handled, which keeps them from the default handling.
        if (isRepeat())
            return true;
        show = false;
        break;
    case QEvent::KeyRelease:
        if (!isSpace())
            return QWidget::event(event);
        if (isRepeat())
            return true;
        show = true;
        break;
    case QEvent::MouseButtonDblClick:
        show = !canvas->isShowPreviewWhenApply();
        break;
    default:
        return QWidget::event(event);
    }
    canvas->setPreviewWhenApply(show);
    canvas->Render(document);
    canvas->update();
    return true;
}

void KelvFilterWidget::updateWidget()
{
}

void KelvFilterWidget::setUpdating(bool updating)
{
    m_updating = updating;
}
