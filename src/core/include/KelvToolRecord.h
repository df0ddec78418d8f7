#ifndef KELVTOOLRECORD_H
#define KELVTOOLRECORD_H

#include "KelvCoreGlobal.h"

#include <QObject>
#include <QString>

#include <functional>

class IKelvTool;
class KelvContext;
class KelvToolManager;
class QDataStream;

// Records tool uses to a data stream: per use the tool's GUID, then the tool's own
// parameter bytes. Recorded and replayed tools are announced by name.
class KELVCORE_EXPORT KelvToolRecord : public QObject
{
    Q_OBJECT

public:
    // The one instance; the first call creates it with the given parent.
    static KelvToolRecord *getInstance(QObject *parent = nullptr);
    explicit KelvToolRecord(QObject *parent = nullptr);

    bool isRecoding() const { return m_recording; }
    void setRecoding(bool recording) { m_recording = recording; }
    // Not owned; its version and device are the setter's choice.
    void setCurrentStream(QDataStream *stream) { m_stream = stream; }

    // Records one use of a filter tool (KelvToolBase or one derived from it: anything
    // with serializeParams(QDataStream &)). Nothing happens unless recording with a stream.
    template <class FilterTool>
    void Recode(FilterTool *tool)
    {
        recode(tool, [tool](QDataStream &stream) { tool->serializeParams(stream); });
    }

    // Reads the first recorded GUID and announces its tool when the manager has it.
    // Parameters are not read; the document is not touched.
    void Play(KelvToolManager *manager, KelvContext *context);

signals:
    void PlayChange(QString &name);
    void RecodeChange(QString &name);

private:
    void recode(IKelvTool *tool, const std::function<void(QDataStream &)> &writeParams);

    bool m_recording = false;
    QDataStream *m_stream = nullptr;
};

#endif // KELVTOOLRECORD_H
