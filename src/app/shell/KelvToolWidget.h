#ifndef KELVTOOLWIDGET_H
#define KELVTOOLWIDGET_H

#include "KelvDockWidget.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

class KelvChannelsWidget;
class KelvExivTreeView;
class KelvHistogram;
class KelvHistogramWindowWidget;
class KelvLayersWidget;
class QAbstractButton;
class QLabel;
class QSignalMapper;
class QStackedWidget;
class QToolBar;

// The right dock of the main window: three page stacks, each switched by a column of
// icon buttons at its right. On top the swatches and the histogram; in the middle the
// side bar, one tool tree per item of sidebar_config.xml and the Exif page; at the
// bottom the layers and channels panels.
class KelvToolWidget : public KelvDockWidget
{
    Q_OBJECT

public:
    KelvToolWidget(const QString &title, QWidget *parent);

    KelvLayersWidget *layersWidget() const { return m_layersWidget; }
    KelvChannelsWidget *channelsWidget() const { return m_channelsWidget; }
    KelvHistogramWindowWidget *histogramPanel() const { return m_histogramPanel; }

    // Hands the histogram to the histogram panel; none hands it nothing.
    void setHistogram(KelvHistogram *histogram);
    void clearHistogram() { setHistogram(nullptr); }
    KelvHistogram *histogram() const { return m_histogram; }
    // Let the channels panel refresh its table and the layers panel its list.
    void updateChannels();
    void refreshLayers();
    // Shows the file's metadata on the Exif page; an empty path empties it.
    void loadExif(const QString &path);
    // Hands the picture to every tool list of the side-bar page with that id, when that
    // page is a tool tree; any other id does nothing.
    void setPreviewImage(const QImage &image, const QString &id);
    // The last picture and id handed to setPreviewImage.
    QImage previewImage() const { return m_previewImage; }
    QString previewPage() const { return m_previewPage; }
    // Marks the current tool (none for an empty GUID) in the tool lists of every page.
    void showCurrentTool(const QString &guid);

    // A tool's colour-picker mode locks the dock; unlocking gives it back. While the
    // swatches show, they stay usable for picking.
    void lockForTool();
    void unlockForTool();
    bool isLocked() const { return !m_unlocked; }

    // Reads the side-bar items of a sidebar_config.xml file, one tool tree each.
    void loadSidebar(const QString &path);
    void addSidebarItem(const QString &normal, const QString &hover, const QString &checked,
                        const QString &name, const QString &id, QWidget *page);

    QStackedWidget *topStack() const { return m_topStack; }
    QStackedWidget *sidebarStack() const { return m_sidebarStack; }
    QStackedWidget *bottomStack() const { return m_bottomStack; }
    QToolBar *sidebarButtons() const { return m_sidebarButtons; }
    QWidget *sidebarPage(const QString &id) const { return m_sidebarPages.value(id); }

signals:
    // A tool of a side-bar page was clicked.
    void toolClicked(QString guid);
    // The current side-bar page changed.
    void tabChanged();
    // The canvas view counted the histogram again: the panel repaints.
    void updateHistogram();

private:
    QWidget *buildTopArea();
    QWidget *buildSidebarArea();
    QWidget *buildBottomArea();
    QWidget *buildLayersPage();
    // Maps each button of an area to the page it shows.
    QSignalMapper *newPageMapper(QStackedWidget *stack);
    void addButton(QToolBar *column, QSignalMapper *mapper, QStackedWidget *stack,
                   const QIcon &icon, const QString &name, QWidget *page, QAbstractButton **first);
    void setPartsEnabled(bool enabled);

    bool m_unlocked = true;
    KelvHistogram *m_histogram = nullptr;
    QStackedWidget *m_topStack = nullptr;
    QToolBar *m_topButtons = nullptr;
    QSignalMapper *m_topMapper = nullptr;
    QAbstractButton *m_topFirst = nullptr;
    QWidget *m_swatchWidget = nullptr;
    KelvHistogramWindowWidget *m_histogramPanel = nullptr;
    QStackedWidget *m_sidebarStack = nullptr;
    QToolBar *m_sidebarButtons = nullptr;
    QSignalMapper *m_sidebarMapper = nullptr;
    QAbstractButton *m_sidebarFirst = nullptr;
    QHash<QString, QWidget *> m_sidebarPages;
    KelvExivTreeView *m_exifView = nullptr;
    QStackedWidget *m_bottomStack = nullptr;
    QToolBar *m_bottomButtons = nullptr;
    QSignalMapper *m_bottomMapper = nullptr;
    QAbstractButton *m_bottomFirst = nullptr;
    KelvLayersWidget *m_layersWidget = nullptr;
    KelvChannelsWidget *m_channelsWidget = nullptr;
    QLabel *m_toolTitle = nullptr;
    QLabel *m_layerTitle = nullptr;
    QImage m_previewImage;
    QString m_previewPage;
};

#endif // KELVTOOLWIDGET_H
