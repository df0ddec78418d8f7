#ifndef KELVFILTERPARAMLINK_H
#define KELVFILTERPARAMLINK_H

#include <QObject>

class KelvFilterParams;

// Carries one panel control's change signal to its declared parameter. A child of the
// control, so it goes with the panel.
class KelvFilterParamLink : public QObject
{
    Q_OBJECT

public:
    KelvFilterParamLink(QObject *control, KelvFilterParams *params, int index);

public slots:
    void takeDouble(double value);
    void takeInt(int value);
    void takeBool(bool value);

private:
    KelvFilterParams *m_params;
    int m_index;
};

#endif // KELVFILTERPARAMLINK_H
