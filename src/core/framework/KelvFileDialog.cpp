#include "KelvFileDialog.h"

#include "KelvKeyboardOwner.h"
#include "KelvMessageSink.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShowEvent>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace {

// The columns of the toolkit's file system model.
enum FileDialogColumn { NameColumn, SizeColumn, TypeColumn, DateColumn };

// The question the toolkit's chooser asks before it replaces a file, as its translations
// know it.
const char *const kToolkitContext = "QFileDialog";
const char *const kReplaceQuestion = "%1 already exists.\nDo you want to replace it?";

// Room for the name column: as much as the toolkit itself starts it with.
const QLatin1String kFileNameSample("wwwwwwwwwwwwwwwwwwwwwwwwww");

QSettings fileDialogSettings()
{
    return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

} // namespace

KelvFileDialog::KelvFileDialog(QWidget *parent, const QString &title, const QString &directory,
                               const QString &filter)
    : QFileDialog(parent, title, directory, filter)
{
    // The filters' names alone: their lists of patterns would not fit the box.
    setOption(HideNameFilterDetails);
    // The toolkit's own question before a file is replaced is a box of its own, which does
    // not fit its title: accept() asks the program's own instead.
    setOption(DontConfirmOverwrite);
    const QSize stored = fileDialogSettings().value(sizeKey()).toSize();
    m_userSize = stored.isValid() && !stored.isEmpty();
    if (m_userSize)
        resize(stored);
    fitColumns();
    // The folder's entries arrive after the dialog shows; their texts may need more room.
    if (auto *model = findChild<QFileSystemModel *>())
        connect(model, &QFileSystemModel::directoryLoaded, this, &KelvFileDialog::widenForColumns);
}

QHeaderView *KelvFileDialog::header() const
{
    // Only the toolkit's own dialog has the view; a platform's dialog keeps its own columns.
    auto *view = findChild<QTreeView *>(QStringLiteral("treeView"));
    return view ? view->header() : nullptr;
}

void KelvFileDialog::fitColumns()
{
    QHeaderView *columns = header();
    if (!columns || columns->count() <= DateColumn)
        return;
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    for (int column = SizeColumn; column <= DateColumn; ++column)
        columns->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

int KelvFileDialog::sampleWidth(int column) const
{
    const QLocale locale = QLocale::system();
    QStringList samples;
    if (column == SizeColumn) {
        samples << locale.formattedDataSize(qint64(888.88 * 1024 * 1024));
    } else if (column == DateColumn) {
        for (int month = 1; month <= 12; ++month)
            samples << locale.toString(QDateTime(QDate(2000, month, 28), QTime(20, 58, 58)), QLocale::ShortFormat);
    }
    int width = 0;
    for (const QString &sample : std::as_const(samples))
        width = qMax(width, fontMetrics().horizontalAdvance(sample));
    // The view's cell margins at both sides.
    return width ? width + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8 : 0;
}

int KelvFileDialog::missingForColumns() const
{
    QHeaderView *columns = header();
    if (!columns || columns->count() <= DateColumn)
        return 0;
    const auto *view = qobject_cast<QTreeView *>(columns->parentWidget());
    const auto *items = static_cast<const QAbstractItemView *>(view);
    int needed = std::max(fontMetrics().horizontalAdvance(kFileNameSample), items->sizeHintForColumn(NameColumn));
    for (int column = SizeColumn; column <= DateColumn; ++column)
        needed += std::max({columns->sectionSizeHint(column), items->sizeHintForColumn(column), sampleWidth(column)});
    if (!view->verticalScrollBar()->isVisible())
        needed += view->verticalScrollBar()->sizeHint().width(); // a longer folder shows one
    return needed - view->viewport()->width();
}

int KelvFileDialog::missingForPlaces() const
{
    const auto *places = findChild<QListView *>(QStringLiteral("sidebar"));
    if (!places)
        return 0;
    const int cap = screen() ? screen()->availableGeometry().width() / 4 : 300;
    const int needed = static_cast<const QAbstractItemView *>(places)->sizeHintForColumn(0)
                       + places->verticalScrollBar()->sizeHint().width();
    return std::min(needed, cap) - places->viewport()->width();
}

void KelvFileDialog::widenForColumns()
{
    if (m_userSize || !header() || !isVisible())
        return;
    const int forColumns = std::max(0, missingForColumns());
    const int forPlaces = std::max(0, missingForPlaces());
    if (forColumns + forPlaces == 0)
        return;
    auto *splitter = findChild<QSplitter *>(QStringLiteral("splitter"));
    QList<int> sizes = splitter ? splitter->sizes() : QList<int>();
    int width = this->width() + forColumns + forPlaces;
    if (QScreen *screen = this->screen())
        width = std::min(width, screen->availableGeometry().width());
    resizeOwn(QSize(width, height()));
    if (sizes.size() == 2) {
        sizes[0] += forPlaces;
        sizes[1] += forColumns;
        splitter->setSizes(sizes);
    }
}

void KelvFileDialog::resizeOwn(const QSize &size)
{
    m_sizingOwn = true;
    resize(size);
    m_sizingOwn = false;
    m_openedSize = this->size();
}

void KelvFileDialog::showEvent(QShowEvent *event)
{
    // Before the dialog centres itself on its parent at its size.
    if (!event->spontaneous()) {
        m_sizingOwn = true;
        if (layout())
            layout()->activate();
        m_sizingOwn = false;
        m_openedSize = size();
        widenForColumns();
    }
    QFileDialog::showEvent(event);
}

void KelvFileDialog::resizeEvent(QResizeEvent *event)
{
    // Once the user has sized the open dialog, a folder loaded later leaves it as it is.
    if (isVisible() && m_openedSize.isValid() && !m_sizingOwn && event->size() != m_openedSize)
        m_userSize = true;
    QFileDialog::resizeEvent(event);
}

void KelvFileDialog::done(int result)
{
    // Only a size the user gave is kept: the one worked out here follows the texts.
    if (header() && size() != m_openedSize)
        fileDialogSettings().setValue(sizeKey(), size());
    QFileDialog::done(result);
}

void KelvFileDialog::accept()
{
    // A name of a file that exists, typed or picked, is asked about once before the chooser
    // gives it; No leaves the chooser open on the name, with the keyboard in its name field.
    // A name the caller completes is another file, asked about as completed once the
    // chooser has closed.
    const QString chosen = selectedFiles().value(0);
    const bool written = !m_complete || m_complete(chosen, selectedNameFilter()) == chosen;
    if (acceptMode() == AcceptSave && written && !mayReplaceFile(this, windowTitle(), chosen)) {
        if (auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setFocus();
        KelvKeyboardOwner::give(this);
        return;
    }
    QFileDialog::accept();
    // Still open: a folder was opened. With no window manager a question asked on the way
    // took the keyboard with it as it went, and the chooser's keys would stay dead until it
    // was clicked.
    if (isVisible())
        KelvKeyboardOwner::give(this);
}

bool KelvFileDialog::mayReplaceFile(QWidget *parent, const QString &title, const QString &fileName)
{
    const QFileInfo file(fileName);
    if (fileName.isEmpty() || !file.exists() || file.isDir())
        return true;
    // The chooser's own words, which the toolkit's translation file translates (they are
    // not ours to translate again), about the file that would be replaced.
    KelvMessageSink::Message question;
    question.kind = KelvMessageSink::Warning;
    question.title = title;
    question.text = QCoreApplication::translate(kToolkitContext, kReplaceQuestion).arg(file.fileName());
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    question.defaultButton = QMessageBox::No;
    question.textFormat = Qt::PlainText;
    question.parent = parent;
    return KelvMessageSink::getInstance()->show(question) == QMessageBox::Yes;
}

QString KelvFileDialog::chooseSaveName(QWidget *parent, const QString &title, const QString &start,
                                       const QString &filter, const Completion &complete, QString *selectedFilter)
{
    KelvMessageSink::Query query;
    query.kind = KelvMessageSink::SaveFile;
    query.parent = parent;
    query.title = title;
    query.directory = start;
    query.filter = filter;
    query.complete = complete;
    for (;;) {
        if (selectedFilter)
            query.selectedFilter = *selectedFilter;
        const KelvMessageSink::Answer answer = KelvMessageSink::getInstance()->ask(query);
        if (selectedFilter)
            *selectedFilter = answer.selectedFilter;
        const QString chosen = answer.accepted ? answer.files.value(0) : QString();
        const QString name = chosen.isEmpty() ? QString() : complete(chosen, answer.selectedFilter);
        // The chooser asked about a name it gave whole itself.
        if (name.isEmpty() || name == chosen || mayReplaceFile(parent, title, name))
            return name;
        query.directory = chosen;
    }
}
