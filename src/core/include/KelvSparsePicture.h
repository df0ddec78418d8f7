#ifndef KELVSPARSEPICTURE_H
#define KELVSPARSEPICTURE_H

#include "KelvCoordPixel.h"
#include "KelvCoreGlobal.h"

#include <QObject>

#include <vector>

class KelvChannel;
class KelvPictureHost;

// The pixels an edit is about to change, each with its position, kept so that an
// undo step can put them back. An exchange swaps them with the picture's current
// pixels, so a second exchange redoes the edit.
class KELVCORE_EXPORT KelvSparsePicture : public QObject
{
    Q_OBJECT

public:
    KelvSparsePicture(int width, int height, int bytesPerPixel, QObject *parent = nullptr);
    ~KelvSparsePicture() override;

    std::vector<CoordPixel8bit> *getData8bit() { return &m_data8bit; }
    std::vector<CoordPixel16bit> *getData16bit() { return &m_data16bit; }
    std::vector<CoordPixel> *getChannelData() { return &m_channelData; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    int getPixelWidth() const { return m_bytesPerPixel; }

    // Nothing happens unless the host has this size and depth; positions outside the
    // host are skipped.
    virtual void swapToPicture(KelvPictureHost *host);
    // Positions outside the channel's current size are skipped.
    virtual void swapToChannel(KelvChannel *channel);

    // The bytes this object holds, for the memory budget's bookkeeping.
    virtual qint64 memoryTaken() const;

protected:
    int m_width = 0;
    int m_height = 0;
    int m_bytesPerPixel = 4;

private:
    std::vector<CoordPixel8bit> m_data8bit;
    std::vector<CoordPixel16bit> m_data16bit;
    std::vector<CoordPixel> m_channelData;
};

#endif // KELVSPARSEPICTURE_H
