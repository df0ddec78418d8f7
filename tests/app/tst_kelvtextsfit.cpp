#include "IKelvTool.h"
#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvBatchDialog.h"
#include "KelvBatchDock.h"
#include "KelvBatchInfoWidget.h"
#include "KelvBatchInputWidget.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvCrashReport.h"
#include "KelvContextManager.h"
#include "KelvLayerManager.h"
#include "KelvFileDialog.h"
#include "KelvFilterContainer.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalSettings.h"
#include "KelvMessageSink.h"
#include "KelvPictureItem.h"
#include "KelvPictureWall.h"
#include "KelvPictureWallScene.h"
#include "KelvRawUI.h"
#include "KelvStartedProgram.h"
#include "KelvTestDngWriter.h"
#include "KelvTestSigning.h"
#include "KelvTipsWidget.h"
#include "KelvToolCategoryListModel.h"
#include "KelvToolCategoryListWidget.h"
#include "KelvToolManager.h"
#include "KelvToolWidget.h"
#include "KelvUI.h"
#include "KelvUpdateChecker.h"
#include "KelvWizard.h"
#include "KelvWizardPracticePage.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QFile>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>
#include <utility>

namespace {

// Every language the program offers.
const QStringList kLanguages = {QStringLiteral("en"),    QStringLiteral("de_DE"), QStringLiteral("es_ES"),
                                QStringLiteral("fr_FR"), QStringLiteral("ja_JP"), QStringLiteral("ko_KR"),
                                QStringLiteral("zh_CN"), QStringLiteral("zh_TW")};

QString describe(const QWidget *widget, const QString &text)
{
    return QStringLiteral("%1 %2 \"%3\" %4 px of %5 px")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text)
        .arg(widget->width())
        .arg(widget->sizeHint().width());
}

bool isShown(const QWidget *widget)
{
    return widget->isVisible() && !widget->visibleRegion().isEmpty();
}

// The combo box's items, each within the room from the text field's start to the arrow
// (the skin draws the box), with the label's inset of a pixel or two at each side.
QStringList cutComboItems(const QComboBox *combo)
{
    QStringList cut;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const QStyle *style = combo->style();
    const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    const int room = arrow.left() > field.left() ? arrow.left() - field.left() : field.width();
    constexpr int labelInset = 4;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + labelInset > room)
            cut << describe(combo, combo->itemText(i)) + QStringLiteral(", field %1 px").arg(room);
    }
    return cut;
}

// The texts of an item view's shown items, each whole in its cell, and its header's
// titles whole in their sections. The side bar's tool lists are checked as tiles.
QStringList cutItems(const QAbstractItemView *view)
{
    QStringList cut;
    const QAbstractItemModel *model = view->model();
    if (!model || qobject_cast<const KelvToolCategoryListWidget *>(view))
        return cut;
    const QRect viewport = view->viewport()->rect();
    const bool scrolls = view->horizontalScrollBar() && view->horizontalScrollBar()->isVisible();
    std::function<void(const QModelIndex &, int)> walk = [&](const QModelIndex &parent, int depth) {
        for (int row = 0; row < model->rowCount(parent) && row < 300; ++row) {
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                const QString text = index.data(Qt::DisplayRole).toString();
                const QRect cell = view->visualRect(index);
                if (text.isEmpty() || cell.isEmpty() || !cell.intersects(viewport)
                    || index.data(Qt::SizeHintRole).isValid())
                    continue;
                QStyleOptionViewItem option;
                option.initFrom(view->viewport());
                option.font = view->font();
                option.fontMetrics = view->fontMetrics();
                option.rect = cell;
                option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
                option.showDecorationSelected = true;
                const int needed = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
                const int room = scrolls ? cell.width() : qMin(cell.right(), viewport.right()) - cell.left() + 1;
                if (needed > room + 1)
                    cut << QStringLiteral("%1 %2 item \"%3\" %4 px of %5 px")
                               .arg(QString::fromLatin1(view->metaObject()->className()), view->objectName(), text)
                               .arg(room)
                               .arg(needed);
            }
            const auto *tree = qobject_cast<const QTreeView *>(view);
            const QModelIndex first = model->index(row, 0, parent);
            if (tree && tree->isExpanded(first) && depth < 3)
                walk(first, depth + 1);
        }
    };
    walk(view->rootIndex(), 0);
    if (const auto *tree = qobject_cast<const QTreeView *>(view)) {
        const QHeaderView *header = tree->header();
        for (int section = 0; header->isVisible() && section < header->count(); ++section) {
            if (!header->isSectionHidden(section) && header->sectionSize(section) < header->sectionSizeHint(section))
                cut << describe(header, model->headerData(section, Qt::Horizontal).toString())
                           + QStringLiteral(", section %1 px of %2 px")
                                 .arg(header->sectionSize(section))
                                 .arg(header->sectionSizeHint(section));
        }
    }
    return cut;
}

// The tiles of a side-bar tool list: a named row shows its icon and name whole; a tile
// of pictures keeps its caption to two lines of its width, and its tool tip says the
// name whole.
QStringList cutTiles(const KelvToolCategoryListWidget *list)
{
    QStringList cut;
    const QList<ToolItem> &items = list->toolModel()->items();
    const QRect viewport = list->viewport()->rect();
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int row = 0; row < items.size(); ++row) {
        const ToolItem &item = items.at(row);
        const QModelIndex index = list->model()->index(row, 0);
        const QRect tile = list->visualRect(index);
        if (tile.right() > viewport.right() + 1)
            cut << describe(list, item.name) + QStringLiteral(", tile past the list's right edge");
        if (list->viewMode() == QListView::IconMode) {
            const QImage picture(item.iconWidth, item.iconHeight, QImage::Format_ARGB32_Premultiplied);
            const QStringList lines = KelvToolCategoryListWidget::captionLines(item.name, QFont(), picture);
            if (lines.size() > 2)
                cut << describe(list, item.name) + QStringLiteral(", %1 caption lines").arg(lines.size());
            for (const QString &line : lines) {
                if (QFontMetrics(QFont(), &picture).horizontalAdvance(line) > item.iconWidth)
                    cut << describe(list, line) + QStringLiteral(", caption line wider than the tile");
            }
            if (index.data(Qt::ToolTipRole).toString() != item.name)
                cut << describe(list, item.name) + QStringLiteral(", tool tip ") + index.data(Qt::ToolTipRole).toString();
        } else {
            const QString text = index.data(Qt::DisplayRole).toString();
            const int needed = item.iconWidth + 4 * margin + list->fontMetrics().horizontalAdvance(text);
            const int room = qMin(tile.right(), viewport.right()) - tile.left() + 1;
            if (needed > room)
                cut << describe(list, text) + QStringLiteral(", row %1 px of %2 px").arg(room).arg(needed);
        }
    }
    return cut;
}

// Whether a button's text is wider than its room: a push button's text needs its own
// width and a few pixels to each side for the frame (the skin's paddings are decoration,
// which a short text may take); other buttons need their size hints.
bool tooNarrow(const QAbstractButton *button)
{
    const auto *push = qobject_cast<const QPushButton *>(button);
    if (!push)
        return button->width() < button->sizeHint().width();
    constexpr int frameAndMargins = 8;
    const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
    const QString text = QString(push->text()).remove(QLatin1Char('&'));
    return push->fontMetrics().horizontalAdvance(text) + icon + frameAndMargins > push->width();
}

// The controls under `root` whose text is cut: buttons, labels, group boxes, spin
// boxes, combo boxes, menu bars, tab bars and item views whose texts do not fit them.
QStringList cutControls(const QWidget *root)
{
    QStringList cut;
    QList<const QWidget *> widgets{root};
    for (const QWidget *child : root->findChildren<QWidget *>())
        widgets << child;
    for (const QWidget *widget : widgets) {
        if (!isShown(widget))
            continue;
        const int hint = widget->sizeHint().width();
        // The height of a text's ink: taller than its box, it is cut at the top or the foot.
        // An accent on a capital (French "É") may reach a pixel above the font's ascent,
        // which every box of the font's height clips; that pixel is let go.
        const auto inkHeight = [widget](const QString &text) {
            const QString plain = QTextDocumentFragment::fromHtml(text).toPlainText();
            return widget->fontMetrics().tightBoundingRect(plain).height() - 1;
        };
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            const auto *tool = qobject_cast<const QToolButton *>(widget);
            const bool textShown = !tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
            if (textShown && !button->text().isEmpty()
                && (tooNarrow(button) || button->height() < inkHeight(button->text())))
                cut << describe(widget, button->text());
        } else if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (label->text().isEmpty())
                continue;
            const QRect room = label->contentsRect();
            const bool wrapped = label->wordWrap() && label->heightForWidth(label->width()) > label->height() + 1;
            const bool plain = !label->wordWrap() && !label->text().contains(QLatin1Char('\n'));
            if (wrapped || (!label->wordWrap() && label->width() < hint) || (plain && room.height() < inkHeight(label->text())))
                cut << describe(widget, label->text()) + QStringLiteral(" height %1 px").arg(label->height());
        } else if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
            if (!box->title().isEmpty() && box->width() < box->minimumSizeHint().width())
                cut << describe(widget, box->title());
        } else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget)) {
            const QLineEdit *edit = spin->findChild<QLineEdit *>();
            if (edit && edit->fontMetrics().horizontalAdvance(edit->text()) + 4 > edit->contentsRect().width())
                cut << describe(widget, edit->text());
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            // A box that shows only its items' pictures lists their names in its pop-up.
            const bool picturesOnly = combo->sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon
                                      && combo->minimumContentsLength() == 0;
            if (combo->width() < hint)
                cut << describe(widget, combo->currentText());
            if (!picturesOnly)
                cut << cutComboItems(combo);
        } else if (const auto *menuBar = qobject_cast<const QMenuBar *>(widget)) {
            if (menuBar->width() < hint)
                cut << describe(widget, QStringLiteral("menu bar"));
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            QStringList names;
            for (int i = 0; i < tabs->count(); ++i)
                names << tabs->tabText(i);
            if (tabs->width() < hint)
                cut << describe(widget, names.join(QStringLiteral(", ")));
        } else if (const auto *list = qobject_cast<const KelvToolCategoryListWidget *>(widget)) {
            cut << cutTiles(list);
        } else if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
            cut << cutItems(view);
        }
    }
    cut.removeDuplicates();
    return cut;
}

QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> windows;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !qobject_cast<QMenu *>(top) && !top->inherits("QTipLabel"))
            windows.insert(top);
    }
    return windows;
}

// Closes a window the way its user would: its cancel button, else its close.
void dismiss(QWidget *window)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const QString name = button->objectName().toLower();
        if (button->isVisible() && button->isEnabled() && name.contains(QLatin1String("cancel"))) {
            button->click();
            break;
        }
    }
    if (window->isVisible())
        window->close();
}

// A newer version than the running one, backed by the publisher's signed list of files,
// which the update check announces in its window.
QByteArray newerVersionAnswer()
{
    const QByteArray manifest = kelvTestManifest({{QStringLiteral("Kelvari-2.0.0.exe"), QStringLiteral("9999"),
                                                   QByteArray("installer")}});
    return "<revisions><revision name=\"2.0.0\" id=\"9999\" date=\"2024-05-01\" "
           "download=\"/files/Kelvari-2.0.0.exe\">Faster filters</revision>"
           + kelvTestManifestElement(manifest) + "</revisions>";
}

// The commands with a window of their own, swept after every tool (whose option bar or
// panel shows); the last ones replace the document. Left out: commands that show no
// window, end the program or the document, leave the program (the desktop's browser,
// web logins) or run long (the benchmark).
const QStringList kCommandsWithWindows = {
    QStringLiteral("Open"),          QStringLiteral("Open as a Layer"), QStringLiteral("Save As"),
    QStringLiteral("Save As PDF"),   QStringLiteral("Print"),           QStringLiteral("Image Size"),
    QStringLiteral("Feather"),       QStringLiteral("Settings"),        QStringLiteral("About"),
    QStringLiteral("Feedback"),      QStringLiteral("Wizard"),          QStringLiteral("New"),
    QStringLiteral("Merge to HDR"),  QStringLiteral("Batch"),
};

// A window shown since `before`, or null.
QWidget *newWindow(const QSet<QWidget *> &before)
{
    const QSet<QWidget *> shown = shownWindows() - before;
    return shown.isEmpty() ? nullptr : *shown.begin();
}

KelvWizard *shownWizard()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *wizard = qobject_cast<KelvWizard *>(top); wizard && wizard->isVisible())
            return wizard;
    }
    return nullptr;
}

} // namespace

// The program at its default sizes, in the language of KELV_TEST_LANGUAGE (English when
// unset), one start for the whole sweep: the main window with the tips panel, every page
// of the right dock with its tool tiles, every window of a command (the batch's step-2 tree
// with all its groups open), every tool's option
// bar and panel, the develop dialog, the update window, the file choosers and the picture
// wall's captions show every text whole.
class TestKelvTextsFit : public QObject
{
    Q_OBJECT

private:
    KelvUI *window() const { return KelvUI::getInstance(); }

    QString shotName(const QString &what) const
    {
        QString name = what;
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        return QStringLiteral("fit-%1-%2.png").arg(m_language, name);
    }

    // What the screen shows of the widget (QWidget::grab would lay out hidden pages).
    void shoot(QWidget *widget, const QString &what) const
    {
        if (qEnvironmentVariableIsEmpty("KELV_SHOT_DIR") || !widget->screen())
            return;
        // Without a window manager a window stays where it was stacked.
        widget->window()->raise();
        QTest::qWait(20);
        const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
        const QPixmap shot = widget->screen()->grabWindow(0, corner.x(), corner.y(), widget->width(), widget->height());
        saveShot(shot.toImage(), shotName(what));
    }

    // Lets a window that just showed lay itself out and paint.
    static void settle(QWidget *window)
    {
        if (QTest::qWaitForWindowExposed(window))
            QTest::qWait(10);
    }

    // Checks a shown window and every page its tab bars and page lists switch to.
    void inspect(QWidget *window, const QString &what)
    {
        settle(window);
        shoot(window, what);
        QStringList cut = cutControls(window);
        int shots = 0;
        for (QTabBar *bar : window->findChildren<QTabBar *>()) {
            for (int tab = 0; isShown(bar) && tab < bar->count(); ++tab) {
                if (tab == bar->currentIndex() || !bar->isTabEnabled(tab))
                    continue;
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
                settle(window);
                shoot(window, what + QStringLiteral("-page%1").arg(++shots));
                cut << cutControls(window);
            }
        }
        // The preferences' page list.
        if (auto *pages = window->findChild<QListWidget *>(QStringLiteral("KelvSetting"))) {
            for (int row = 1; row < pages->count(); ++row) {
                QTest::mouseClick(pages->viewport(), Qt::LeftButton, {}, pages->visualItemRect(pages->item(row)).center());
                settle(window);
                shoot(window, what + QStringLiteral("-page%1").arg(++shots));
                cut << cutControls(window);
            }
        }
        for (const QString &text : std::as_const(cut))
            m_cut << what + QStringLiteral(": ") + text;
    }

    // Clicks `button` and looks at the window it opens, with a fresh list of cut texts;
    // null when no window opened.
    QWidget *inspectWindowOpenedBy(QWidget *button, const QString &what)
    {
        m_cut.clear();
        const QSet<QWidget *> before = shownWindows();
        QTest::mouseClick(button, Qt::LeftButton);
        QWidget *dialog = nullptr;
        if (!QTest::qWaitFor([&] { return (dialog = newWindow(before)) != nullptr; }))
            return nullptr;
        inspect(dialog, what);
        return dialog;
    }

    // The first-run wizard runs its own event loop: each of its pages is looked at from
    // within it, the practice pages completed as their gestures would, then it is cancelled.
    void inspectWizardWhenShown()
    {
        QTimer::singleShot(0, this, [this] {
            KelvWizard *wizard = nullptr;
            if (!QTest::qWaitFor([&wizard] { return (wizard = shownWizard()) != nullptr; })) {
                m_cut << QStringLiteral("no wizard");
                return;
            }
            for (int page = 0; page < 10 && wizard->currentPage(); ++page) {
                inspect(wizard, QStringLiteral("wizard-%1").arg(wizard->currentId()));
                if (auto *practice = qobject_cast<KelvWizardPracticePage *>(wizard->currentPage()))
                    practice->setComplete();
                QAbstractButton *next = wizard->button(QWizard::NextButton);
                if (!next->isVisible() || !next->isEnabled())
                    break;
                QTest::mouseClick(next, Qt::LeftButton);
            }
            wizard->reject();
        });
    }

    // The document the sweep works on, opened again when a command replaced it.
    void keepPicture()
    {
        KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
        if (!document || document->getLayerManager()->getLayerCount() == 0)
            window()->loadFile(m_pictures.filePath(QStringLiteral("small.jpg")));
    }

    // The batch's step-2 tree with every group open: each entry shows its name whole, or,
    // where the tree is narrower, ends it in "…" and names it whole in its tool tip; none is
    // cut off at the tree's edge.
    void inspectBatchActionTree(QTreeWidget *tree)
    {
        tree->expandAll();
        settle(tree->window());
        shoot(tree->parentWidget(), QStringLiteral("Batch-actions"));
        const QRect viewport = tree->viewport()->rect();
        const QAbstractItemModel *model = tree->model();
        std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
            for (int row = 0; row < model->rowCount(parent); ++row) {
                const QModelIndex index = model->index(row, 0, parent);
                const QString text = index.data().toString();
                QStyleOptionViewItem option;
                option.initFrom(tree->viewport());
                option.font = tree->font();
                option.fontMetrics = tree->fontMetrics();
                const int needed = tree->itemDelegateForIndex(index)->sizeHint(option, index).width();
                const QRect cell = tree->visualRect(index);
                const int room = qMin(cell.right(), viewport.right()) - cell.left() + 1;
                const bool elided = cell.right() <= viewport.right() && tree->textElideMode() != Qt::ElideNone;
                if (needed > room + 1 && (!elided || index.data(Qt::ToolTipRole).toString() != text))
                    m_cut << QStringLiteral("Batch actionTree: \"%1\" %2 px of %3 px%4")
                                 .arg(text)
                                 .arg(room)
                                 .arg(needed)
                                 .arg(elided ? QStringLiteral(", tool tip \"") + index.data(Qt::ToolTipRole).toString()
                                                   + QLatin1Char('"')
                                             : QStringLiteral(", cut at the edge"));
                walk(index);
            }
        };
        walk(QModelIndex());
        tree->collapseAll();
        tree->scrollToTop();
    }

    // The batch's resize, logo and text actions, double-clicked in its action tree, ask
    // for their settings in dialogs of their own.
    void inspectBatchActionDialogs()
    {
        auto *tree = window()->batchDock()->findChild<QTreeWidget *>(QStringLiteral("actionTree"));
        QTabWidget *tabs = nullptr;
        for (QWidget *above = tree; above && !tabs; above = above->parentWidget())
            tabs = qobject_cast<QTabWidget *>(above);
        if (!tree || !tabs) {
            m_cut << QStringLiteral("no batch action tree");
            return;
        }
        const auto showPageOf = [tabs](QWidget *control) {
            for (int page = 0; page < tabs->count(); ++page) {
                if (tabs->widget(page)->isAncestorOf(control))
                    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
            }
        };
        // Actions are added once there is a picture.
        auto *add = tabs->findChild<QPushButton *>(QStringLiteral("addFileBtn"));
        if (!add) {
            m_cut << QStringLiteral("no button to add pictures to the batch");
            return;
        }
        showPageOf(add);
        m_chosenFile = m_pictures.filePath(QStringLiteral("small.jpg"));
        QTest::mouseClick(add, Qt::LeftButton);
        showPageOf(tree);
        inspectBatchActionTree(tree);
        for (int row = tree->topLevelItemCount() - 3; row < tree->topLevelItemCount(); ++row) {
            // The group's first action.
            QTreeWidgetItem *group = tree->topLevelItem(row);
            tree->expandItem(group);
            QTreeWidgetItem *item = group->child(0);
            if (!item) {
                m_cut << QStringLiteral("no action under ") + group->text(0);
                continue;
            }
            const QSet<QWidget *> before = shownWindows();
            const QRect rect = tree->visualItemRect(item);
            const QPoint at(rect.left() + 20, rect.center().y());
            // A double click: the press of the first click, then the toolkit's double click.
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
            QTest::qWait(20);
            for (QWidget *shown : shownWindows() - before) {
                inspect(shown, QStringLiteral("Batch-") + item->text(0));
                shown->hide();
            }
        }
    }

    // Runs `action` and checks what it shows: the dialogs it runs (through the sink's
    // handler), the windows it leaves open and the option bar; then ends the tool and
    // closes what is left.
    void sweep(QAction *action, const QString &name)
    {
        m_cut.clear();
        keepPicture();
        const QSet<QWidget *> before = shownWindows();
        if (name == QLatin1String("Wizard"))
            inspectWizardWhenShown();
        if (name == QLatin1String("Save As"))
            m_chosenFile = m_pictures.filePath(QStringLiteral("saved.jpg"));
        m_sweeping = name;
        action->trigger();
        QTest::qWait(20);
        const QSet<QWidget *> after = shownWindows();
        int count = 0;
        for (QWidget *shown : after) {
            if (!before.contains(shown))
                inspect(shown, name + (count++ ? QString::number(count) : QString()));
        }
        // Batch mode shows its dock beside an empty document, and ends with it.
        if (isShown(window()->batchDock())) {
            inspect(window()->batchDock(), name + QStringLiteral("-dock"));
            inspectBatchActionDialogs();
            window()->batchFinished();
        }
        QToolBar *bar = window()->optionToolBar();
        if (isShown(bar)) {
            shoot(bar, name + QStringLiteral("-options"));
            for (const QString &text : cutControls(bar))
                m_cut << name + QStringLiteral(" options: ") + text;
        }
        m_sweeping.clear();
        const QString guid = KelvActionManager::getInstance()->getGuidByName(name);
        IKelvTool *tool = KelvToolManager::getInstance()->getTool(guid);
        if (tool && tool->isActive())
            tool->disActive();
        for (QWidget *shown : shownWindows()) {
            if (!before.contains(shown))
                dismiss(shown);
        }
    }

    // Messages are logged; a changed document is given up.
    void installMessageHandler()
    {
        KelvMessageSink::getInstance()->setMessageHandler([](const KelvMessageSink::Message &message) {
            qWarning("message: %s", qPrintable(message.text));
            return QMessageBox::Discard; // a changed document is given up
        });
    }

    void installDialogHandler()
    {
        // Every dialog the program runs is looked at, shown at its own size, and cancelled;
        // a file chooser is given the file the sweep chose for it, if any (a JPEG name to
        // save under, so that the JPEG options follow; a picture for the batch).
        KelvMessageSink::getInstance()->setDialogHandler([this](QDialog *dialog) {
            if (auto *develop = qobject_cast<KelvRawUI *>(dialog))
                develop->prepareToShow();
            dialog->show();
            if (QTest::qWaitForWindowExposed(dialog)) {
                const QString what = (m_sweeping.isEmpty() ? QStringLiteral("start") : m_sweeping)
                                     + QStringLiteral("-") + QString::fromLatin1(dialog->metaObject()->className());
                // Quick select's window reports the end of its first step in its status bar.
                const QString done = QCoreApplication::translate("KelvQuickSelectRegions", "Initialize done.");
                const auto reported = [dialog, &done] {
                    for (QLabel *label : dialog->findChildren<QStatusBar *>().value(0)->findChildren<QLabel *>())
                        if (label->text() == done)
                            return true;
                    return false;
                };
                if (dialog->findChild<QWidget *>(QStringLiteral("QuickSelectWidget"))
                    && !QTest::qWaitFor(reported, 20000))
                    m_cut << what + QStringLiteral(": no end of its first step");
                inspect(dialog, what);
            }
            auto *chooser = qobject_cast<KelvFileDialog *>(dialog);
            dialog->hide();
            if (chooser && !m_chosenFile.isEmpty()) {
                chooser->selectFile(std::exchange(m_chosenFile, QString()));
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
    }

    QString m_language;
    QString m_sweeping;
    QStringList m_cut;
    KelvStartedProgram m_program;
    KelvLoopbackServer m_updateServer;
    QTemporaryDir m_pictures;
    // The file the next file chooser is given, when any.
    QString m_chosenFile;

private slots:
    void initTestCase()
    {
        m_language = qEnvironmentVariable("KELV_TEST_LANGUAGE", QStringLiteral("en"));
        QVERIFY(kLanguages.contains(m_language));
        installMessageHandler();
        installDialogHandler();
        // The announcement shows once per version and user: an earlier run's user settings go.
        QSettings(QStringLiteral("Norvast"), QStringLiteral("Kelvari")).clear();
        m_updateServer.replyBody = newerVersionAnswer();
        const QString picture = m_pictures.filePath(QStringLiteral("four.jpg"));
        QVERIFY(writeQuadrantJpeg(picture, QSize(4000, 2400)));
        QVERIFY(writeQuadrantJpeg(m_pictures.filePath(QStringLiteral("small.jpg")), QSize(480, 288)));
        // A camera-raw file that no decoder reads keeps the wall's narrow placeholder.
        QVERIFY(writeFile(m_pictures.filePath(QStringLiteral("Sommerurlaub_Nordseekueste_2024_0815.nef")), "no raw"));
        QVERIFY(m_program.start(qEnvironmentVariable("KELV_APP_DIR"), m_language, QStringLiteral("Metro"), picture,
                                {{QStringLiteral("Server/Update_Server"), m_updateServer.url()},
                                 {QStringLiteral("UI/Show_Tips_When_Start"), QStringLiteral("true")},
                                 {QStringLiteral("Startup/Show_Wizard_When_Start"), QStringLiteral("true")}}));
        QVERIFY(QTest::qWaitForWindowExposed(m_program.outerWindow()));
    }

    void cleanupTestCase()
    {
        KelvMessageSink::getInstance()->setDialogHandler({});
        KelvMessageSink::getInstance()->setMessageHandler({});
    }

    // The toolkit's own texts came with the program's.
    void toolkitTexts()
    {
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
        if (m_language == QLatin1String("de_DE"))
            QCOMPARE(cancel, QStringLiteral("Abbrechen"));
        const bool shipped = QFile::exists(QStringLiteral(":/KelvUI/Resources/qt_%1.qm").arg(m_language));
        QCOMPARE(cancel != QLatin1String("Cancel"), shipped);
    }

    // The welcome screen that the start showed.
    void welcomeScreen()
    {
        QVERIFY2(m_cut.isEmpty(), qPrintable(m_cut.join(QLatin1Char('\n'))));
    }

    // The frame with its menu bar, the tool bars, the docks, the status bar and the tips
    // panel; the scale in the status bar also at a zoom with a long figure.
    void mainWindow()
    {
        QWidget *outer = m_program.outerWindow();
        KelvTipsWidget *tips = window()->tipsWidget();
        QTRY_VERIFY(tips->isVisible());
        QTest::qWait(200);
        shoot(outer, QStringLiteral("main"));
        shoot(tips, QStringLiteral("tips"));
        QStringList cut = cutControls(outer) + cutControls(tips);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

        // Every zoom step down from 100 %, some with long figures, of a picture with
        // four-digit sides.
        KelvCanvas *canvas = window()->getCanvas();
        canvas->resetToActualPixels(true);
        QLabel *scale = window()->statusField(KelvUI::CanvasInfoField);
        QStringList texts;
        for (int step = 0; step < 8; ++step) {
            canvas->zoomOut(true);
            texts << scale->text();
            QTRY_VERIFY2(scale->width() >= scale->sizeHint().width(), qPrintable(describe(scale, scale->text())));
            QVERIFY(scale->width() >= 220);
        }
        QVERIFY2(texts.filter(QRegularExpression(QStringLiteral("\\.\\d\\d%"))).size() > 0, qPrintable(texts.join('|')));
        canvas->resetToActualPixels(true);
        // The rest of the sweep works on a smaller picture, which the filters render fast.
        window()->loadFile(m_pictures.filePath(QStringLiteral("small.jpg")));
        QTRY_VERIFY(window()->windowTitle().contains(QLatin1String("small.jpg")));
    }

    // Every tip of the language wraps in the panel, which keeps its least width of 380.
    void tipsPanel()
    {
        KelvTipsWidget *tips = window()->tipsWidget();
        QStringList all = KelvUI::generalTips(m_language);
        for (const QString &texts : window()->tipsMap())
            all << texts.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        const QString lead = QCoreApplication::translate("KelvUI", "Tips: ");
        QString longest;
        QStringList cut;
        for (const QString &tip : std::as_const(all)) {
            tips->onTipsChanged(lead + tip);
            if (QTextDocumentFragment::fromHtml(tip).toPlainText().size()
                > QTextDocumentFragment::fromHtml(longest).toPlainText().size())
                longest = tip;
            QVERIFY(tips->width() >= 380);
            cut << cutControls(tips);
        }
        tips->onTipsChanged(lead + longest);
        QTest::qWait(30);
        shoot(tips, QStringLiteral("tips-longest"));
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // Each page of the right dock, chosen with its button: its controls and tool tiles.
    void dockPages()
    {
        KelvToolWidget *dock = window()->sideBar();
        QStringList cut;
        int page = 0;
        for (QToolBar *column : dock->findChildren<QToolBar *>()) {
            for (QToolButton *button : column->findChildren<QToolButton *>()) {
                // The page buttons; the layer bar's buttons change the document.
                if (!isShown(button) || !button->isCheckable() || !button->autoExclusive())
                    continue;
                QTest::mouseClick(button, Qt::LeftButton);
                QTest::qWait(30);
                shoot(dock, QStringLiteral("dock-%1-%2").arg(++page).arg(button->toolTip()));
                cut << cutControls(dock);
            }
        }
        QVERIFY(page >= 12);
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The layers page's New Layer button, the last of its bar, asks for the new layer's
    // name and size in a dialog of its own.
    void addLayerDialog()
    {
        KelvToolWidget *dock = window()->sideBar();
        QToolBar *layerBar = nullptr;
        for (QToolBar *bar : dock->findChildren<QToolBar *>()) {
            if (bar->layoutDirection() == Qt::RightToLeft)
                layerBar = bar;
        }
        QVERIFY(layerBar);
        for (QToolButton *page : dock->findChildren<QToolButton *>()) {
            if (page->toolTip() == QCoreApplication::translate("KelvToolWidget", "Layers"))
                QTest::mouseClick(page, Qt::LeftButton);
        }
        QWidget *button = layerBar->widgetForAction(layerBar->actions().last());
        QVERIFY(button && isShown(button));
        QWidget *dialog = inspectWindowOpenedBy(button, QStringLiteral("add-layer"));
        QVERIFY(dialog);
        dismiss(dialog);
        QVERIFY2(m_cut.isEmpty(), qPrintable(m_cut.join(QLatin1Char('\n'))));
    }

    // The foreground colour's button of the tool bar opens the colour dialog.
    void colourDialog()
    {
        auto *button = window()->findChild<QAbstractButton *>(QStringLiteral("fgColorPicker"));
        QVERIFY(button && isShown(button));
        QWidget *dialog = inspectWindowOpenedBy(button, QStringLiteral("colour"));
        QVERIFY(dialog);
        dialog->close();
        QVERIFY2(m_cut.isEmpty(), qPrintable(m_cut.join(QLatin1Char('\n'))));
    }

    // The crash report that a start after a crash offers.
    void crashReport()
    {
        m_cut.clear();
        m_sweeping = QStringLiteral("crash");
        submitCrashReport(QString(), QString(), QStringLiteral("Kelvari"), QStringLiteral("1.9.5"));
        m_sweeping.clear();
        QVERIFY2(m_cut.isEmpty(), qPrintable(m_cut.join(QLatin1Char('\n'))));
    }

    // The Color Effects page after a picture opened: the tools' previews with their
    // names at their feet.
    void colorEffects()
    {
        KelvToolWidget *dock = window()->sideBar();
        QWidget *page = dock->sidebarPage(QCoreApplication::translate("KelvUI", "Color Effects"));
        QVERIFY(page);
        const int index = dock->sidebarStack()->indexOf(page);
        for (QToolButton *button : dock->sidebarButtons()->findChildren<QToolButton *>()) {
            if (button->isVisible() && dock->sidebarStack()->currentIndex() != index)
                QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(dock->sidebarStack()->currentWidget(), page);
        QTest::qWait(30);
        shoot(dock, QStringLiteral("color-effects"));
        const QStringList cut = cutControls(page);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void windows_data()
    {
        QTest::addColumn<QString>("name");
        QStringList names;
        QFile list(QStringLiteral(":/KelvUI/Resources/action_design.xml"));
        QDomDocument actions;
        QVERIFY(list.open(QIODevice::ReadOnly) && actions.setContent(&list));
        for (QDomElement action = actions.documentElement().firstChildElement(QStringLiteral("Action"));
             !action.isNull(); action = action.nextSiblingElement(QStringLiteral("Action"))) {
            if (action.attribute(QStringLiteral("type")) == QLatin1String("tool"))
                names << action.attribute(QStringLiteral("name"));
        }
        names << kCommandsWithWindows;
        for (const QString &name : std::as_const(names))
            QTest::newRow(qPrintable(name)) << name;
    }

    // What each command and tool shows.
    void windows()
    {
        QFETCH(QString, name);
        QAction *action = KelvActionManager::getInstance()->getActionByName(name);
        QVERIFY(action);
        // The selection commands and tools ask for a selection.
        if (!action->isEnabled())
            KelvActionManager::getInstance()->getActionByName(QStringLiteral("Select All"))->trigger();
        QVERIFY2(action->isEnabled(), "disabled");
        sweep(action, name);
        QVERIFY2(m_cut.isEmpty(), qPrintable(m_cut.join(QLatin1Char('\n'))));
    }

    // The develop dialog of a camera-raw picture: its six tabs fit its side panel.
    void developDialog()
    {
        KelvTestDngWriter writer;
        writer.width = 96;
        writer.height = 64;
        const QString raw = m_pictures.filePath(QStringLiteral("shot.dng"));
        QVERIFY(writer.write(raw));
        m_cut.clear();
        m_sweeping = QStringLiteral("develop");
        window()->loadFile(raw);
        m_sweeping.clear();
        QVERIFY2(m_cut.isEmpty(), qPrintable(m_cut.join(QLatin1Char('\n'))));
    }

    // The start-up check found a newer version and announced it.
    void updateWindow()
    {
        KelvUpdateChecker *checker = KelvUpdateChecker::getInstance();
        QTRY_VERIFY(checker->container() && checker->container()->isVisible());
        KelvFilterContainer *frame = checker->container();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        shoot(frame, QStringLiteral("update"));
        const QStringList cut = cutControls(frame);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        frame->hide();
    }

    // A camera-raw file's long name without spaces, on the narrow placeholder, wraps
    // within the caption band of the picture wall.
    void pictureWallCaption()
    {
        KelvPictureWall *wall = window()->pictureWall();
        KelvPictureItem *cell = nullptr;
        const auto findCell = [&] {
            for (QGraphicsItem *item : wall->scene()->items())
                if (auto *picture = dynamic_cast<KelvPictureItem *>(item); picture && picture->isRaw())
                    cell = picture;
            return cell != nullptr;
        };
        QTRY_VERIFY(findCell());
        QCOMPARE(cell->thumbnail().width(), KelvPictureItem::placeholder().width());
        cell->setSelected(true);
        wall->centerOn(cell);
        QTest::qWait(30);
        shoot(wall, QStringLiteral("picture-wall"));
        const QStringList lines = cell->captionLines();
        QVERIFY2(lines.size() >= 2, qPrintable(lines.join('|')));
        QCOMPARE(lines.join(QString()), cell->fileName());
        QFont font;
        font.setBold(true);
        font.setPixelSize(11);
        for (const QString &line : lines)
            QVERIFY2(QFontMetrics(font).horizontalAdvance(line) <= KelvPictureItem::placeholder().width() - 10,
                     qPrintable(line));
        cell->setSelected(false);
    }
    // The warnings of a picture cut short where pictures enter besides Open (as a layer
    // from the File menu and from the picture wall, into the HDR merge), the batch's list
    // of such inputs, and the warning of a raw picture cut to the size limit: in the
    // user's language, each box as it shows.
    void damagedPictureWarnings()
    {
        // A picture to add layers to: the sweep may have left an empty document.
        window()->loadFile(m_pictures.filePath(QStringLiteral("small.jpg")));
        const QString cut = m_pictures.filePath(QStringLiteral("damaged/cut.jpg"));
        const QString whole = m_pictures.filePath(QStringLiteral("damaged/whole.jpg"));
        QVERIFY(writeQuadrantJpeg(whole));
        QFile file(whole);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(writeFile(cut, bytes.left(bytes.size() / 2)));
        QStringList titles;
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        sink->setMessageHandler([&](const KelvMessageSink::Message &message) {
            titles << message.title;
            static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                                      QMessageBox::Critical, QMessageBox::Question};
            QMessageBox box(icons[message.kind], message.title, message.text, message.buttons,
                            message.parent ? message.parent : window());
            box.show();
            if (QTest::qWaitForWindowExposed(&box))
                saveShot(box.grab().toImage(), shotName(QStringLiteral("message-%1").arg(titles.size())));
            // A changed document is given up; a run without actions goes on.
            return message.buttons.testFlag(QMessageBox::Discard) ? QMessageBox::Discard : QMessageBox::Ok;
        });
        sink->setQueryHandler([&](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            answer.accepted = query.kind == KelvMessageSink::OpenFile || query.kind == KelvMessageSink::OpenFiles;
            answer.files = query.kind == KelvMessageSink::OpenFiles ? QStringList{cut, whole} : QStringList{cut};
            return answer;
        });
        const QString damaged = QCoreApplication::translate("KelvPictureReader", "Damaged Picture");
        const QString tooLarge = QCoreApplication::translate("KelvRaw", "Picture Too Large");
        const QString listedDamaged = QCoreApplication::translate(
            "KelvBatchDialog", "Damaged and incomplete, processed as far as they could be read: ");
        if (m_language != QLatin1String("en")) {
            QVERIFY(damaged != QStringLiteral("Damaged Picture"));
            QVERIFY(tooLarge != QStringLiteral("Picture Too Large"));
            QVERIFY(!listedDamaged.startsWith(QStringLiteral("Damaged")));
        }

        KelvActionManager *actions = KelvActionManager::getInstance();
        QAction *openAsLayer = actions->getActionByName(QStringLiteral("Open as a Layer"));
        QVERIFY(openAsLayer->isEnabled());
        openAsLayer->trigger();
        QCOMPARE(titles, QStringList{damaged});

        KelvPictureWall *wall = window()->pictureWall();
        wall->setPath(QFileInfo(cut).absolutePath());
        const auto cellOf = [wall, &cut]() -> KelvPictureItem * {
            for (KelvPictureItem *cell : wall->wallScene()->cells()) {
                if (cell->path() == cut)
                    return cell;
            }
            return nullptr;
        };
        QTRY_VERIFY(cellOf());
        const QPoint at = wall->mapFromScene(cellOf()->sceneBoundingRect().center());
        QTest::mouseDClick(wall->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        QCOMPARE(titles.size(), 2);
        QCOMPARE(titles.last(), damaged);

        // Into the merge from the wall's selection, the changed document given up first.
        QTest::mouseClick(wall->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        actions->getActionByName(QStringLiteral("Merge to HDR"))->trigger();
        QCOMPARE(titles.size(), 4);
        QCOMPARE(titles.last(), damaged);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *cancel = top->isVisible() ? top->findChild<QPushButton *>(QStringLiteral("cancelBtn")) : nullptr;
                cancel && top->findChild<QWidget *>(QStringLiteral("KelvToolHDRWidgetClass"))) {
                saveShot(top->grab().toImage(), shotName(QStringLiteral("hdr")));
                cancel->click();
            }
        }

        // A raw picture over the size limit, told over its develop dialog.
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        const QSize limit = settings->getImageLimitSize();
        settings->setImageLimitSize(QSize(48, 32));
        KelvTestDngWriter writer;
        writer.width = 96;
        writer.height = 64;
        const QString raw = m_pictures.filePath(QStringLiteral("damaged/wide.dng"));
        QVERIFY(writer.write(raw));
        sink->setDialogHandler([&](QDialog *dialog) {
            if (auto *develop = qobject_cast<KelvRawUI *>(dialog))
                develop->prepareToShow();
            dialog->show();
            // The warning comes once the develop dialog is up.
            if (QTest::qWaitForWindowExposed(dialog) && !QTest::qWaitFor([&] { return titles.size() == 5; }))
                qWarning("no warning over the develop dialog");
            dialog->hide();
            return int(QDialog::Rejected);
        });
        window()->loadFile(raw);
        settings->setImageLimitSize(limit);
        QCOMPARE(titles.size(), 5);
        QCOMPARE(titles.last(), tooLarge);

        // The batch over the picture cut short and a whole one, without actions.
        window()->batch();
        KelvBatchDialog *batch = window()->batchPanel()->getBatchDialog();
        QTest::mouseClick(batch->getInputWidget()->findChild<QPushButton *>(QStringLiteral("addFileBtn")),
                          Qt::LeftButton);
        QTest::mouseClick(batch->findChild<QPushButton *>(QStringLiteral("applyBtn")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(batch->isFinished(), 30000);
        KelvBatchInfoWidget *info = batch->getInfoWidget();
        saveShot(info->grab().toImage(), shotName(QStringLiteral("batch")));
        const QStringList cutTexts = cutControls(info);
        QVERIFY2(cutTexts.isEmpty(), qPrintable(cutTexts.join(QLatin1Char('\n'))));
        const QString listed = info->findChild<QTextEdit *>(QStringLiteral("infoEdit"))->toPlainText();
        QVERIFY2(listed.contains(listedDamaged + cut), qPrintable(listed));
        QTest::mouseClick(info->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
        sink->setQueryHandler({});
        installMessageHandler();
        installDialogHandler();
    }

};

KELV_SHARED_GL_TEST_MAIN(TestKelvTextsFit)
#include "tst_kelvtextsfit.moc"
