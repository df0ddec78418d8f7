/*
 * Adds an image to the inherited placement and declares the stream operators for it.
 */
#ifndef KELVBATCHACTIONLOGO_H
#define KELVBATCHACTIONLOGO_H

#include "KelvBatchActionLogoBase.h"

#include <QImage>

// A logo picture placed on every picture of the batch.
class KELVCORE_EXPORT KelvBatchActionLogo : public KelvBatchActionLogoBase
{
public:
    KelvBatchActionLogo();

    // The returned copy shares its pixels until one side is written to, so painting on it leaves
    // the action's image unchanged.
    QImage getImage() const { return m_image; }
    void setImage(QImage image) { m_image = image; }

private:
    QImage m_image;
};

KELVCORE_EXPORT QDataStream &operator<<(QDataStream &stream, const KelvBatchActionLogo *action);
KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvBatchActionLogo **action);

#endif // KELVBATCHACTIONLOGO_H
