#ifndef KELVPARAMMEMO_H
#define KELVPARAMMEMO_H

#include "KelvHistoryMemo.h"

#include <QByteArray>

#include <memory>

class KelvToolBase;

// A filter application recorded by its parameters: undo applies the filter again, with
// the recorded parameters, selection state and channels, over the pixels the history
// restored before it. It holds no pixels.
class KELVCORE_EXPORT KelvParamMemo : public KelvHistoryMemo
{
    Q_OBJECT

public:
    // Takes the parameter bytes over; the tool outlives every memo (tools live as long
    // as the process). The channels are the document's current ones.
    KelvParamMemo(KelvContext *context, QByteArray *params, KelvToolBase *tool, int layerIndex, int selectionState);
    ~KelvParamMemo() override;

    int getLayerIndex() override { return m_layerIndex; }
    KelvHistoryMemo *undo() override;

    const QByteArray *getParams() const { return m_params.get(); }
    KelvToolBase *getTool() const { return m_tool; }
    int getSelectionState() const { return m_selectionState; }
    int getChannel() const { return m_channel; }

private:
    std::unique_ptr<QByteArray> m_params;
    int m_layerIndex;
    KelvToolBase *m_tool;
    int m_selectionState;
    int m_channel;
};

#endif // KELVPARAMMEMO_H
