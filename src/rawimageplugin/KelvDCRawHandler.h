#ifndef KELVDCRAWHANDLER_H
#define KELVDCRAWHANDLER_H

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>

class QIODevice;

// Reads a camera-raw file by having dcraw develop it to an 8-bit PNM picture on its
// standard output. Every read also stores the picture's 160 x 120 thumbnail in the
// thumbnail cache. On the GUI thread the development runs behind the busy indicator.
class KelvDCRawHandler : public QImageIOHandler
{
public:
    // True when the device is a file that dcraw identifies ("-i" exits with 0).
    static bool canRead(QIODevice *device);
    // Turns dcraw's PNM output (P5 gray or P6 RGB, 8-bit samples) into a 24-bit RGB
    // picture; rows the output does not reach are black. False for a malformed header or
    // a picture beyond the size limits, refused before anything is allocated.
    static bool parsePnm(const QByteArray &bytes, QImage *image);

    bool canRead() const override;
    bool read(QImage *image) override;
    bool write(const QImage &image) override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;
    bool supportsOption(ImageOption option) const override;
    QByteArray name() const;

private:
    static QByteArray develop(const QString &path);
};

#endif // KELVDCRAWHANDLER_H
