#ifndef KELVTESTDOCUMENT_H
#define KELVTESTDOCUMENT_H

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"

#include <QSize>

#include <memory>

// A new document, made the current one.
inline std::unique_ptr<KelvContext> kelvCurrentDocument()
{
    auto document = std::make_unique<KelvContext>();
    KelvContextManager *contexts = KelvContextManager::getInstance();
    contexts->addContext(document.get());
    contexts->setCurrentContext(contexts->indexOfContext(document.get()));
    return document;
}

// Shows the document on the process's canvas view at 100 %, as a document of `size`.
inline void kelvShowOnCanvas(KelvContext *document, QSize size)
{
    KelvCanvas *canvas = KelvCanvas::getInstance(16, 16, nullptr);
    document->setCanvas(canvas);
    canvas->reSizeCanvas(size.width(), size.height(), false);
    canvas->setScale(1, false);
}

#endif // KELVTESTDOCUMENT_H
