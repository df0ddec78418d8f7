#ifndef KELVSELECTIONMEMO_H
#define KELVSELECTIONMEMO_H

#include "KelvHistoryMemo.h"

// A selection state index, exchanged with the selection's current state.
class KELVCORE_EXPORT KelvSelectionMemo : public KelvHistoryMemo
{
    Q_OBJECT

public:
    KelvSelectionMemo(KelvContext *context, int selectionState);

    KelvHistoryMemo *undo() override;
    int getSelectionState() const { return m_state; }

private:
    int m_state;
};

#endif // KELVSELECTIONMEMO_H
