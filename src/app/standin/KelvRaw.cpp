/*
 * Holds at most one picture in a process-wide object: activate replaces it or, on failure, clears
 * it.
 */
#include "KelvRaw.h"

#include "KelvPictureReader.h"

KelvRaw *KelvRaw::getInstance()
{
    static KelvRaw *instance = new KelvRaw; // lives until the process ends
    return instance;
}

bool KelvRaw::activate(const QString &fileName, QWidget *, bool showDialog)
{
    m_dialogAsked = showDialog;
    // Converting a null image gives null, so one check suffices.
    QImage picture = KelvPictureReader::loadImage(fileName).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull()) {
        m_picture.reset();
        return false;
    }
    m_picture = std::make_unique<QImage>(std::move(picture));
    return true;
}

std::unique_ptr<QImage> KelvRaw::grabConvertedPicture()
{
    // Moving empties the member; a second call returns null.
    return std::move(m_picture);
}
