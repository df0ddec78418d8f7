#ifndef KELVINSIDETOOLSAVE_H
#define KELVINSIDETOOLSAVE_H

#include "KelvInsideToolBase.h"

#include <QColor>
#include <QStringList>

#include <memory>

class KelvImageOptionJPEG;
class QImage;

// The built-in commands "Save" (saveAs false) and "Save As" (true): write the current
// document as a layered document (kvd) or as a flattened picture in JPEG, PNG, BMP,
// TIFF, icon or X pixmap form, and mark it saved under its new name.
//
// Every file is written aside and put in place only when complete, so a failed save
// keeps the earlier file; the failure is reported and the document keeps its name and
// its modified mark.
class KelvInsideToolSave : public KelvInsideToolBase
{
    Q_OBJECT
    Q_PROPERTY(bool saveAs READ isSaveAs CONSTANT)

public:
    KelvInsideToolSave(QObject *parent, bool saveAs);
    ~KelvInsideToolSave() override;

    bool isSaveAs() const { return m_saveAs; }

    using KelvInsideToolBase::active;
    void active(KelvContext *document, IKelvUIManager *ui) override;

    // Asks for the file name, starting from the document's; completes a name without a
    // known suffix with the chosen filter's, and asks before the completed name replaces
    // a file. Empty, with `cancelled` set, when the user cancelled, chose a folder or
    // would not replace the file.
    QString chooseFileName(bool &cancelled);
    // Prepares the composite for the file's format and writes it. False when nothing was
    // saved: the JPEG options cancelled, a name without a type it can write or a failed
    // write (both reported).
    bool saveToFile(KelvContext *document, QImage *composite, QString fileName);
    // Blends every pixel that is not opaque over the background; alpha stays as it was.
    static void flattenOnBackground(QImage *picture, QColor background);
    // Writes a JPEG with chroma halved both ways and no metadata, on the calling thread.
    // False when the file could not be written.
    static bool writeJpegDirect(QImage *picture, int quality, QString fileName);

    // The save dialog's filters, in order, and the suffix of each.
    static QStringList dialogFilters();
    static QStringList dialogSuffixes();
    // The lower-case text after the last "." of the file's name, empty without one.
    static QString suffixOf(const QString &fileName);
    // The save dialog's filter that the chooser reported, by its whole text or by its
    // name alone; -1 for none.
    static int filterIndex(const QString &reported);
    // A suffix the command has a writer for: kvd, jpg, jpeg, or one the toolkit writes.
    static bool isWritableSuffix(const QString &suffix);

    KelvImageOptionJPEG *getJpegOptions() const { return m_jpegOptions.get(); }

public slots:
    void onJpegSaveCanceled();

private:
    bool askJpegOptions(QImage *composite, int *quality);
    bool writeOnWorker(KelvContext *document, QImage *composite, const QString &fileName, const QString &suffix,
                       int quality, int compression);
    void reportFailure(const QString &fileName);
    // Nothing was written: the name has no suffix or one no writer knows.
    void reportUnwritableType(const QString &fileName, const QString &suffix);
    // A document read from a damaged file holds only what could be read: that file is
    // replaced only when the user says so.
    static bool mayReplaceDamagedOriginal(KelvContext *document, const QString &fileName);

    bool m_saveAs;
    std::unique_ptr<KelvImageOptionJPEG> m_jpegOptions;
    bool m_jpegCanceled = false;
};

#endif // KELVINSIDETOOLSAVE_H
