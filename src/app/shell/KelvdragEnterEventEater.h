#ifndef KELVDRAGENTEREVENTEATER_H
#define KELVDRAGENTEREVENTEATER_H

#include <QObject>

// An event filter that swallows drag-and-drop events: a widget it watches neither
// offers itself as a drop target nor receives a drop.
class KelvdragEnterEventEater : public QObject
{
    Q_OBJECT

public:
    explicit KelvdragEnterEventEater(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif // KELVDRAGENTEREVENTEATER_H
