#ifndef KELVTOOLHDR_H
#define KELVTOOLHDR_H

#include "IKelvInsideTool.h"
#include "KelvHDRGlobal.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class KelvContext;
class KelvFilterContainer;
class KelvToolHDRWidget;
class IKelvUIManager;

// The HDR merge command: collects two to five exposures of one size (keyed and merged in
// the order of their path strings), merges them on the merge thread and replaces the
// current document with an untitled one-layer document holding the result.
class KELVHDR_EXPORT KelvToolHDR : public IKelvInsideTool
{
    Q_OBJECT

public:
    static constexpr int kMaxPictures = 5;

    explicit KelvToolHDR(QObject *parent);
    ~KelvToolHDR() override;

    using IKelvInsideTool::active;
    void active(KelvContext *context, IKelvUIManager *manager) override;
    void disActive() override {}
    void init() override {}
    void release() override {}

    // Adds each path in turn; false (the rest untried) once the list is full.
    bool addFiles(const QList<QString> &paths);
    bool addFile(const QString &path);
    void removeFile(const QString &path);
    // Empties the list; the pictures were taken over by the caller.
    void clear();
    // Releases the listed pictures and empties the list.
    void releasePictures();

    QList<QString> fileList() const;
    // Still owned by the tool.
    QList<QImage *> imageList() const;
    QSize getPictureSize() const { return m_pictureSize; }

    void setCuda(bool cuda) { m_cuda = cuda; }
    void setAlignment(bool alignment) { m_alignment = alignment; }
    bool isCuda() const { return m_cuda; }
    bool isAlignment() const { return m_alignment; }

    // Merges the listed pictures and installs the result as a new document, once the
    // current document's unsaved changes are saved or given up.
    void apply();
    QString getDir() const;

    KelvToolHDRWidget *getForm() const { return m_widget.get(); }
    KelvFilterContainer *getContainer() const { return m_container; }

private:
    int haveToSave(KelvContext *context);
    // Asks about the document's unsaved changes and saves them when the user says so, as
    // closing does: Save when they were saved, Discard when the user gave them up, Cancel
    // when the user cancelled or the save did not happen.
    int settleChanges(KelvContext *context);
    void showForm();
    // The picture in sRGB, or null (the user told); damaged when the file was damaged or
    // cut short and the picture holds what could be read.
    std::unique_ptr<QImage> loadPicture(const QString &path, bool *damaged);
    // Replaces the current document with one whose only layer holds `merged`; false, with
    // the current document kept, when no host picture could be made of it.
    bool installMerged(QImage &merged);
    void refreshForm();

    KelvContext *m_context = nullptr;
    IKelvUIManager *m_uiManager = nullptr;
    std::unique_ptr<KelvToolHDRWidget> m_widget;
    KelvFilterContainer *m_container = nullptr; // the main window's child
    std::map<QString, std::unique_ptr<QImage>> m_pictures;
    QSize m_pictureSize{-1, -1};
    bool m_cuda = true;
    bool m_alignment = true;
};

#endif // KELVTOOLHDR_H
