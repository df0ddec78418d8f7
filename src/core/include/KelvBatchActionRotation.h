#ifndef KELVBATCHACTIONROTATION_H
#define KELVBATCHACTIONROTATION_H

#include "KelvBatchAction.h"

// A rotation or flip step: 0 a quarter turn clockwise, 1 a half turn, 2 a quarter
// turn counter-clockwise, 3 a horizontal flip, 4 a vertical flip.
class KELVCORE_EXPORT KelvBatchActionRotation : public KelvBatchAction
{
public:
    KelvBatchActionRotation();

    int getRotationType() const { return m_rotationType; }
    void setRotationType(int rotationType) { m_rotationType = rotationType; }

private:
    int m_rotationType = 0;
};

KELVCORE_EXPORT QDataStream &operator<<(QDataStream &stream, const KelvBatchActionRotation *action);
KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvBatchActionRotation **action);

#endif // KELVBATCHACTIONROTATION_H
