#include "KelvFileDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShowEvent>
#include <QTreeView>

#include <algorithm>

namespace {

// The columns of the toolkit's file system model.
enum FileDialogColumn { NameColumn, SizeColumn, TypeColumn, DateColumn };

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

void KelvFileDialog::widenForColumns()
{
    QHeaderView *columns = header();
    if (m_userSize || !columns || !isVisible() || columns->count() <= DateColumn)
        return;
    const auto *view = qobject_cast<QTreeView *>(columns->parentWidget());
    const auto *items = static_cast<const QAbstractItemView *>(view);
    int needed = std::max(fontMetrics().horizontalAdvance(kFileNameSample), items->sizeHintForColumn(NameColumn));
    for (int column = SizeColumn; column <= DateColumn; ++column)
        needed += std::max({columns->sectionSizeHint(column), items->sizeHintForColumn(column), sampleWidth(column)});
    if (view->verticalScrollBar() && !view->verticalScrollBar()->isVisible())
        needed += view->verticalScrollBar()->sizeHint().width(); // a longer folder shows one
    const int missing = needed - view->viewport()->width();
    if (missing <= 0)
        return;
    int width = this->width() + missing;
    if (QScreen *screen = this->screen())
        width = qMin(width, screen->availableGeometry().width());
    resize(width, height());
    m_openedSize = size();
}

void KelvFileDialog::showEvent(QShowEvent *event)
{
    // Before the dialog centres itself on its parent at its size.
    if (!event->spontaneous()) {
        if (layout())
            layout()->activate();
        m_openedSize = size();
        widenForColumns();
    }
    QFileDialog::showEvent(event);
}

void KelvFileDialog::done(int result)
{
    // Only a size the user gave is kept: the one worked out here follows the texts.
    if (header() && size() != m_openedSize)
        fileDialogSettings().setValue(sizeKey(), size());
    QFileDialog::done(result);
}
