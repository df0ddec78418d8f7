#ifndef KELVBLOCKEDSPARSECHANNEL_H
#define KELVBLOCKEDSPARSECHANNEL_H

#include "KelvCoreGlobal.h"

#include <QObject>
#include <QRect>

class KelvChannel;

// One saved rectangle of a channel (a layer mask), exchanged as a whole.
class KELVCORE_EXPORT KelvBlockedSparseChannel : public QObject
{
    Q_OBJECT

public:
    KelvBlockedSparseChannel(QRect rect, KelvChannel *channel, QObject *parent = nullptr);
    ~KelvBlockedSparseChannel() override;

    void getData(KelvChannel *channel);
    // Exchanges the saved rectangle with the channel's; the part outside the channel's
    // current size stays saved as it is.
    void swapToMask(KelvChannel *channel);
    qint64 memoryTaken() const;

    QRect getRect() const { return m_rect; }
    int getChannelWidth() const { return m_channelWidth; }
    int getChannelHeight() const { return m_channelHeight; }

private:
    unsigned char *m_saved = nullptr; // from the memory budget
    QRect m_rect;
    int m_channelWidth = 0;
    int m_channelHeight = 0;
};

#endif // KELVBLOCKEDSPARSECHANNEL_H
