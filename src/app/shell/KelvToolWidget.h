#ifndef KELVTOOLWIDGET_H
#define KELVTOOLWIDGET_H

#include "KelvDockWidget.h"

#include <QImage>
#include <QString>

class KelvChannelsWidget;
class KelvHistogram;
class KelvLayersWidget;

// The right dock of the main window. So far it holds the layers and channels panels
// one above the other; the tool trees, swatches, histogram and Exif pages are not
// built yet, and it locks as a whole.
class KelvToolWidget : public KelvDockWidget
{
    Q_OBJECT

public:
    KelvToolWidget(const QString &title, QWidget *parent);

    KelvLayersWidget *layersWidget() const { return m_layersWidget; }
    KelvChannelsWidget *channelsWidget() const { return m_channelsWidget; }

    // Hands the histogram to the histogram panel; none hands it nothing.
    void setHistogram(KelvHistogram *histogram) { m_histogram = histogram; }
    void clearHistogram() { setHistogram(nullptr); }
    KelvHistogram *histogram() const { return m_histogram; }
    // Let the channels panel refresh its table and the layers panel its list.
    void updateChannels() {}
    void refreshLayers() {}
    // Would show the file's metadata on the Exif page, which is not built yet.
    void loadExif(const QString &) {}
    // The picture the colour-effect tools of the named page draw their previews from.
    void setPreviewImage(const QImage &image, const QString &page)
    {
        m_previewImage = image;
        m_previewPage = page;
    }
    QImage previewImage() const { return m_previewImage; }
    QString previewPage() const { return m_previewPage; }

    // A tool's colour-picker mode locks the dock; unlocking gives it back.
    void lockForTool();
    void unlockForTool();
    bool isLocked() const { return !m_unlocked; }

signals:
    // A tool of a side-bar page was clicked.
    void toolClicked(QString guid);
    void tabChanged();
    // The canvas view counted the histogram again: the panel repaints.
    void updateHistogram();

private:
    bool m_unlocked = true;
    KelvHistogram *m_histogram = nullptr;
    KelvLayersWidget *m_layersWidget = nullptr;
    KelvChannelsWidget *m_channelsWidget = nullptr;
    QImage m_previewImage;
    QString m_previewPage;
};

#endif // KELVTOOLWIDGET_H
