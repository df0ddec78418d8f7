#ifndef KELVLASTFILTERCALLER_H
#define KELVLASTFILTERCALLER_H

#include <QByteArray>
#include <QObject>
#include <QPointer>

class KelvToolBase;

// Remembers the filter last applied to a whole layer and a copy of its parameters,
// so that it can be applied again with the same values.
class KelvLastFilterCaller : public QObject
{
    Q_OBJECT

public:
    explicit KelvLastFilterCaller(QObject *parent);

    // Takes the tool and the bytes its serializeParams writes now (none for a filter
    // without parameters); null is ignored.
    void record(KelvToolBase *tool);
    KelvToolBase *recordedTool() const;
    // Applies the recorded filter with the recorded parameters to the active layer of the
    // current document, as one undo step. Any current tool, a filter too, is deactivated
    // first so that no preview stays under the new step. False when there is no document
    // or nothing recorded; the recording itself is never changed.
    bool replay();
    QByteArray recordedParams() const { return m_params; }

private:
    QPointer<KelvToolBase> m_tool;
    QByteArray m_params;
};

#endif // KELVLASTFILTERCALLER_H
