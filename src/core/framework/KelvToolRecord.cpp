/*
 * Writes tools to a data stream while recording is on, and on playback reads a GUID from the start
 * of that stream and resolves it through the tool manager. Both directions announce the tool's
 * name by a signal.
 */
#include "KelvToolRecord.h"

#include "IKelvTool.h"
#include "KelvToolManager.h"

#include <QDataStream>
#include <QIODevice>

KelvToolRecord *KelvToolRecord::getInstance(QObject *parent)
{
    static KelvToolRecord *instance = new KelvToolRecord(parent); // lives until the process ends
    return instance;
}

KelvToolRecord::KelvToolRecord(QObject *parent)
    : QObject(parent)
{
}

void KelvToolRecord::recode(IKelvTool *tool, const std::function<void(QDataStream &)> &writeParams)
{
    if (!m_recording || !m_stream || !tool)
        return;
    *m_stream << tool->getGUID();
    writeParams(*m_stream);
    QString name = tool->getName();
    emit RecodeChange(name);
}

void KelvToolRecord::Play(KelvToolManager *manager, KelvContext *)
{
    if (!m_stream || !m_stream->device() || !manager)
        return;
    m_stream->device()->seek(0);
    // Seeking the device doesn't clear an error status left on the stream by an earlier read.
    m_stream->resetStatus();
    if (m_stream->atEnd())
        return;
    QString guid;
    *m_stream >> guid;
    if (m_stream->status() != QDataStream::Ok)
        return;
    if (IKelvTool *tool = manager->getTool(guid)) {
        QString name = tool->getName();
        emit PlayChange(name);
    }
}
