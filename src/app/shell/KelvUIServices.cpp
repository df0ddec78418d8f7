// The main window's services to the commands it starts.
#include "KelvUI.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvPictureWall.h"
#include "KelvToolWidget.h"

QWidget *KelvUI::createCanvas()
{
    KelvCanvas *canvas = KelvCanvas::getInstance(1, 1, this);
    if (canvas) {
        setCentralWidget(canvas);
        canvas->show();
        canvas->startCanvasTimer(kCanvasTimerMs);
    }
    return canvas;
}

QStringList KelvUI::getSelectedPictureNameList()
{
    return m_pictureWall->getSelectedPictureNameList();
}

QString KelvUI::getPictureWallDir()
{
    return m_pictureWall->getCurrentDir();
}

void KelvUI::reserved1(QString, QString)
{
}

void KelvUI::reserved2()
{
}

void KelvUI::registerWidget(QWidget *)
{
}

void KelvUI::newDocument()
{
    KelvContext *old = currentDocument();
    m_canvas->makeCurrent();
    m_canvas->reSizeCanvas(1, 1, true);
    // Its destructor takes it out of the context manager, which then has no current
    // document, and the canvas forgets its selection.
    delete old;

    KelvContext *document = createDocument();
    m_emptyDocument = document;
    makeCurrentDocument(document);
    m_canvas->Render(document);
    m_canvas->update();
    resetStatusTexts();
    // Its own name, the core's in the user's language, told again for the window title.
    document->setFileName(document->getFileName());
}

bool KelvUI::connectHistogram()
{
    if (!currentDocument())
        return false;
    m_sideBar->setHistogram(m_canvas->getHistogram());
    // The canvas view is the same for every document: one connection serves them all.
    if (const QMetaObject::Connection link = connect(m_canvas, &KelvCanvas::histogramUpdated, m_sideBar,
                                                     &KelvToolWidget::updateHistogram, Qt::UniqueConnection))
        m_histogramLink = link;
    return bool(m_histogramLink);
}
