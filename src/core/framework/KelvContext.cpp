#include "KelvContext.h"

#include "KelvContextManager.h"

KelvContext::KelvContext(QObject *parent)
    : QObject(parent)
{
    setFileName(tr("Untitled Document"));
}

KelvContext::~KelvContext()
{
    KelvContextManager::getInstance()->removeContext(this);
}

void KelvContext::setFileName(QString name)
{
    m_fileName = name;
    emit fileNameChange(name);
}

void KelvContext::setSaveAble(bool saveAble)
{
    m_saveAble = saveAble;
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
