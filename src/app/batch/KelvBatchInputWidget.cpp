/*
 * Collects the input pictures of a batch run and opens the first of them as the demo. Both add
 * buttons end in addPaths(), which drops duplicates and may call showDemoPicture();
 * restartDemoTimer() reaches the same method through a delayed loadDemoPictureOnInit(). The paths
 * are held twice, in m_paths for the order of the run and in the sorted list for display, so each
 * change must be made to both.
 */
#include "KelvBatchInputWidget.h"

#include "KelvBatchActionRecord.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvFileFilter.h"
#include "KelvGlobalSettings.h"
#include "KelvMessageSink.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int kDemoDelayMs = 1000;

} // namespace

KelvBatchInputWidget::KelvBatchInputWidget(QWidget *parent)
    : KelvBatchPanel(parent)
{
    setWindowTitle(tr("Select Input Images"));
    resize(438, 300);
    setAutoFillBackground(true);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->setSpacing(6);
    grid->addWidget(new QLabel(tr("Step 1: Select image files, the first picture will be shown on canvas."), this), 0,
                    0, 1, 4);
    m_inputList = new QListWidget(this);
    m_inputList->setObjectName(QStringLiteral("inputList"));
    m_inputList->setSortingEnabled(true);
    m_inputList->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->addWidget(m_inputList, 1, 0, 1, 4);
    const QList<QPair<const char *, QString>> buttons{{"addFileBtn", tr("Add Image Files")},
                                                      {"addFolderBtn", tr("Add a Folder")},
                                                      {"removeBtn", tr("Remove Selected")},
                                                      {"clearBtn", tr("Clear All")}};
    for (int column = 0; column < buttons.size(); ++column) {
        auto *button = new QPushButton(buttons[column].second, this);
        button->setObjectName(QLatin1String(buttons[column].first));
        grid->addWidget(button, 2, column);
    }
    // The buttons are looked up by object name, so the names used below must match those in the
    // table above.
    const auto button = [this](const char *name) { return findChild<QPushButton *>(QLatin1String(name)); };
    connect(button("addFileBtn"), &QPushButton::clicked, this, &KelvBatchInputWidget::on_addFileBtn_clicked);
    connect(button("addFolderBtn"), &QPushButton::clicked, this, &KelvBatchInputWidget::on_addFolderBtn_clicked);
    connect(button("removeBtn"), &QPushButton::clicked, this, &KelvBatchInputWidget::on_removeBtn_clicked);
    connect(button("clearBtn"), &QPushButton::clicked, this, &KelvBatchInputWidget::on_clearBtn_clicked);
    connect(&m_demoTimer, &QTimer::timeout, this, &KelvBatchInputWidget::loadDemoPictureOnInit);
}

// Defined here, where KelvBatchActionRecord is a complete type; the header only declares it, and
// the unique_ptr must be able to delete it.
KelvBatchInputWidget::~KelvBatchInputWidget() = default;

void KelvBatchInputWidget::restartDemoTimer()
{
    m_demoShown = false;
    m_demoTimer.start(kDemoDelayMs);
}

void KelvBatchInputWidget::loadDemoPictureOnInit()
{
    // Inputs added during the delay may have shown the demo already, and then it is not loaded
    // twice.
    if (!m_demoShown && !m_paths.isEmpty()) {
        m_demoPath = m_paths.first();
        showDemoPicture();
    }
    // The timer is a repeating one, so it is stopped after its first timeout, even when there was
    // nothing to show.
    m_demoTimer.stop();
}

void KelvBatchInputWidget::showDemoPicture()
{
    // A camera-raw demo is developed without the develop dialog. Only the setting in
    // memory changes: the user's file keeps what it says.
    KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    const bool directOpen = settings->isRawDirectOpen();
    settings->setRawDirectOpen(true);
    // The slot must load the picture before this emit returns: the raw setting is put back on the
    // next line, and the current document is read right after.
    emit loadPicture(m_demoPath);
    settings->setRawDirectOpen(directOpen);

    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    // Without a document m_demoShown is not set, so after a first failed load the next addPaths()
    // tries again.
    if (!document)
        return;
    document->setBatching(true);
    // The old record is kept alive until the end of the method. Assigning straight to m_record
    // would delete it before the document and the receivers of recordPrepared() have the new one.
    std::unique_ptr<KelvBatchActionRecord> previous = std::move(m_record);
    m_record = std::make_unique<KelvBatchActionRecord>();
    m_demoShown = true;
    document->setBatchActionRecord(m_record.get());
    emit recordPrepared(m_record.get());
}

void KelvBatchInputWidget::addPaths(const QStringList &paths)
{
    const bool wasEmpty = m_paths.isEmpty();
    for (const QString &path : paths) {
        if (m_paths.contains(path))
            continue;
        m_paths << path;
        m_inputList->addItem(path);
    }
    // Adding to a list whose demo is already shown leaves the demo alone; a list that was emptied
    // before gets a new one.
    if ((!m_demoShown || wasEmpty) && !m_paths.isEmpty()) {
        m_demoPath = m_paths.first();
        showDemoPicture();
    }
}

void KelvBatchInputWidget::on_addFileBtn_clicked()
{
    addPaths(KelvMessageSink::getOpenFileNames(this, tr("Add Images"), QString(), openFileDialogFilter()));
}

void KelvBatchInputWidget::on_addFolderBtn_clicked()
{
    const QString folder = KelvMessageSink::getExistingDirectory(this, tr("Add a Folder"), QString());
    // A cancelled dialog must stop here, since a QDir made from an empty path means the current
    // directory.
    if (folder.isEmpty())
        return;
    QStringList paths;
    // Only the folder itself is read, not its subfolders. The files join the run in name order,
    // ignoring case.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(supportedNameFilters(), QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries)
        paths << entry.absoluteFilePath();
    addPaths(paths);
}

void KelvBatchInputWidget::on_removeBtn_clicked()
{
    const QList<QListWidgetItem *> selected = m_inputList->selectedItems();
    for (QListWidgetItem *item : selected) {
        // The list is sorted and m_paths is not, so the row is no index into m_paths and the path
        // is found by its text.
        m_paths.removeOne(item->text());
        // takeItem() hands the item over to the caller, who must delete it. The row is asked for
        // anew each time because earlier removals shift it.
        delete m_inputList->takeItem(m_inputList->row(item));
    }
}

void KelvBatchInputWidget::on_clearBtn_clicked()
{
    m_inputList->clear();
    m_paths.clear();
    m_demoPath.clear();
}
