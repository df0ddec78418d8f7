// The right dock's side bar: tool lists and their model, tool trees from XML, the dock
// itself, and the tips file reader and floating tips panel.

#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvGlobalSettings.h"
#include "KelvMessageRecorder.h"
#include "KelvTestDir.h"
#include "KelvTipsBuilder.h"
#include "KelvTipsWidget.h"
#include "KelvToolBase.h"
#include "KelvToolCategoryListModel.h"
#include "KelvToolCategoryListWidget.h"
#include "KelvToolManager.h"
#include "KelvToolTreeWidget.h"
#include "KelvToolWidget.h"
#include "KelvUI.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDomDocument>
#include <QMouseEvent>
#include <QPushButton>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

namespace {

// Fixture GUIDs: two with previews, one filter without, one tool that is no filter.
const QString kPreviewGuid = QStringLiteral("{SIDEBAR-PREVIEW}");
// Registered as a filter whose getPreview returns null, so an icon under this GUID has to survive
// updatePreviews unchanged.
const QString kBlankGuid = QStringLiteral("{SIDEBAR-BLANK}");
// Registered under "Tools" with a PlainTool, which offers no preview at all.
const QString kPlainGuid = QStringLiteral("{SIDEBAR-PLAIN}");
const QString kDisabledGuid = QStringLiteral("{SIDEBAR-DISABLED}");
// Green is the one channel that is set, so a dark caption band drawn over this colour shows up as
// a drop in green.
const QColor kPreviewColour(0, 200, 0);
// A highlighted word as the tips reader hands it on.
const QString kHighlight = QStringLiteral("<font color=#ff6600>%1</font>");
// The languages that carry their own side bar and tips.
const char *const kLanguages[] = {"de_DE", "es_ES", "fr_FR", "ja_JP", "ko_KR", "zh_CN", "zh_TW"};

// Filter tool whose answer to a preview request is fixed at construction: a flat kPreviewColour
// image of the source's size, or none. The two variants drive both outcomes of
// KelvToolCategoryListWidget::updatePreviews.
class PreviewFilter : public KelvToolBase
{
public:
    PreviewFilter(const QString &guid, bool renders)
        : KelvToolBase(nullptr)
        , m_renders(renders)
    {
        m_GUID = guid;
        m_name = guid;
    }
    // The image is allocated here and no pointer to it is kept, so freeing it falls to the caller.
    // A null result stands for "no preview" and must leave the caller's icon as it was.
    QImage *getPreview(QImage *source) override
    {
        if (!m_renders || !source)
            return nullptr;
        auto *preview = new QImage(source->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage of a given size starts with undefined pixels, so the fill is what makes the
        // colour checks in previewsReplaceOnlyRenderedIcons repeatable.
        preview->fill(kPreviewColour);
        return preview;
    }
    void serializeParams(QDataStream &) override {}

private:
    bool m_renders;
};

// Derives straight from IKelvTool and not from KelvToolBase, which makes it a registered tool
// without getPreview. The empty overrides are there because the class could not be instantiated or
// driven without them.
class PlainTool : public IKelvTool
{
public:
    explicit PlainTool(const QString &guid)
        : IKelvTool(nullptr)
    {
        m_GUID = guid;
        m_name = guid;
    }
    void active(KelvContext *) override {}
    void disActive() override {}
    void init() override {}
    void release() override {}
};

// Creates or overwrites the named file inside dir and returns its full path, or an empty string
// when it cannot be opened. The file lives as long as dir, so the caller has to keep the directory
// object until loading is done.
QString writeFile(QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The QFile flushes and closes when it goes out of scope, so the text is on disk by the time
    // the caller gets the path.
    file.write(text);
    return path;
}

// Saves a solid red 16 by 16 PNG and returns its path, or an empty string if saving fails. Being a
// single flat colour, it makes every other colour in a finished tile traceable to the band or the
// lettering drawn over it.
QString iconPicture(QTemporaryDir &dir)
{
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("icon.png"));
    return picture.save(path) ? path : QString();
}

// The items of a side-bar file: id, name and tool-tree file of each.
QList<QStringList> sidebarItems(const QString &path)
{
    QFile file(path);
    QDomDocument document;
    // A file that cannot be opened or parsed gives an empty list instead of a message;
    // dockLanguages notices this when it compares the list's size with the expected count.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    // The position inside each inner list matters to callers: 0 is the id, 1 the name, 2 the tree
    // file. A missing attribute becomes an empty string, so the positions do not shift.
    QList<QStringList> items;
    for (QDomElement item = document.documentElement().firstChildElement(QStringLiteral("Item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("Item")))
        items << QStringList{item.attribute(QStringLiteral("id")), item.attribute(QStringLiteral("name")),
                             item.attribute(QStringLiteral("file"))};
    return items;
}

QImage iconImage(const QIcon &icon, const QSize &size)
{
    // Converting to one known format lets images from different icons be compared pixel by pixel,
    // whatever format the platform's pixmaps use.
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The first row from the top whose pixel in column x differs from the top pixel.
int firstChangedRow(const QImage &image, int x)
{
    // Row 0 is compared with itself and so cannot match. The comparison is exact, which works
    // because the fixture picture has one flat colour; a picture with a gradient would report its
    // second row.
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) != image.pixel(x, 0))
            return y;
    // A column of one colour gives -1, which fails a check such as "greater than 60", so a band
    // that is not drawn cannot pass unnoticed.
    return -1;
}

} // namespace

// Qt Test runs the private slots, calling a function once per row of its _data partner. The cases
// share the action and tool manager singletons, filled once in initTestCase, and otherwise build
// their own widgets, files and recorders. They go from the list model up through list widget and
// tree to the dock, and then to the tips reader and panel.
class tst_KelvSidebar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // An action list with the tool GUIDs, one of them disabled later.
        QByteArray list = "<Actions><Action name='Save' guid='{SAVE}'/><Action name='Undo' guid='{UNDO}'/>"
                          "<Action name='Redo' guid='{REDO}'/>";
        for (const QString &guid : {kPreviewGuid, kBlankGuid, kPlainGuid, kDisabledGuid})
            list += "<Action name='Action " + guid.toUtf8() + "' guid='" + guid.toUtf8() + "'/>";
        const QString path = writeFile(m_dir, QStringLiteral("actions.xml"), list + "</Actions>");
        // The action manager is a singleton, so it gets the fixture list here, ahead of the test
        // functions. treeGroupSettings later relies on it, because a tool without a name in the
        // XML takes the text of its action.
        KelvActionManager *actions = KelvActionManager::getInstance(path);
        for (const QString &guid : {kPreviewGuid, kBlankGuid, kPlainGuid, kDisabledGuid}) {
            // A failed check in initTestCase makes Qt Test skip the test functions, so a list that
            // did not load shows up here and not as a null action in some later case.
            QVERIFY(actions->getAction(guid));
            m_actions.insert(guid, actions->getAction(guid));
        }
        m_actions.value(kDisabledGuid)->setEnabled(false);
        // The three registrations cover the three outcomes of a preview request: a filter that
        // renders, a filter that returns null, and a tool that is no filter. The pointers are
        // handed to the manager and not deleted by this class.
        KelvToolManager::getInstance()->regist(QStringLiteral("Filter"), new PreviewFilter(kPreviewGuid, true));
        KelvToolManager::getInstance()->regist(QStringLiteral("Filter"), new PreviewFilter(kBlankGuid, false));
        KelvToolManager::getInstance()->regist(QStringLiteral("Tools"), new PlainTool(kPlainGuid));
    }

    // The model's answers in each mode, for a valid and an invalid index.
    void listModelAnswers_data()
    {
        // The tool is added with the values 90 and 108. In icon mode the expected hint is 2 wider
        // and 4 higher, 92 by 112, and the display text is empty. In list mode the hint is 215 by
        // 31 and the name is indented by two spaces.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QSize>("sizeHint");
        QTest::newRow("icon") << int(KelvToolCategoryListModel::IconMode) << QString() << QSize(92, 112);
        QTest::newRow("list") << int(KelvToolCategoryListModel::ListMode) << QStringLiteral("  Name") << QSize(215, 31);
    }
    void listModelAnswers()
    {
        QFETCH(int, mode);
        KelvToolCategoryListModel model;
        // List mode is the starting mode, and the number of resets expected further down depends
        // on that.
        QCOMPARE(model.viewMode(), int(KelvToolCategoryListModel::ListMode));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.addTool(ToolItem{QStringLiteral("g"), QStringLiteral("Name"), QIcon(), 90, 108});
        QCOMPARE(inserted.count(), 1);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setViewMode(mode);
        // Setting the mode the model already has must not reset it, so the "list" row expects 0
        // and the "icon" row 1. A needless reset would make attached views drop their selection
        // and layout.
        QCOMPARE(reset.count(), mode == KelvToolCategoryListModel::ListMode ? 0 : 1);
        const QModelIndex index = model.index(0);
        QCOMPARE(model.rowCount(), 1);
        QFETCH(QString, display);
        QCOMPARE(model.data(index, Qt::DisplayRole).toString(), display);
        QCOMPARE(model.data(index, Qt::ToolTipRole).toString(), QStringLiteral("Name"));
        QFETCH(QSize, sizeHint);
        QCOMPARE(model.data(index, Qt::SizeHintRole).toSize(), sizeHint);
        // A role the model does not handle has to come back as an invalid QVariant, which lets
        // views fall back to their own default.
        QVERIFY(!model.data(index, Qt::FontRole).isValid());
        QCOMPARE(model.flags(index), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
        // With one row in the model, row 5 yields an invalid index, and data() must answer it with
        // an invalid QVariant instead of reading past the end of its items.
        QVERIFY(!model.data(model.index(5), Qt::DisplayRole).isValid());
    }

    // A click reports the GUID as it was added, also when it is no hexadecimal number.
    void clickEmitsGuidVerbatim()
    {
        KelvToolCategoryListWidget list;
        list.setIconSize(QSize(40, 40));
        // The text mixes letters, spaces and braces, so converting the GUID to a number or
        // normalising it anywhere on the way to toolClicked would change it and fail the last
        // check.
        list.addTool(QStringLiteral("not-a-GUID {x}"), QStringLiteral("Odd"), QIcon());
        list.resize(200, 100);
        list.show();
        // The view needs a laid-out item before visualRect returns a usable rectangle, hence the
        // wait and the check that the rectangle is not empty.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy clicked(&list, &KelvToolCategoryListWidget::toolClicked);
        const QRect item = list.visualRect(list.model()->index(0, 0));
        QVERIFY(!item.isEmpty());
        // Item views take mouse input through their viewport, and visualRect is in viewport
        // coordinates, so the click goes there and not to the list itself.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("not-a-GUID {x}"));
    }

    // Only a filter tool whose preview renders changes its icon; the caption band
    // darkens the foot of the preview and leaves its top alone.
    void previewsReplaceOnlyRenderedIcons()
    {
        KelvToolCategoryListWidget list;
        list.setIconSize(QSize(90, 108));
        QPixmap original(90, 108);
        // Blue has no green in it, so an icon that was kept cannot be mistaken for the green
        // preview.
        original.fill(Qt::blue);
        for (const QString &guid : {kPreviewGuid, kBlankGuid, kPlainGuid, QStringLiteral("{UNKNOWN}")})
            list.addTool(guid, QStringLiteral("Name"), QIcon(original));
        // The spy is set up after the tools are added, so it counts just the changes made by
        // updatePreviews.
        QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
        QImage source(90, 108, QImage::Format_ARGB32);
        source.fill(Qt::white);
        list.updatePreviews(&source);
        // Four tools were added and one of them renders, so one dataChanged is expected. The GUID
        // that no tool is registered for has to be passed over without a crash.
        QCOMPARE(changed.count(), 1);

        const QList<ToolItem> &items = list.toolModel()->items();
        const QImage preview = iconImage(items.at(0).icon, QSize(90, 108));
        // Row 0 lies above the caption band, so the preview colour must arrive there exactly, with
        // no scaling or blending artefacts.
        QCOMPARE(preview.pixelColor(45, 0), kPreviewColour);
        // Row 105 of 108 lies inside the band. Its green must be below the 200 of the preview
        // colour, which proves that the name was drawn onto the new preview as well.
        QVERIFY(preview.pixelColor(2, 105).green() < kPreviewColour.green());
        // Items 1 to 3 are checked at row 100, where a caption band would lie, so this also fails
        // if a band were painted over an icon that was kept.
        for (int i = 1; i < items.size(); ++i)
            QCOMPARE(iconImage(items.at(i).icon, QSize(90, 108)).pixelColor(45, 100), QColor(Qt::blue));
    }

    // The band sits at the foot, dark and translucent over the picture, and grows
    // upward when the name wraps.
    void nameBandPixels()
    {
        QTemporaryDir dir;
        const QString picture = iconPicture(dir);
        const QSize size(90, 108);
        // The 16 by 16 picture is blown up to the 90 by 108 tile by drawNameIntoIcon; the size and
        // top pixel checks below confirm that it fills the tile.
        const QImage shortName = iconImage(KelvToolTreeWidget::drawNameIntoIcon(picture, QStringLiteral("Movie"), size), size);
        const QImage longName = iconImage(
            KelvToolTreeWidget::drawNameIntoIcon(picture, QStringLiteral("Defog Vivid Color Cross Processing"), size), size);
        QCOMPARE(shortName.size(), size);
        QCOMPARE(shortName.pixelColor(1, 0), QColor(Qt::red));
        // Red under a (42, 42, 42) fill of alpha 100.
        const QColor band = shortName.pixelColor(1, 106);
        // Alpha 100 keeps 155/255 of the red below: (255 * 155 + 42 * 100) / 255 = 171. The
        // picture has no green, so that channel is 42 * 100 / 255 = 16. The tolerance of 2 takes
        // up rounding in the blending and in the pixmap conversion.
        QVERIFY2(qAbs(band.red() - (255 * 155 + 42 * 100) / 255) <= 2, qPrintable(band.name()));
        QVERIFY2(qAbs(band.green() - 42 * 100 / 255) <= 2, qPrintable(band.name()));
        // The first changed row in column 1 is the top of the band. For a one-line name it has to
        // lie below row 60 of 108, leaving the upper half of the picture free.
        QVERIFY(firstChangedRow(shortName, 1) > 60);
        // A wrapped name needs a higher band, and as the band is fixed to the foot, its top row
        // moves to a smaller number.
        QVERIFY(firstChangedRow(longName, 1) < firstChangedRow(shortName, 1));
        // Without a picture there is nothing to draw on, so the result is a null icon and not a
        // tile with just a band.
        QVERIFY(KelvToolTreeWidget::drawNameIntoIcon(dir.filePath("missing.png"), QStringLiteral("x"), size).isNull());
    }

    // A name that does not fit two lines of the tile, be it one long word, ends in "…"
    // within the tile and keeps the picture above two lines free; the tile's tool tip
    // holds the name whole.
    void longNamesKeepToTwoLines_data()
    {
        // The German names overflow either because one word is wider than the tile or because the
        // words need a third line. The Japanese name has no spaces but can be broken between
        // characters, so it fits two lines without an ellipsis.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << QStringLiteral("Movie") << false;
        QTest::newRow("one long word") << QStringLiteral("Crossentwicklung") << true;
        QTest::newRow("two words, one long") << QStringLiteral("Erweiterte Dunstentfernung") << true;
        QTest::newRow("three lines") << QStringLiteral("Dunst entfernen/Lebhafte Farben") << true;
        QTest::newRow("no spaces, Japanese") << QStringLiteral("かすみの除去/鮮やかな色") << false;
    }
    void longNamesKeepToTwoLines()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QSize size(90, 108);
        const QImage tile = iconImage(KelvToolTreeWidget::drawNameIntoIcon(iconPicture(dir), name, size), size);
        // captionLines is the same wrapping rule exposed as text, so the line count and the
        // ellipsis can be checked without reading letters out of the pixels. The tile is passed
        // along as the device the text is measured for.
        const QStringList lines = KelvToolCategoryListWidget::captionLines(name, QFont(), tile);
        QVERIFY2(!lines.isEmpty() && lines.size() <= 2, qPrintable(lines.join('|')));
        QFETCH(bool, elided);
        // U+2026 is the single ellipsis character. The comparison works both ways: a name that
        // fits must not get one either.
        QCOMPARE(lines.last().endsWith(QChar(0x2026)), elided);
        // The band: at most two lines, its 6 pixels above them and the lift of 2.
        const int lineSpacing = QFontMetrics(QFont(), &tile).lineSpacing();
        // With a line spacing of 15, for example, the band may start no higher than row 108 - 30 -
        // 10 = 68. The 10 is the 6 and 2 named above plus two rows of slack.
        QVERIFY2(firstChangedRow(tile, 45) >= size.height() - 2 * lineSpacing - 10, qPrintable(name));
        // No letter reaches the tile's left or right column.
        for (int y = 0; y < size.height(); ++y) {
            for (int x : {0, size.width() - 1}) {
                const QColor pixel = tile.pixelColor(x, y);
                // The red picture has a green value of 0 and the band over it about 16, so 150 or
                // more in an edge column can only come from lettering that was cut off or ran to
                // the border.
                QVERIFY2(pixel.green() < 150, qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(x).arg(y)));
            }
        }
        KelvToolCategoryListWidget list;
        list.setIconSize(size);
        list.addTool(QStringLiteral("{TILE}"), name, QIcon());
        // The full name goes to the list, and the tool tip must return it uncut, since the tile
        // itself may show a shortened form.
        QCOMPARE(list.model()->index(0, 0).data(Qt::ToolTipRole).toString(), name);
    }

    // Named rows are at least 215 wide and as wide as the icon and the longest name need.
    void rowsFitTheirNames()
    {
        KelvToolCategoryListWidget list;
        list.setItemViewMode(KelvToolCategoryListModel::ListMode);
        list.setIconSize(QSize(64, 64));
        list.addTool(QStringLiteral("{SHORT}"), QStringLiteral("Blur"), QIcon());
        // "Blur" needs less than the minimum, so the row stays at 215 by 31. The value is checked
        // before the long name is added, because that one changes the hint of this row too.
        QCOMPARE(list.model()->index(0, 0).data(Qt::SizeHintRole).toSize(), QSize(215, 31));
        const QString longName = QStringLiteral("Réduction du bruit de luminance, version longue");
        list.addTool(QStringLiteral("{LONG}"), longName, QIcon());
        // Row 0 still holds "Blur", but its hint must have grown with the long name added after
        // it: the width is worked out over the whole list and not per item.
        const int row = list.model()->index(0, 0).data(Qt::SizeHintRole).toSize().width();
        // The lower bound is the 64 pixel icon plus the text as displayed, with its two leading
        // spaces, measured in the list's own font.
        QVERIFY2(row >= 64 + list.fontMetrics().horizontalAdvance(QStringLiteral("  ") + longName), qPrintable(QString::number(row)));
        // Both rows report the same width, so the rows line up and a highlighted one is as wide as
        // its neighbours.
        QCOMPARE(list.model()->index(1, 0).data(Qt::SizeHintRole).toSize().width(), row);
    }

    // A tip longer than the panel's 380 pixels wraps; the panel grows taller for it and
    // back for a short one.
    void tipsWrap()
    {
        KelvTipsWidget tips(nullptr);
        tips.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tips));
        QCOMPARE(tips.width(), 380);
        // This is the height with the panel's initial content; the short tip at the end has to
        // bring the panel back to exactly this value.
        const int shortHeight = tips.height();
        tips.onTipsChanged(QStringLiteral("Tipp: <font color=#ff6600>Strg + Doppelklick auf die Leinwand</font> passt "
                                          "sie an den Bildschirm an, und noch ein langer Satz, der nicht in eine "
                                          "Zeile passt."));
        auto *label = tips.findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(label->wordWrap());
        QCOMPARE(tips.width(), 380);
        QVERIFY(tips.height() > shortHeight);
        // The layout hands the label its new geometry through the event loop, so this check is
        // retried. heightForWidth gives the height the wrapped text needs at the label's present
        // width; anything less would cut off the last line.
        QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
        tips.onTipsChanged(QStringLiteral("Tipp: kurz"));
        // Checked without waiting, so onTipsChanged has to shrink the panel before it returns.
        QCOMPARE(tips.height(), shortHeight);
    }

    // Headers: one per group unless the root holds a single child node; unknown GUIDs
    // are left out; a number that is not one counts as 0.
    void treeStructure_data()
    {
        // The shared tool list has three entries of which {NOT-LISTED} is dropped, hence counts of
        // 2. An empty string among the headers means that the group is shown without one. The
        // comment row has one group but two child nodes under the root, so it keeps its header;
        // the last row has a single node and loses it.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<int>>("toolCounts");
        const QByteArray tools = "<Tool guid='{SIDEBAR-PREVIEW}' icon='i.png' name='a'/>"
                                 "<Tool guid='{NOT-LISTED}' icon='i.png' name='b'/>"
                                 "<Tool guid='{SIDEBAR-PLAIN}' icon='i.png' name='c'/>";
        QTest::newRow("two groups") << QByteArray("<Tools><Group name='One' viewmode='List'>" + tools
                                                  + "</Group><Group name='Two'/></Tools>")
                                    << QStringList{"One", "Two"} << QList<int>{2, 0};
        QTest::newRow("comment and a group") << QByteArray("<Tools><!-- note --><Group name='One'>" + tools
                                                           + "</Group></Tools>")
                                             << QStringList{"One"} << QList<int>{2};
        QTest::newRow("one group") << QByteArray("<Tools><Group name='One'>" + tools + "</Group></Tools>")
                                   << QStringList{QString()} << QList<int>{2};
    }
    void treeStructure()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, headers);
        QFETCH(QList<int>, toolCounts);
        QTemporaryDir dir;
        KelvToolTreeWidget tree;
        tree.loadXml(writeFile(dir, QStringLiteral("tree.xml"), xml));
        QCOMPARE(tree.topLevelItemCount(), headers.size());
        // The tree keeps one list per group, in file order, and an empty group such as "Two" still
        // gets its list.
        QCOMPARE(tree.lists().size(), toolCounts.size());
        for (int i = 0; i < headers.size(); ++i) {
            QTreeWidgetItem *group = tree.topLevelItem(i);
            QCOMPARE(group->text(0), headers.at(i));
            // Under a header the list sits in a child item, so that collapsing the header hides
            // it. Without a header there is no child, and the top-level item carries the list
            // itself.
            QCOMPARE(group->childCount(), headers.at(i).isEmpty() ? 0 : 1);
            // Reads as "has an icon, or there is no data/skin": the path is relative to the
            // working directory, and where it does not exist a missing header icon is accepted.
            QCOMPARE(!group->icon(0).isNull() || !QFile::exists(QStringLiteral("data/skin")), true);
            QCOMPARE(tree.lists().at(i)->model()->rowCount(), toolCounts.at(i));
            QTreeWidgetItem *carrier = headers.at(i).isEmpty() ? group : group->child(0);
            // itemWidget must return the very list that lists() holds at the same position, which
            // ties the visible tree to the accessor other code uses.
            QCOMPARE(tree.itemWidget(carrier, 0), tree.lists().at(i));
        }
        QCOMPARE(tree.isSingleGroup(), headers.first().isEmpty());
    }

    // Icon size and mode from the group's attributes; names drawn on request.
    void treeGroupSettings()
    {
        QTemporaryDir dir;
        const QString picture = iconPicture(dir);
        KelvToolTreeWidget tree;
        // The icon height "x" is not a number and must count as 0. The tool has no name attribute,
        // so its caption has to come from somewhere else, as the last check shows.
        tree.loadXml(writeFile(dir, QStringLiteral("tree.xml"),
                               "<Tools DrawIconName='true'><Group name='G' viewmode='Icon' iconwidth='90' "
                               "iconheight='x'><Tool guid='{SIDEBAR-PREVIEW}' icon='"
                                   + picture.toUtf8() + "'/></Group></Tools>"));
        // value(0) gives a null pointer for an empty list of lists, so a failed load ends at the
        // next check instead of crashing in at(0).
        KelvToolCategoryListWidget *list = tree.lists().value(0);
        QVERIFY(list);
        QCOMPARE(list->iconSize(), QSize(90, 0));
        QCOMPARE(list->viewMode(), QListView::IconMode);
        QCOMPARE(list->toolModel()->items().at(0).name, m_actions.value(kPreviewGuid)->text());
    }

    // A missing file leaves the tree empty without a word; a broken one says so.
    void treeFileFailures()
    {
        QTemporaryDir dir;
        // One recorder covers both loads. It has to exist before the first, and its later count of
        // one shows that the missing file added nothing.
        KelvMessageRecorder recorder;
        KelvToolTreeWidget missing;
        missing.loadXml(dir.filePath(QStringLiteral("none.xml")));
        QCOMPARE(missing.topLevelItemCount(), 0);
        QVERIFY(recorder.messages.isEmpty());
        KelvToolTreeWidget broken;
        // Neither tag is closed, which no XML parser accepts, so the load fails after the file was
        // opened.
        const QString path = writeFile(dir, QStringLiteral("broken.xml"), "<Tools><Group>");
        broken.loadXml(path);
        QCOMPARE(broken.topLevelItemCount(), 0);
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.at(0).title, QStringLiteral("Critical Error"));
        QCOMPARE(recorder.messages.at(0).text, QStringLiteral("Parsing error for file %1").arg(path));
    }

    // A left press on a header toggles it; a right press does not.
    void headerPressToggles()
    {
        QTemporaryDir dir;
        KelvToolTreeWidget tree;
        tree.loadXml(writeFile(dir, QStringLiteral("tree.xml"),
                               "<Tools><Group name='One'/><Group name='Two'/></Tools>"));
        tree.resize(240, 300);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QTreeWidgetItem *group = tree.topLevelItem(0);
        // Groups start expanded. The right press below can therefore only prove itself by leaving
        // the group open, and the left press by closing it.
        QVERIFY(group->isExpanded());
        const QPoint header = tree.visualItemRect(group).center();
        // The events go to the native window handle, so Qt picks the receiving widget itself as it
        // does for real input. This needs the header's position in window coordinates, hence the
        // mapping from the viewport.
        QWindow *window = tree.window()->windowHandle();
        const QPoint at = tree.viewport()->mapTo(tree.window(), header);
        QTest::mousePress(window, Qt::RightButton, {}, at);
        QTest::mouseRelease(window, Qt::RightButton, {}, at);
        QVERIFY(group->isExpanded());
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        QVERIFY(!group->isExpanded());
    }

    // Start state, page switching, locking and the preview hand-over of the dock.
    void dockStartState()
    {
        KelvToolWidget dock(QString(), nullptr);
        // Swatches are in front at the start, while the histogram exists as a further page of the
        // same stack that is not current; the next check finds it by name.
        QCOMPARE(dock.topStack()->currentWidget()->objectName(), QStringLiteral("swatchWidget"));
        QVERIFY(dock.findChild<QWidget *>(QStringLiteral("histogramWidget")));
        QCOMPARE(dock.sidebarStack()->currentIndex(), 0);
        QCOMPARE(dock.findChild<QLabel *>(QStringLiteral("ToolTitle"))->text(), QStringLiteral("Tools"));
        QCOMPARE(dock.findChild<QLabel *>(QStringLiteral("LayerTitle"))->text(), QStringLiteral("Layers"));
        QCOMPARE(dock.bottomStack()->currentWidget()->objectName(), QStringLiteral("layersWidget"));
        // Eight shipped pages and the Exif page.
        QCOMPARE(dock.sidebarStack()->count(), 9);
        // Pages are looked up by their id. The cast to a tree matters because previews can be
        // handed to tree pages but not to a page such as Exif.
        QVERIFY(qobject_cast<KelvToolTreeWidget *>(dock.sidebarPage(QStringLiteral("Color Effects"))));
        QCOMPARE(dock.sidebarPage(QStringLiteral("Exif"))->objectName(), QStringLiteral("KelvExivWidget"));
        saveShot(dock.grab().toImage(), QStringLiteral("right-dock.png"));
    }

    // tabChanged is emitted when the page changes and not for each click. Button 3 brings up Color
    // Effects and gives one signal, pressing it again gives none, and button 8, the Exif page,
    // brings the total to two.
    void dockTabChangedOncePerChange()
    {
        KelvToolWidget dock(QString(), nullptr);
        QSignalSpy changed(&dock, &KelvToolWidget::tabChanged);
        const QList<QAction *> buttons = dock.sidebarButtons()->actions();
        // The side bar buttons are QActions in a tool bar, so the click goes to the button widget
        // the tool bar made for the action, which takes it along the same way as a user's click.
        auto click = [&](int i) { qobject_cast<QAbstractButton *>(dock.sidebarButtons()->widgetForAction(buttons.at(i)))->click(); };
        click(3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dock.findChild<QLabel *>(QStringLiteral("ToolTitle"))->text(), QStringLiteral("Color Effects"));
        click(3);
        QCOMPARE(changed.count(), 1);
        click(8);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(dock.sidebarStack()->currentWidget()->objectName(), QStringLiteral("KelvExivWidget"));
    }

    // The state of the dock after locking depends on its top page: with the swatches in front the
    // dock and its top part stay enabled, with the histogram in front the whole dock is disabled.
    void dockLocks_data()
    {
        QTest::addColumn<int>("topPage");
        QTest::addColumn<bool>("dockEnabled");
        QTest::newRow("swatches shown") << 0 << true;
        QTest::newRow("histogram shown") << 1 << false;
    }
    void dockLocks()
    {
        QFETCH(int, topPage);
        QFETCH(bool, dockEnabled);
        KelvToolWidget dock(QString(), nullptr);
        // The top page is chosen before locking, because the lock takes its decision from the page
        // shown at that moment.
        dock.topStack()->setCurrentIndex(topPage);
        dock.lockForTool();
        QVERIFY(dock.isLocked());
        QCOMPARE(dock.isEnabled(), dockEnabled);
        QCOMPARE(dock.topStack()->isEnabled(), dockEnabled);
        // When the dock stays enabled, the side bar and bottom stacks have to be disabled one by
        // one, and the swatch row checks this. When the dock is disabled, they report disabled
        // through their parent anyway.
        QVERIFY(!dock.sidebarStack()->isEnabled());
        QVERIFY(!dock.bottomStack()->isEnabled());
        dock.unlockForTool();
        QVERIFY(!dock.isLocked());
        // QWidget::isEnabled is also false when a parent is disabled, so checking the parts
        // together with the dock shows that neither the dock-wide nor the single locks were left
        // behind.
        for (QWidget *part : {static_cast<QWidget *>(&dock), static_cast<QWidget *>(dock.sidebarStack()),
                              static_cast<QWidget *>(dock.bottomStack()), static_cast<QWidget *>(dock.sidebarButtons())})
            QVERIFY(part->isEnabled());
    }

    // An id that names no tool-tree page changes nothing; the Color Effects id reaches
    // the lists of its page.
    void dockPreviewIds()
    {
        KelvToolWidget dock(QString(), nullptr);
        auto *page = qobject_cast<KelvToolTreeWidget *>(dock.sidebarPage(QStringLiteral("Color Effects")));
        QVERIFY(page && !page->lists().isEmpty());
        // A tool known to render is added to the shipped page, so there is one icon that can
        // change and the expected count does not depend on the shipped tools.
        page->lists().first()->addTool(kPreviewGuid, QStringLiteral("Name"), QIcon());
        QSignalSpy changed(page->lists().first()->model(), &QAbstractItemModel::dataChanged);
        QImage picture(90, 108, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        dock.setPreviewImage(picture, QStringLiteral("No Such Page"));
        // Exif is an existing page but not a tool tree. It must be passed over in the same way as
        // an id that names no page.
        dock.setPreviewImage(picture, QStringLiteral("Exif"));
        QCOMPARE(changed.count(), 0);
        dock.setPreviewImage(picture, QStringLiteral("Color Effects"));
        QCOMPARE(changed.count(), 1);
    }

    // A side bar file that does not parse leaves only the Exif page.
    void dockBrokenSidebar()
    {
        QTemporaryDir dir;
        KelvMessageRecorder recorder;
        KelvToolWidget dock(QString(), nullptr);
        // The dock has already filled its side bar at this point, so the broken file must neither
        // add pages nor remove those that are there.
        const int before = dock.sidebarStack()->count();
        // The text stops in the middle of a tag, so the parser fails before it has a complete item
        // to hand over.
        const QString path = writeFile(dir, QStringLiteral("sidebar.xml"), "<Sidebar><Item");
        dock.loadSidebar(path);
        QCOMPARE(dock.sidebarStack()->count(), before);
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.at(0).text, QStringLiteral("Parsing error for file %1").arg(path));
    }

    // With a language set, the side bar comes from its copy: translated names, the same
    // tool trees, and the translated "Color Effects" id the main window hands previews to.
    void dockLanguages_data()
    {
        // firstName is the title of the page shown first, and items counts the entries in that
        // language's side bar file, without the Exif page that the dock adds itself.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<int>("items");
        QTest::newRow("en") << "en" << "Tools" << 8;
        QTest::newRow("de_DE") << "de_DE" << "Werkzeuge" << 8;
        QTest::newRow("es_ES") << "es_ES" << "Herramientas" << 8;
        QTest::newRow("fr_FR") << "fr_FR" << "Outils" << 8;
        QTest::newRow("ja_JP") << "ja_JP" << "ツール" << 8;
        QTest::newRow("ko_KR") << "ko_KR" << "도구" << 8;
        // The sharing page is offered in Simplified Chinese only.
        QTest::newRow("zh_CN") << "zh_CN" << "工具" << 9;
        QTest::newRow("zh_TW") << "zh_TW" << "工具" << 8;
    }
    void dockLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, firstName);
        QFETCH(int, items);
        KelvTestDir dir;
        // The dock picks its language up from settings/config.ini while it is being built, so the
        // file has to be written before the constructor runs.
        QVERIFY(dir.write(QStringLiteral("settings/config.ini"), "language=" + language.toUtf8() + '\n'));
        QTranslator translator;
        // English is the language of the source strings and needs no translator. For the others
        // the translator must be installed before the dock is built, as the texts are translated
        // when they are fetched.
        if (language != QLatin1String("en")) {
            // The translator is a local object that takes itself out of the application on
            // destruction, so a language does not leak into the next row. It is declared before
            // the dock and therefore outlives it.
            QVERIFY(translator.load(QStringLiteral(":/KelvUI/Resources/kelvui_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        KelvMessageRecorder recorder;
        KelvToolWidget dock(QString(), nullptr);
        QVERIFY(recorder.messages.isEmpty());
        // The extra page is Exif, which is not listed in the side bar file.
        QCOMPARE(dock.sidebarStack()->count(), items + 1);
        QCOMPARE(dock.findChild<QLabel *>(QStringLiteral("ToolTitle"))->text(), firstName);

        // Same tree files, in the same order, as the English side bar.
        const QList<QStringList> local = sidebarItems(KelvUI::resourcePath(QStringLiteral("sidebar_config.xml"), language));
        const QList<QStringList> english = sidebarItems(QStringLiteral(":/KelvUI/Resources/sidebar_config.xml"));
        // Checked before the loop below uses positions in local, so a file that could not be read
        // stops here and not with an index out of range.
        QCOMPARE(local.size(), items);
        // The loop runs over the English entries, because the additional zh_CN page stands at the
        // end and has no English counterpart.
        for (int i = 0; i < english.size(); ++i) {
            QCOMPARE(local.at(i).at(2), english.at(i).at(2));
            // Id and name are the same translated text in each entry. Looking up a page by a
            // translated string, as done below, depends on this.
            QCOMPARE(local.at(i).at(0), local.at(i).at(1));
            QVERIFY(QFile::exists(local.at(i).at(2)));
        }
        if (items > english.size())
            QCOMPARE(local.last(), QStringList({"分享到网络", "分享到网络", ":/KelvUI/Resources/zh_CN/sns.xml"}));

        // The id comes from the translation catalogue, while the page was registered under the id
        // in the side bar file. If the two spell it differently, sidebarPage finds nothing and
        // previews would not reach the page.
        const QString colorEffects = QCoreApplication::translate("KelvUI", "Color Effects");
        auto *page = qobject_cast<KelvToolTreeWidget *>(dock.sidebarPage(colorEffects));
        QVERIFY2(page && !page->lists().isEmpty(), qPrintable(colorEffects));
        page->lists().first()->addTool(kPreviewGuid, QStringLiteral("Name"), QIcon());
        QSignalSpy changed(page->lists().first()->model(), &QAbstractItemModel::dataChanged);
        QImage picture(90, 108, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        dock.setPreviewImage(picture, colorEffects);
        QCOMPARE(changed.count(), 1);
        if (language == QLatin1String("de_DE"))
            saveShot(dock.grab().toImage(), QStringLiteral("right-dock-de_DE.png"));
    }

    // The shipped tool trees list the tools in order, each with a GUID.
    void shippedToolTrees_data()
    {
        // The tool names are compared as an ordered list, so adding, removing or moving a tool in
        // a shipped file needs the same change here. Color Effects is the one page shown as icons,
        // with larger tiles and the names drawn into them.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QSize>("iconSize");
        QTest::addColumn<bool>("drawNames");
        QTest::addColumn<QStringList>("tools");
        const QSize list(64, 64);
        QTest::newRow("tools") << "tools_design.xml" << "Tool" << "List" << list << false
                               << QStringList{"Arrow", "Brush Tool", "Pencil Tool", "Eraser Tool", "Dodge Tool",
                                              "Burn Tool", "Blur Brush Tool", "Sharpen Brush Tool", "Mosaic Tool",
                                              "Background Mono Tool", "Bucket Tool", "Gradient Tool", "Repair Tool",
                                              "Red Eye Tool", "Skin Retouching Tool", "Clone Stamp",
                                              "Free Transform Tool", "Liquify Tool"};
        QTest::newRow("adjust") << "color_design.xml" << "Adjustments" << "List" << list << false
                                << QStringList{"Auto Contrast", "Auto White Balance", "Sharpen", "Blur", "Invert",
                                               "Black and White", "ARGB to SRGB", "Bright Contrast", "Exposure",
                                               "Hue, Saturation and Lightness", "Curves", "Levels", "Selective Color",
                                               "Channel Mixer", "Color Balance", "White Balance", "Gaussian Blur",
                                               "USM Sharpen", "Color Denoising", "Luminance Denoising",
                                               "Highlight/Shadow", "Fill Light", "Monochrome", "Posterize",
                                               "Geometric Distortion", "Remove Purple Fringing"};
        QTest::newRow("beautify") << "beautify_design.xml" << "Tool" << "List" << list << false
                                  << QStringList{"Soften Skin", "Ruddy Skin Effect", "Repair Tool", "Red Eye Tool",
                                                 "Clone Stamp", "Skin Retouching Tool", "Liquify Tool"};
        QTest::newRow("color effects") << "color_effects.xml" << "Color Effects" << "Icon" << QSize(90, 108) << true
                                       << QStringList{"Digital Color Filter", "Reversal film", "Movie", "Negative film",
                                                      "Sunset Glow", "Black and White", "ABColor", "Cross Processing",
                                                      "Defog/Vivid Color", "Advanced Defog"};
        QTest::newRow("lens") << "lens_effects.xml" << "Lens Effects" << "List" << list << false
                              << QStringList{"Soft Focus", "TS lens", "Background Blur lens", "Vignetting (Dark Corner)",
                                             "Geometric Distortion", "Perspective"};
        QTest::newRow("blur") << "blur_sharpen.xml" << "Blur, Sharpen and Noise" << "List" << list << false
                              << QStringList{"Gaussian Blur", "USM Sharpen", "Motion Blur", "Surface Blur", "Radial Blur",
                                             "Add Noise", "Luminance Denoising", "Color Denoising", "KNN Denoising"};
        QTest::newRow("distortion") << "distortion.xml" << "Distortion" << "List" << list << false
                                    << QStringList{"Rectangular to Polar", "Polar to Rectangular", "Lens Effects", "Glass",
                                                   "Wave", "Flood", "Ripple", "Water Marks", "Rain Drops", "Spherize",
                                                   "Twirl", "Shear", "Liquify"};
        QTest::newRow("others") << "others.xml" << "Stylize" << "List" << list << false
                                << QStringList{"High Pass", "Emboss", "Offset", "Edge Detection", "Mosaic", "Diffuse",
                                               "Oil Painting", "Stained Glass", "Classical Picture Frame"};
        QTest::newRow("sharing") << "zh_CN/sns.xml" << "分享到社区" << "List" << list << false
                                 << QStringList{"Share to Sina Weibo", "Share to Tencent Weibo"};
    }
    void shippedToolTrees()
    {
        QFETCH(QString, file);
        QFile xml(QStringLiteral(":/KelvUI/Resources/") + file);
        QDomDocument document;
        QVERIFY(xml.open(QIODevice::ReadOnly) && document.setContent(&xml));
        const QDomElement root = document.documentElement();
        QFETCH(bool, drawNames);
        // A file without the attribute counts as false, so the list pages may leave it out.
        QCOMPARE(root.attribute(QStringLiteral("DrawIconName")) == QLatin1String("true"), drawNames);
        // One group and nothing else: the page shows its list without a header.
        QCOMPARE(root.childNodes().size(), 1);
        const QDomElement group = root.firstChildElement(QStringLiteral("Group"));
        QTEST(group.attribute(QStringLiteral("name")), "group");
        QTEST(group.attribute(QStringLiteral("viewmode")), "view");
        // A missing or malformed size turns into 0 here, as it does in treeGroupSettings, and so
        // fails the comparison.
        QTEST(QSize(group.attribute(QStringLiteral("iconwidth")).toInt(), group.attribute(QStringLiteral("iconheight")).toInt()),
              "iconSize");
        QStringList names;
        for (QDomElement tool = group.firstChildElement(QStringLiteral("Tool")); !tool.isNull();
             tool = tool.nextSiblingElement(QStringLiteral("Tool"))) {
            // An entry without a GUID would have nothing to report when clicked.
            QVERIFY(!tool.attribute(QStringLiteral("guid")).isEmpty());
            names << tool.attribute(QStringLiteral("name"));
        }
        QFETCH(QStringList, tools);
        QCOMPARE(names, tools);
    }

    // Clicks travel from a list through the tree to the dock as the GUID.
    void dockForwardsToolClicks()
    {
        QTemporaryDir dir;
        KelvToolWidget dock(QString(), nullptr);
        // The tree is created on the heap because it joins the dock as a page through
        // addSidebarItem and is not deleted here.
        auto *tree = new KelvToolTreeWidget;
        tree->loadXml(writeFile(dir, QStringLiteral("tree.xml"),
                                "<Tools><Group name='G'><Tool guid='{SIDEBAR-PLAIN}'/></Group></Tools>"));
        dock.addSidebarItem(QString(), QString(), QString(), QStringLiteral("Mine"), QStringLiteral("Mine"), tree);
        QSignalSpy clicked(&dock, &KelvToolWidget::toolClicked);
        // Calling the slot directly leaves out mouse and layout, so the dock need not be shown.
        // clickEmitsGuidVerbatim covers the way from a real click to the list's signal.
        tree->lists().first()->OnClicked(tree->lists().first()->model()->index(0, 0));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), kPlainGuid);
    }

    // The current tool is marked in every list of every page that holds it, drawn apart
    // from its neighbours. A click on an item does not move the mark: the main window
    // moves it once the tool has started. No tool marks none.
    void dockMarksTheCurrentTool()
    {
        QTemporaryDir dir;
        const QByteArray icon = iconPicture(dir).toUtf8();
        KelvToolWidget dock(QString(), nullptr);
        auto *tree = new KelvToolTreeWidget;
        // The plain tool is in both groups and the preview tool just in group A, so the marks can
        // be checked for two matches, for one match, and for a list that has to lose its mark.
        tree->loadXml(writeFile(dir, QStringLiteral("tree.xml"),
                                "<Tools><Group name='A' iconwidth='32' iconheight='32'>"
                                "<Tool guid='{SIDEBAR-PLAIN}' icon='" + icon + "'/>"
                                "<Tool guid='{SIDEBAR-PREVIEW}' icon='" + icon + "'/></Group>"
                                "<Group name='B' iconwidth='32' iconheight='32'>"
                                "<Tool guid='{SIDEBAR-PLAIN}' icon='" + icon + "'/></Group></Tools>"));
        dock.addSidebarItem(QString(), QString(), QString(), QStringLiteral("Mine"), QStringLiteral("Mine"), tree);
        // The page has to be the current one, since the item rectangles and grabs below need lists
        // that are shown and laid out.
        dock.sidebarStack()->setCurrentWidget(tree);
        dock.resize(320, 800);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        QCOMPARE(tree->lists().size(), 2);
        KelvToolCategoryListWidget *first = tree->lists().at(0);
        KelvToolCategoryListWidget *second = tree->lists().at(1);
        // Grabs just the rectangle of one item, so a change in one item's look can be told apart
        // from a change in its neighbour.
        const auto itemLook = [](KelvToolCategoryListWidget *list, int row) {
            return list->viewport()->grab(list->visualRect(list->model()->index(row, 0))).toImage();
        };
        // The mark is kept as the list's selection, so the selected rows are the marked ones.
        const auto marked = [](KelvToolCategoryListWidget *list) {
            QList<int> rows;
            for (const QModelIndex &index : list->selectionModel()->selectedIndexes())
                rows << index.row();
            return rows;
        };
        // Both looks are taken before anything is marked. They serve as the reference for "drawn
        // differently", "neighbour untouched" and, at the end, "back to the start".
        const QImage plainBefore = itemLook(first, 0);
        const QImage previewBefore = itemLook(first, 1);
        QVERIFY(!plainBefore.isNull());

        dock.showCurrentTool(kPlainGuid);
        QCOMPARE(marked(first), QList<int>{0});
        QCOMPARE(marked(second), QList<int>{0});
        QVERIFY2(itemLook(first, 0) != plainBefore, "the current tool is not drawn marked");
        QCOMPARE(itemLook(first, 1), previewBefore);
        saveShot(dock.grab().toImage(), QStringLiteral("side-bar-current-tool.png"));

        QSignalSpy clicked(&dock, &KelvToolWidget::toolClicked);
        // A real click on the unmarked neighbour: it must report the preview tool's GUID, while
        // the selection stays on row 0. A list with Qt's default selection behaviour would move it
        // to row 1.
        QTest::mouseClick(first->viewport(), Qt::LeftButton, {}, first->visualRect(first->model()->index(1, 0)).center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), kPreviewGuid);
        QCOMPARE(marked(first), QList<int>{0});

        dock.showCurrentTool(kPreviewGuid);
        QCOMPARE(marked(first), QList<int>{1});
        // The second list does not hold the preview tool, so its old mark on the plain tool must
        // go and not stay behind as a second current tool.
        QVERIFY(marked(second).isEmpty());
        dock.showCurrentTool(QString());
        QVERIFY(marked(first).isEmpty() && marked(second).isEmpty());
        // Compares the pixels as well as the selection, so a leftover highlight would be noticed.
        QCOMPARE(itemLook(first, 0), plainBefore);
    }

    // Escaped highlights, later duplicates winning, and the spellings that break it.
    void tipsLoader_data()
    {
        // The first row has raw font tags inside an attribute, which strict XML does not allow;
        // the reader has to cope with them and returns the colour without its quotes. Elements
        // other than Action are skipped. An action without tips still gets an entry, with an empty
        // text. Double quotes around the colour make the whole file fail.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<QString>("tipsOfA");
        QTest::newRow("highlight") << QByteArray("<Actions><Action guid='A' tips=\"Press <font color='#ff6600'>Ctrl</font>;x\"/>"
                                                 "<Other guid='B' tips='skipped'/></Actions>")
                                   << true << QStringLiteral("Press <font color=#ff6600>Ctrl</font>;x");
        QTest::newRow("later wins") << QByteArray("<Actions><Action guid='A' tips='first'/><Action guid='A' tips='second'/></Actions>")
                                    << true << QStringLiteral("second");
        QTest::newRow("no tips") << QByteArray("<Actions><Action guid='A'/></Actions>") << true << QString();
        QTest::newRow("double quotes") << QByteArray("<Actions><Action guid='A' tips='<font color=\"#ff6600\">Ctrl</font>'/></Actions>")
                                       << false << QString();
    }
    void tipsLoader()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, parses);
        QTemporaryDir dir;
        KelvMessageRecorder recorder;
        QMap<QString, QString> map;
        KelvTipsBuilder builder;
        // The builder writes into a map owned by the caller, so the map has to be set before
        // loading and must live at least as long as the builder uses it.
        builder.setTipsMap(&map);
        QCOMPARE(builder.loadTips(writeFile(dir, QStringLiteral("tips.xml"), xml)), parses);
        QCOMPARE(recorder.messages.size(), parses ? 0 : 1);
        // The key is present even for an action without tips, so value() alone could not tell that
        // case from a failed load.
        QCOMPARE(map.contains(QStringLiteral("A")), parses);
        QFETCH(QString, tipsOfA);
        QCOMPARE(map.value(QStringLiteral("A")), tipsOfA);
        QVERIFY(!map.contains(QStringLiteral("B")));
    }

    // A missing file says so twice and leaves the table empty.
    void tipsMissingFile()
    {
        QTemporaryDir dir;
        KelvMessageRecorder recorder;
        QMap<QString, QString> map;
        KelvTipsBuilder builder;
        builder.setTipsMap(&map);
        QVERIFY(!builder.loadTips(dir.filePath(QStringLiteral("none.xml"))));
        // The failure to open is reported first and the failed parse second, and the checks below
        // rely on that order.
        QCOMPARE(recorder.messages.size(), 2);
        QVERIFY(recorder.messages.at(0).text.startsWith(QStringLiteral("Cannot open file")));
        QVERIFY(recorder.messages.at(1).text.startsWith(QStringLiteral("Parsing error for file")));
        QVERIFY(map.isEmpty());
    }

    // The shipped file parses and holds every row, the highlights escaped.
    void shippedTips()
    {
        QMap<QString, QString> map;
        KelvTipsBuilder builder;
        builder.setTipsMap(&map);
        QVERIFY(builder.loadTips(QStringLiteral(":/KelvUI/Resources/tips_design.xml")));
        QCOMPARE(map.value(QStringLiteral("CFDFF32F-8380-42b3-A87F-6A351A211283")), QStringLiteral("White Balance"));
        // Tips of one tool are separated by semicolons, so this entry holds three: one each for
        // Ctrl, Alt and Shift.
        QCOMPARE(map.value(QStringLiteral("95EDCB73-6A06-4479-BC81-893395270521")).split(';').size(), 3);

        // The text shared by the brush-like tools, put together from the same highlight pattern
        // the reader produces. It holds two tips, split at the semicolon.
        const QString brush = kHighlight.arg(QStringLiteral("Shift+Wheel")) + " to change " + kHighlight.arg("radius") + ';'
                              + kHighlight.arg(QStringLiteral("Alt+Wheel")) + " to change " + kHighlight.arg("hardness");
        // Holds the full content of the shipped file, keyed by tool. Two tools have an empty text
        // and are listed all the same, since the reader keeps such entries. The words are copied
        // as the file spells them.
        QMap<QString, QString> expected{
            {"CFDFF32F-8380-42b3-A87F-6A351A211283", "White Balance"},
            {"78FA90D6-64AA-4FDD-8840-D5C8B4630131", "Change color and tolerance in the toolbar"},
            {"95EDCB73-6A06-4479-BC81-893395270521",
             "Press " + kHighlight.arg("Ctrl") + " to enter " + kHighlight.arg("add") + " mode;Press " + kHighlight.arg("Alt")
                 + " to enter " + kHighlight.arg("Substract") + " mode;Press " + kHighlight.arg("Shift") + " to select a "
                 + kHighlight.arg("Square Area")},
            {"78FA90D6-64AA-4FDD-8840-D5C8B4632010", ""},
            {"E1D804F2-06CA-4f70-93D9-9A82DED610AE", ""},
        };
        // Brush, eraser, red eye, dodge, burn, blur and sharpen brushes, repair, clone stamp.
        for (const char *guid : {"78FA90D6-64AA-4FDD-8840-D5C8B4630101", "78FA90D6-64AA-4FDD-8840-D5C8B4630102",
                                 "78FA90D6-64AA-4FDD-8840-D5C8B4630106", "78FA90D6-64AA-4FDD-8840-D5C8B4630107",
                                 "78FA90D6-64AA-4FDD-8840-D5C8B4630108", "78FA90D6-64AA-4FDD-8840-D5C8B4630111",
                                 "78FA90D6-64AA-4FDD-8840-D5C8B4630112", "78FA90D6-64AA-4FDD-8840-D5C8B4630132",
                                 "78FA90D6-64AA-4FDD-8840-D5C8B463015"})
            expected.insert(QString::fromLatin1(guid), brush);
        // The maps are compared as a whole, so an extra entry in the shipped file fails as surely
        // as a missing or altered one.
        QCOMPARE(map, expected);
    }

    // Each language's tips hold the same tools with as many tips and highlights as the
    // English ones, in their own words.
    void localisedTips_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : kLanguages)
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void localisedTips()
    {
        QFETCH(QString, language);
        const QString path = QStringLiteral(":/KelvUI/Resources/%1/tips_design.xml").arg(language);
        // resourcePath has to find the language's own copy. If it fell back to the English file,
        // the dock would show English tips even though the translated file loads correctly below.
        QCOMPARE(KelvUI::resourcePath(QStringLiteral("tips_design.xml"), language), path);
        KelvMessageRecorder recorder;
        QMap<QString, QString> english;
        QMap<QString, QString> local;
        KelvTipsBuilder builder;
        builder.setTipsMap(&english);
        QVERIFY(builder.loadTips(QStringLiteral(":/KelvUI/Resources/tips_design.xml")));
        // One builder serves both files: pointing it at another map sends the next load there and
        // leaves the first map as it is.
        builder.setTipsMap(&local);
        QVERIFY(builder.loadTips(path));
        QVERIFY(recorder.messages.isEmpty());
        // QMap returns its keys sorted, so the translated file may list the tools in a different
        // order.
        QCOMPARE(local.keys(), english.keys());
        // The part of the pattern before the percent sign, that is the opening tag with its
        // colour. Counting it also catches a translation whose highlight has another colour.
        const QString open = kHighlight.section('%', 0, 0);
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString tips = local.value(it.key());
            // Splitting an empty text gives one empty part, so tools without tips compare as 1
            // with 1 and need no special case.
            QCOMPARE(tips.split(';').size(), it.value().split(';').size());
            QCOMPARE(tips.count(open), it.value().count(open));
            QCOMPARE(tips.count(QStringLiteral("</font>")), it.value().count(QStringLiteral("</font>")));
            // Equal texts would mean that an entry was left untranslated. Empty ones are exempt,
            // as there is nothing to translate.
            if (!it.value().isEmpty())
                QVERIFY2(tips != it.value(), qPrintable(it.key()));
        }
    }

    // Snapping against a widget from (100, 100) to (199, 199), panel 50 by 20.
    void snapPositions_data()
    {
        // Edges count as the last column or row inside, so the widget's right edge is 199. A panel
        // at x 203 is 4 away and snaps to 199; at 205 it is 6 away and stays. At x 48 its last
        // column is 97, 3 from 100, so it moves to 50. The rows at x 300 lie clear of the widget
        // sideways and still snap vertically, so the two axes are treated separately.
        QTest::addColumn<QPoint>("panelAt");
        QTest::addColumn<QPoint>("expected");
        QTest::addColumn<bool>("snapped");
        QTest::newRow("left edge near the right edge") << QPoint(203, 150) << QPoint(199, 150) << true;
        QTest::newRow("right edge near the left edge") << QPoint(48, 150) << QPoint(50, 150) << true;
        QTest::newRow("6 pixels away") << QPoint(205, 150) << QPoint(205, 150) << false;
        QTest::newRow("top near the bottom") << QPoint(300, 202) << QPoint(300, 199) << true;
        QTest::newRow("bottom near the top") << QPoint(300, 77) << QPoint(300, 80) << true;
        QTest::newRow("corner") << QPoint(201, 203) << QPoint(199, 199) << true;
        QTest::newRow("far") << QPoint(500, 500) << QPoint(500, 500) << false;
    }
    void snapPositions()
    {
        QFETCH(QPoint, panelAt);
        // Starts as true so that the rows expecting false prove that the function writes the flag
        // in that case too.
        bool didSnap = true;
        const QPoint at = KelvTipsWidget::snapPosition(QRect(panelAt, QSize(50, 20)), {QRect(100, 100, 100, 100)}, &didSnap);
        QFETCH(QPoint, expected);
        QCOMPARE(at, expected);
        QFETCH(bool, snapped);
        QCOMPARE(didSnap, snapped);
        // With no widgets to snap to the flag must be cleared again, even if the call before had
        // set it.
        KelvTipsWidget::snapPosition(QRect(panelAt, QSize(50, 20)), {}, &didSnap);
        QVERIFY(!didSnap);
    }

    // A later widget at the same distance wins; vertical ties go to the top edge.
    void snapTies()
    {
        bool snapped = false;
        // Left edge 2 from the first widget's right edge and 2 from the second's.
        const QPoint x = KelvTipsWidget::snapPosition(QRect(102, 500, 50, 20),
                                                      {QRect(0, 0, 100, 10), QRect(0, 0, 104, 10)}, &snapped);
        QCOMPARE(x.x(), 103);
        // Panel rows 100 to 103 inside a widget of rows 98 to 105: both edges 5 away.
        const QPoint y = KelvTipsWidget::snapPosition(QRect(500, 100, 10, 4), {QRect(0, 98, 10, 8)}, &snapped);
        // Two moves are possible: the panel's top to the widget's last row, 105, or its bottom to
        // the widget's top, which puts the panel of 4 rows at 98 - 4 = 94. The second is expected.
        QCOMPARE(y.y(), 98 - 4);
    }

    // Dragging: a snapped panel stays put until the mouse is more than 9 pixels away.
    void dragUnsnapsAfterNinePixels()
    {
        QWidget anchor;
        anchor.setGeometry(400, 200, 100, 300);
        anchor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&anchor));
        KelvTipsWidget tips(nullptr);
        tips.addSnapWidget(&anchor);
        // Starts well clear of the anchor, which ends near x 500, so the panel is not snapped
        // before the drag begins.
        tips.move(600, 300);
        tips.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tips));
        // The frame offset is on both sides and cancels out, so this waits until pos() is (600,
        // 300). The window system may place the window some time after show().
        QTRY_COMPARE(tips.mapToGlobal(QPoint(0, 0)), QPoint(600, 300) + (tips.mapToGlobal(QPoint(0, 0)) - tips.pos()));
        // Distance from the window's outer corner, which pos() reports, to its content area.
        // Adding it to pos() gives the global position of the panel's visible left edge, which the
        // checks below compare with the anchor.
        const QPoint frame = tips.mapToGlobal(QPoint(0, 0)) - tips.pos();
        const QPoint anchorRight = anchor.mapToGlobal(QPoint(anchor.width() - 1, 0));

        // Builds the event by hand with matching local and global positions and delivers it at
        // once, so the panel has reacted before the next check. A release carries no pressed
        // buttons, as in real input.
        auto send = [&](QEvent::Type type, const QPoint &global) {
            QMouseEvent event(type, QPointF(tips.mapFromGlobal(global)), QPointF(global),
                              Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
            QApplication::sendEvent(&tips, &event);
        };
        const QPoint grab = tips.mapToGlobal(QPoint(10, 10));
        send(QEvent::MouseButtonPress, grab);
        // Bring the left edge 3 pixels right of the anchor's last column.
        const QPoint near = grab + QPoint(anchorRight.x() + 3 - tips.mapToGlobal(QPoint(0, 0)).x(), 0);
        send(QEvent::MouseMove, near);
        QVERIFY(tips.isSnapped());
        QCOMPARE(tips.pos().x() + frame.x(), anchorRight.x());
        // 9 pixels past the point where it snapped is not yet more than 9, so the panel holds its
        // place although the mouse has moved on.
        send(QEvent::MouseMove, near + QPoint(9, 0));
        QCOMPARE(tips.pos().x() + frame.x(), anchorRight.x());
        send(QEvent::MouseMove, near + QPoint(40, 0));
        QVERIFY(!tips.isSnapped());
        // Once free, the panel follows the mouse again. It was grabbed 10 pixels from its left
        // edge, so that edge lies at the mouse position, near.x() + 40, minus 10.
        QCOMPARE(tips.pos().x() + frame.x(), near.x() + 40 - 10);
        send(QEvent::MouseButtonRelease, near + QPoint(40, 0));
    }

    // The panel travels with the main frame and re-reads the start-up setting on show.
    void tipsFollowFrameAndSetting()
    {
        KelvTipsWidget tips(nullptr);
        tips.move(100, 100);
        // Notes where the panel stands before the main frame moves; moveOffset then applies the
        // frame's shift to it: (100 + 30, 100 - 20) = (130, 80).
        tips.prepareToMove();
        tips.moveOffset(QPoint(30, -20));
        QCOMPARE(tips.pos(), QPoint(130, 80));
        auto *box = tips.findChild<QCheckBox *>(QStringLiteral("checkBox"));
        QVERIFY(box);
        // Checking and then unchecking makes sure the box really changes to off, whatever state it
        // started in. Unchecking a box that is already off would send no signal, and the setting
        // would not be written.
        box->setChecked(true);
        box->setChecked(false);
        QVERIFY(!KelvGlobalSettings::getInstance()->isShowTips());
        // The setting is changed without touching the box, so the box being checked after show()
        // can only come from the panel reading the setting again.
        KelvGlobalSettings::getInstance()->setShowTips(true);
        // Has to be in place before show(), because the signal is sent while the panel is being
        // shown.
        QSignalSpy on(&tips, &KelvTipsWidget::tipsDialogOn);
        tips.show();
        QCOMPARE(on.count(), 1);
        QVERIFY(box->isChecked());
        saveShot(tips.grab().toImage(), QStringLiteral("tips.png"));
        QSignalSpy closed(&tips, &KelvTipsWidget::tipsClose);
        // The close button has to do both: announce the closing once through tipsClose and hide
        // the panel.
        tips.findChild<QPushButton *>(QStringLiteral("tB_close"))->click();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!tips.isVisible());
    }

private:
    // Holds the action list written in initTestCase. As a member it stays on disk for the whole
    // run and is removed together with the test object.
    QTemporaryDir m_dir;
    // Fixture actions by GUID, filled in initTestCase. The pointers come from the action manager,
    // and this class does not delete them.
    QHash<QString, QAction *> m_actions;
};

// Creates the application object the widgets need and runs the test class. The .moc file has to be
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_KelvSidebar)
#include "tst_kelvsidebar.moc"
