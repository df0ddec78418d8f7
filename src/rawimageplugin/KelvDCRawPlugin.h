#ifndef KELVDCRAWPLUGIN_H
#define KELVDCRAWPLUGIN_H

#include <QImageIOPlugin>
#include <QStringList>

// The image-format plug-in that lets every image read of the process open camera-raw
// files through the outside dcraw program. The program puts the application folder on
// the library paths, so the toolkit finds it in imageformats/ there.
class KelvDCRawPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "kelvdcrawplugin.json")

public:
    explicit KelvDCRawPlugin(QObject *parent = nullptr);

    // The nine suffixes offered, in the order of the plug-in's metadata.
    static QStringList keys();

    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override;
    QImageIOHandler *create(QIODevice *device, const QByteArray &format = QByteArray()) const override;
};

#endif // KELVDCRAWPLUGIN_H
