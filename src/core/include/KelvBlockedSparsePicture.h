#ifndef KELVBLOCKEDSPARSEPICTURE_H
#define KELVBLOCKEDSPARSEPICTURE_H

#include "KelvSparsePicture.h"

#include <QRect>

// One saved rectangle of a host picture, exchanged as a whole.
class KELVCORE_EXPORT KelvBlockedSparsePicture : public KelvSparsePicture
{
    Q_OBJECT

public:
    KelvBlockedSparsePicture(QRect rect, KelvPictureHost *host, QObject *parent = nullptr);
    ~KelvBlockedSparsePicture() override;

    // Copies the host's rectangle into the saved bytes.
    void getData(KelvPictureHost *host);
    // Exchanges the saved rectangle with the host's; the part outside the host's
    // current size stays saved as it is.
    void swapToPicture(KelvPictureHost *host) override;
    qint64 memoryTaken() const override;

    QRect getRect() const { return m_rect; }
    unsigned char *getSavedData() const { return m_saved; }

private:
    unsigned char *m_saved = nullptr; // from the memory budget
    QRect m_rect;
};

#endif // KELVBLOCKEDSPARSEPICTURE_H
