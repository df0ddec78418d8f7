#ifndef KELVRAW_H
#define KELVRAW_H

#include "KelvRawGlobal.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class KelvCanvas;
class KelvPictureHost;
class KelvRawData;
class KelvRawUI;
class QTemporaryFile;
class QWidget;

// The camera-raw library's entry: opens a raw file (a private copy of it, decoded on a
// worker thread behind a busy indicator), makes it the current develop context and either
// shows the develop dialog or develops it at once. The developed picture waits here, in
// one buffer from KelvMemory, until a caller takes it as an image or as a host picture;
// the next activation and cleanUp release a picture nobody took. GUI thread only.
class KELVRAW_EXPORT KelvRaw : public QObject
{
    Q_OBJECT

public:
    // The facade, made on the first call (which also fills the engine's tone tables).
    static KelvRaw *getInstance();
    ~KelvRaw() override;
    // Installs the library's translation for the application's language, once: the facade's
    // messages and the develop dialog speak it.
    static void installTranslator();

    // Opens and develops the raw file; returns once the picture was developed or the dialog
    // closed. False when the file could not be copied or decoded: the user was told and
    // nothing waits. A picture the image size limit cut is told too (unless a batch is
    // applied), before it is developed.
    bool activate(const QString &path, QWidget *parent, bool showDialog);
    // Develops the raw file with the dialog for a layer of the document on the canvas: the
    // canvas's tick rests meanwhile and its GL context is current again afterwards. The
    // developed picture, or null; told is set when activate() has reported a failure (a
    // cancelled dialog is none).
    std::unique_ptr<KelvPictureHost> developForCanvas(const QString &path, KelvCanvas *canvas, bool *told);
    // Makes the decoded picture (owned from now on) the current develop context and develops
    // it: with the dialog when `showDialog` is set and [Raw] Directly_Open is off, else at
    // once.
    void activate(KelvRawData *data, QWidget *parent, bool showDialog);

    // The waiting picture as a 32-bit image that releases its buffer when its last copy
    // goes; null when none waits. Either grab takes the picture: a second one gets null.
    std::unique_ptr<QImage> grabConvertedPicture();
    // The waiting picture as a host picture of 4 bytes a pixel over the same buffer.
    std::unique_ptr<KelvPictureHost> grabConvertedHost();
    bool hasConvertedPicture() const { return m_pixels != nullptr; }
    // Releases a picture nobody took.
    void cleanUp();

    // The develop dialog; null before the first activation.
    KelvRawUI *getUi() const;


public slots:
    // Takes the developed picture from the dialog (the image over a KelvMemory buffer,
    // which is taken as well) and tells the current document of its thumbnail.
    void onRawImageConverted(QImage *image);

private:
    KelvRaw();
    // The private copy of `path`, open; null (the user told) when it cannot be made.
    std::unique_ptr<QTemporaryFile> copyToTemporary(const QString &path);
    // What the user is told when only the top-left part of the picture at path was kept
    // (empty when it is whole, or while a batch applies, which logs it), and the warning
    // that tells it, over the develop dialog or the main window, whichever is shown.
    static QString cutText(const QString &path, const KelvRawData &data);
    void tellCut(const QString &text) const;
    void sendThumbnail();

    QPointer<KelvRawUI> m_ui;
    QString m_filePath;
    QString m_cutText; // what to tell of the picture being opened, until it is told
    unsigned char *m_pixels = nullptr;
    QSize m_size;
};

#endif // KELVRAW_H
