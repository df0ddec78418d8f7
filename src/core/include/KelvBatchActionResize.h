#ifndef KELVBATCHACTIONRESIZE_H
#define KELVBATCHACTIONRESIZE_H

#include "KelvBatchAction.h"

// A resize step. The reference tells how the two parameters are read:
// 0 both sides to the first parameter in percent, 1 the longer edge and 2 the shorter
// edge to the first or second parameter in pixels, 3 the width and 4 the height in
// pixels, 5 width and height in pixels, 6 width and height in percent.
class KELVCORE_EXPORT KelvBatchActionResize : public KelvBatchAction
{
public:
    KelvBatchActionResize();

    int getReference() const { return m_reference; }
    void setReference(int reference) { m_reference = reference; }
    void getParam(int &first, int &second) const;
    void setParam(int first, int second);

private:
    int m_reference = 0;
    int m_first = 0;
    int m_second = 0;
};

KELVCORE_EXPORT QDataStream &operator<<(QDataStream &stream, const KelvBatchActionResize *action);
KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvBatchActionResize **action);

#endif // KELVBATCHACTIONRESIZE_H
