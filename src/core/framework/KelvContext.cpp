#include "KelvContext.h"

#include "IKelvTool.h"
#include "KelvActionManager.h"
#include "KelvContextManager.h"
#include "KelvHistory.h"
#include "KelvLayerManager.h"

KelvContext::KelvContext(QObject *parent)
    : QObject(parent)
    , m_layerManager(new KelvLayerManager)
    , m_history(new KelvHistory(parent))
{
    m_layerManager->setDocument(this);
    m_history->setDocument(this);
    setFileName(tr("Untitled Document"));
}

KelvContext::~KelvContext()
{
    KelvContextManager::getInstance()->removeContext(this);
    if (m_currentTool)
        m_currentTool->disActive();
    delete m_history;
    delete m_layerManager;
}

void KelvContext::setCurrentTool(IKelvTool *tool)
{
    m_currentTool = tool;
    emit toolTipInfoChange(tool ? tool->getInfo() : QString());
}

void KelvContext::setFileName(QString name)
{
    m_fileName = name;
    emit fileNameChange(name);
}

void KelvContext::setCanvas(KelvCanvas *canvas)
{
    m_canvas = canvas;
    emit canvasChange();
}

void KelvContext::setSaveAble(bool saveAble)
{
    m_saveAble = saveAble;
    KelvActionManager::getInstance(QString())->setEnabled(QStringLiteral("Save"), saveAble);
}

void KelvContext::setToolTimeInfo(QString text)
{
    emit toolTimeInfoChange(text);
}

void KelvContext::emitFilterAppliedEntire()
{
    emit filterAppliedEntire();
}

void KelvContext::emitFileSaved(QString path, QImage thumbnail)
{
    emit fileSaved(path, thumbnail);
}
