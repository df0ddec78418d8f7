/*
 * Checks the shipped style sheets by what they draw: controls are shown under a skin, grabbed as
 * pictures and measured by pixel colour, mostly as the distance of text or marks from their
 * ground. The early tests set a skin on the bare application, and the cleanup after each of them
 * takes it off again. The last three drive the started program with real clicks and keys and read
 * its look from the screen. They share one program instance, which the first of them starts, so
 * the order in which the tests are declared matters.
 */
#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvMessageSink.h"
#include "KelvRadioToolBar.h"
#include "KelvSkinSettings.h"
#include "KelvStartedProgram.h"
#include "KelvStyle.h"
#include "KelvTestDir.h"
#include "KelvToolCategoryListModel.h"
#include "KelvToolCategoryListWidget.h"
#include "KelvToolTreeWidget.h"
#include "KelvToolWidget.h"
#include "KelvUI.h"
#include "KelvWizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWizardPage>

#include <functional>
#include <limits>

namespace {

// The folder comes from the environment on each call. With the variable unset the result is
// "/data/skin", an absolute path, and not an error.
QString skinFolder()
{
    return qEnvironmentVariable("KELV_APP_DIR") + QStringLiteral("/data/skin");
}

// The style sheets of the application folder, as the program finds them.
QStringList shippedSkins()
{
    QStringList skins;
    // completeBaseName drops only the last suffix, so "Metro.qss" gives "Metro" and "a.b.qss"
    // gives "a.b". The functions that read a sheet append ".qss" again and so reach the same file.
    for (const QString &sheet : QDir(skinFolder()).entryList({QStringLiteral("*.qss")}, QDir::Files))
        skins << QFileInfo(sheet).completeBaseName();
    return skins;
}

// One row of test data for each shipped skin.
void addSkinRows()
{
    // The column must be called "skin", since the tests fetch it under that name. No sheet means
    // no row, which is why the start of the run insists on one.
    QTest::addColumn<QString>("skin");
    for (const QString &skin : shippedSkins())
        QTest::newRow(qPrintable(skin)) << skin;
}

// Replaces the style sheet of the whole application, not of one widget, so widgets that already
// exist are restyled too. When the sheet cannot be opened the former one stays in force and the
// result is false.
bool applySkin(const QString &skin)
{
    QFile sheet(skinFolder() + QLatin1Char('/') + skin + QStringLiteral(".qss"));
    if (!sheet.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

// The sum of the three channel differences, from 0 to 765 (black against white); alpha plays no
// part. For example #333333 and #404040 differ by 13 in each channel and so by 39.
int colourDistance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// How far the text of an area stands out from its ground: the ground is the area's most
// frequent colour, the text its pixel farthest from it.
int inkContrast(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    // The part of the area outside the picture is dropped. An area wholly outside leaves nothing
    // to count, and the contrast is then 0, which fails a test that asks for a minimum.
    const QRect inside = area.intersected(image.rect());
    // Alpha is forced to opaque in the key, so that pixels of the same colour are counted together
    // whatever their alpha byte holds.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    QRgb ground = 0;
    int most = 0;
    // Finds the most frequent colour. With 900 white pixels, 60 grey and 10 black ones, white is
    // the ground and the contrast is 765, so the softened edges of letters do not lower the
    // result.
    for (auto colour = counts.begin(); colour != counts.end(); ++colour) {
        if (colour.value() > most) {
            most = colour.value();
            ground = colour.key();
        }
    }
    // A single far pixel decides, so a border or an icon inside the area counts as much as the
    // text does. Callers have to pass an area in which the text is the strongest thing drawn.
    int contrast = 0;
    for (auto colour = counts.begin(); colour != counts.end(); ++colour)
        contrast = std::max(contrast, colourDistance(colour.key(), ground));
    return contrast;
}

// An enabled and a disabled control of one kind, shown: the areas of their texts in the
// host's grab.
struct KelvControlPair {
    // Owns the window or menu and, through it, the compared widgets. It has to live until the
    // picture has been taken.
    std::unique_ptr<QWidget> host;
    // Both rectangles are in the host's coordinates and stay invalid when the host was never
    // exposed; the test checks for that before it measures.
    QRect enabled;
    QRect disabled;
};

using KelvPairMaker = std::function<KelvControlPair()>;

// Two widgets side by side in a window, the second disabled.
template <typename Widget>
KelvControlPair sideBySide(const std::function<Widget *(const QString &)> &make)
{
    KelvControlPair pair;
    pair.host = std::make_unique<QDialog>(); // on the skin's ground
    auto *row = new QHBoxLayout(pair.host.get());
    // Both widgets carry the same text, so a difference in contrast can only come from their
    // state. The maker returns them without a parent, and the layout hands them to the host, which
    // deletes them.
    Widget *live = make(QStringLiteral("Open Save"));
    Widget *dead = make(QStringLiteral("Open Save"));
    dead->setEnabled(false);
    row->addWidget(live);
    row->addWidget(dead);
    pair.host->show();
    // The layout gives the widgets their places when the window is shown, so the geometry is read
    // only after that. On a timeout the rectangles stay invalid.
    if (QTest::qWaitForWindowExposed(pair.host.get())) {
        pair.enabled = live->geometry();
        pair.disabled = dead->geometry();
    }
    return pair;
}

// A skin's rules: each selector of a rule (a list of selectors gives each the same
// declarations) to its declarations, property to value.
QMap<QString, QMap<QString, QString>> skinRules(const QString &skin)
{
    // A sheet that cannot be opened gives an empty map, so a lookup in it yields an empty value,
    // which is no valid colour.
    QFile sheet(skinFolder() + QLatin1Char('/') + skin + QStringLiteral(".qss"));
    if (!sheet.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(sheet.readAll());
    // Comments go first, because a brace, comma or semicolon inside one would break the splitting
    // below. The match is the shortest one and runs across lines, so two comments do not swallow
    // the rules between them.
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    // The first group is the text before a brace, the second the body up to the next closing
    // brace. Nested braces are not understood.
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    QMap<QString, QMap<QString, QString>> rules;
    for (auto match = rule.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        for (const QString &selector : found.captured(1).split(QLatin1Char(','))) {
            // The entry is created even when the body is empty, so asking for a selector tells
            // whether the sheet has a rule for it. A selector that occurs again adds to the same
            // entry, and a later value replaces the earlier one. "QScrollBar:vertical,
            // QScrollBar:horizontal { background: #222 }" gives two entries with the same
            // background.
            QMap<QString, QString> &declarations = rules[selector.simplified()];
            for (const QString &declaration : found.captured(2).split(QLatin1Char(';'))) {
                // Splits at the first colon only, so "image: url(:/a.png)" keeps "url(:/a.png)" as
                // its value. The blank piece after the last semicolon has no colon and is skipped.
                const int colon = declaration.indexOf(QLatin1Char(':'));
                if (colon > 0)
                    declarations.insert(declaration.left(colon).trimmed(), declaration.mid(colon + 1).trimmed());
            }
        }
    }
    return rules;
}

// What the screen shows of a widget.
QImage onScreen(const QWidget *widget)
{
    // Window 0 is the whole desktop, so the picture holds what really lies at that place,
    // including a menu, a tool tip or another window on top. A widget's own grab would paint it
    // afresh and miss that. The widget must therefore be visible and uncovered.
    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    return widget->screen()->grabWindow(0, corner.x(), corner.y(), widget->width(), widget->height()).toImage();
}

// The share of an image's pixels within a tolerance of a colour.
double colourShare(const QImage &image, const QColor &colour)
{
    // The share runs from 0 to 1: 60 matching pixels in a picture of 12 by 100 give 0.05. The
    // tolerance lets slightly shaded pixels count as the colour.
    const KelvColourSpot spot = findColour(image, colour, 12);
    return double(spot.count) / (image.width() * image.height());
}

// The map holds functions, not widgets, so the data function can list the kinds without creating a
// control. Its keys serve as row names, as the value looked up by the test and as part of the
// picture's file name.
QMap<QString, KelvPairMaker> pairMakers()
{
    return {
        {QStringLiteral("menu entry"),
         [] {
             // A menu is a window of its own, so it is the host itself, and the geometry of its
             // actions is already in the coordinates of the grab.
             KelvControlPair pair;
             auto menu = std::make_unique<QMenu>();
             QAction *open = menu->addAction(QStringLiteral("Open Save"));
             QAction *print = menu->addAction(QStringLiteral("Open Save"));
             print->setEnabled(false);
             menu->popup(QPoint(100, 100));
             if (QTest::qWaitForWindowExposed(menu.get())) {
                 pair.enabled = menu->actionGeometry(open);
                 pair.disabled = menu->actionGeometry(print);
             }
             // The move leaves the local pointer empty, so the rectangles have to be read before
             // it.
             pair.host = std::move(menu);
             return pair;
         }},
        {QStringLiteral("push button"),
         [] { return sideBySide<QPushButton>([](const QString &text) { return new QPushButton(text); }); }},
        {QStringLiteral("tool button"),
         [] {
             return sideBySide<QToolButton>([](const QString &text) {
                 auto *button = new QToolButton;
                 button->setText(text);
                 button->setToolButtonStyle(Qt::ToolButtonTextOnly);
                 return button;
             });
         }},
        {QStringLiteral("input"),
         [] { return sideBySide<QLineEdit>([](const QString &text) { return new QLineEdit(text); }); }},
        {QStringLiteral("tab"),
         [] {
             KelvControlPair pair;
             auto tabs = std::make_unique<QTabBar>();
             tabs->addTab(QStringLiteral("Open Save"));
             tabs->addTab(QStringLiteral("Open Save"));
             tabs->addTab(QStringLiteral("Open Save"));
             tabs->setCurrentIndex(2); // neither compared tab is the selected one
             // The tab is disabled after another one was made current; disabling the current tab
             // could move the selection to a tab under comparison.
             tabs->setTabEnabled(1, false);
             tabs->show();
             if (QTest::qWaitForWindowExposed(tabs.get())) {
                 // The tab bar is the host, so its tab rectangles need no mapping.
                 pair.enabled = tabs->tabRect(0);
                 pair.disabled = tabs->tabRect(1);
             }
             pair.host = std::move(tabs);
             return pair;
         }},
    };
}

} // namespace

// The shipped skins: disabled controls drawn dimmed, the wizard's titles readable, and the
// Theme page offering the skin in use with its preview.
class TestKelvSkins : public QObject
{
    Q_OBJECT

    std::unique_ptr<KelvStartedProgram> m_program;
    // Removed from disk with this object. The photo that the program opens is written here.
    QTemporaryDir m_pictures;
    // Set when the program is started and used in the names of the pictures, so that runs in
    // different languages do not overwrite each other.
    QString m_language;
    // Only the number of entries may be used. The dialogs belong to the program and may be gone
    // once their handler has returned.
    QList<QDialog *> m_dialogs; // the dialogs the program ran, each cancelled
    QStringList m_messages;     // and its messages

    // Searched for by object name on each call, so it works only while the program's main window
    // exists. The result is null when no such tool bar is found.
    KelvRadioToolBar *radioToolBar() const
    {
        return KelvUI::getInstance()->findChild<KelvRadioToolBar *>(QStringLiteral("m_radioToolBar"));
    }

    // The tool bar's button of an action of the action list, by the action's name.
    QToolButton *toolBarButton(const char *name) const
    {
        // Buttons are matched by the text they show at the moment, which makes the lookup
        // independent of the language. A button that stands for a group of tools changes its text
        // with the chosen tool, so look it up while it shows the wanted action and keep the
        // pointer. The result is null when the action is unknown or no button shows it.
        const QAction *action = KelvActionManager::getInstance()->getActionByName(QString::fromLatin1(name));
        for (QToolButton *button : radioToolBar()->buttons()) {
            if (action && button->text() == action->text())
                return button;
        }
        return nullptr;
    }

    // Moves the pointer onto the canvas, off every button.
    void pointerAway() const
    {
        // The simulated move tells Qt that the pointer has left the buttons, and setPos puts the
        // platform's pointer at the same point. Without this a hover look could end up in the
        // screen pictures and pass for a checked or live state.
        QWidget *canvas = KelvUI::getInstance()->centralWidget();
        QTest::mouseMove(canvas, canvas->rect().center());
        QCursor::setPos(canvas->mapToGlobal(canvas->rect().center()));
    }

    // The GUID of the current document's tool; empty for none.
    static QString currentTool()
    {
        // Either link may be missing, the document or its tool; both cases give the empty string.
        // The tests compare the result with the data of the tool's action.
        const KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
        const IKelvTool *tool = document ? document->getCurrentTool() : nullptr;
        return tool ? tool->getGUID() : QString();
    }

    // The side bar's list that holds the tool, with the tool's row, after a click on the
    // button of its page.
    static KelvToolCategoryListWidget *showToolInSidebar(const QString &guid, int *row)
    {
        // Walks through the lists of the dock until one holds the tool, then opens its page by a
        // real click. The row is written through the pointer and means something only when a list
        // is returned.
        KelvToolWidget *dock = KelvUI::getInstance()->sideBar();
        for (auto *list : dock->findChildren<KelvToolCategoryListWidget *>()) {
            const QList<ToolItem> &items = list->toolModel()->items();
            *row = -1;
            // Stops at the first item with the GUID; the row stays -1 when the list does not hold
            // it.
            for (int i = 0; i < items.size() && *row < 0; ++i)
                *row = items[i].guid == guid ? i : -1;
            // The stack knows whole pages, while the list sits somewhere inside one, so climb the
            // parents to the page widget.
            QWidget *page = list;
            while (page && !qobject_cast<KelvToolTreeWidget *>(page))
                page = page->parentWidget();
            const int index = dock->sidebarStack()->indexOf(page);
            if (*row < 0 || index < 0)
                continue;
            // The page's index in the stack is used as the index of its button, so this relies on
            // the two being in the same order.
            QWidget *button = dock->sidebarButtons()->widgetForAction(dock->sidebarButtons()->actions().at(index));
            QTest::mouseClick(button, Qt::LeftButton);
            // The click has to have brought the page up. A list that is still hidden is reported
            // as null, so that no test reads its place on the screen.
            return list->isVisible() ? list : nullptr;
        }
        return nullptr;
    }

    // An item of a side-bar list as the screen shows it.
    static QImage itemOnScreen(KelvToolCategoryListWidget *list, int row)
    {
        // visualRect is in the viewport's coordinates, hence the viewport is grabbed and not the
        // list with its frame. The row must be scrolled into view to be in the picture.
        return onScreen(list->viewport()).copy(list->visualRect(list->model()->index(row, 0)));
    }

    // Opens the menu of the menu bar that holds the action and clicks the action.
    static void clickMenuItem(QAction *action)
    {
        QMenuBar *bar = KelvUI::getInstance()->mainMenuBar();
        QAction *top = nullptr;
        // Only actions directly in a menu of the bar are found, not those of submenus. If several
        // menus hold the action, the last one is taken.
        for (QAction *entry : bar->actions())
            top = entry->menu() && entry->menu()->actions().contains(action) ? entry : top;
        // A check that fails in here marks the test as failed but returns from this helper only;
        // the calling test goes on.
        QVERIFY(top);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        // The menu must be open before the action has a place to click on.
        QTRY_VERIFY(top->menu()->isVisible());
        QTest::mouseClick(top->menu(), Qt::LeftButton, {}, top->menu()->actionGeometry(action).center());
        // Wait until the menu has closed, or it would cover part of the window in the next screen
        // picture.
        QTRY_VERIFY(!top->menu()->isVisible());
    }

    // Takes the program's outer window. In English the picture of "photo" is named
    // "skin-program-en-photo.png".
    void shot(const QString &what) const
    {
        saveShot(onScreen(m_program->outerWindow()), QStringLiteral("skin-program-%1-%2.png").arg(m_language, what));
    }

private slots:
    void initTestCase()
    {
        // Set before a widget is shown, so that the skins are tested on top of the same base style
        // throughout. The application takes ownership of the style.
        QApplication::setStyle(new KelvStyle);
        // Guards against a wrong or empty folder, which would leave the data functions without
        // rows. When this fails Qt Test runs none of the tests.
        QVERIFY(shippedSkins().contains(QStringLiteral("Metro")));
    }

    // The program, once started, keeps the style sheet it loaded.
    void cleanup()
    {
        // Runs after every row too, so a skin does not carry over into the next test.
        if (!m_program)
            qApp->setStyleSheet(QString());
    }

    void disabledLooksDisabled_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("kind");
        // Crosses each skin with each kind of control; with one skin and the five kinds there are
        // five rows, such as "Metro input".
        for (const QString &skin : shippedSkins()) {
            for (const QString &kind : pairMakers().keys())
                QTest::addRow("%s %s", qPrintable(skin), qPrintable(kind)) << skin << kind;
        }
    }

    // A disabled control's text stands out from its ground much less than the same text
    // of an enabled one beside it.
    void disabledLooksDisabled()
    {
        QFETCH(QString, skin);
        QFETCH(QString, kind);
        QVERIFY(applySkin(skin));
        // The kind is a key of the same map, so the function looked up is never empty; calling an
        // empty one would throw.
        const KelvControlPair pair = pairMakers().value(kind)();
        QVERIFY(pair.host && pair.enabled.isValid() && pair.disabled.isValid());
        const QImage shot = pair.host->grab().toImage();
        saveShot(shot, QStringLiteral("skin-%1-%2.png").arg(skin, kind));
        const int live = inkContrast(shot, pair.enabled);
        const int dead = inkContrast(shot, pair.disabled);
        // The enabled text has to be clearly readable itself. Without this floor a skin whose
        // texts are all faint would be judged by a ratio of two small numbers.
        QVERIFY2(live > 200, qPrintable(QString::number(live)));
        // The whole-number form of "less than 0.6 of the enabled contrast": with 500 for the
        // enabled text, the disabled one must stay below 300.
        QVERIFY2(dead * 10 < live * 6, qPrintable(QStringLiteral("enabled %1, disabled %2").arg(live).arg(dead)));
    }

    void wizardTitles_data()
    {
        addSkinRows();
    }

    // The wizard's title and subtitle stand out from the header they are drawn on.
    void wizardTitles()
    {
        QFETCH(QString, skin);
        QVERIFY(applySkin(skin));
        KelvWizard wizard(nullptr);
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        // The first page is shown at once and the second is reached with next(), so both headers
        // are measured in the same wizard.
        for (int page = 0; page < 2; ++page) {
            if (page > 0)
                wizard.next();
            const QImage shot = wizard.grab().toImage();
            saveShot(shot, QStringLiteral("skin-%1-wizard%2.png").arg(skin).arg(page));
            int found = 0;
            // The header's labels are recognised by their text, compared with the title and
            // subtitle of the page now shown. Hidden labels are left out, since their area would
            // show something else.
            for (const QLabel *label : wizard.findChildren<QLabel *>()) {
                const QString text = label->text();
                if (!label->isVisible()
                    || (text != wizard.currentPage()->title() && text != wizard.currentPage()->subTitle()))
                    continue;
                ++found;
                // The label may be nested deep, so its corner is mapped to the wizard, whose grab
                // is measured.
                const QRect area(label->mapTo(&wizard, QPoint(0, 0)), label->size());
                const int contrast = inkContrast(shot, area);
                QVERIFY2(contrast > 300, qPrintable(QStringLiteral("\"%1\": %2").arg(text).arg(contrast)));
            }
            // Exactly the title and the subtitle must have been measured; without this the loop
            // would pass when it matched no label.
            QCOMPARE(found, 2);
        }
    }

    // The Theme page of a fresh application folder offers the skin in use with its
    // preview, a picture of the program.
    void themePageOffersTheShippedSkin()
    {
        KelvTestDir folder;
        QVERIFY(layOutApplicationFolder(qEnvironmentVariable("KELV_APP_DIR"), folder.path(),
                                        {QStringLiteral("plugin")}));
        KelvSkinSettings page;
        auto *themes = page.findChild<QComboBox *>(QStringLiteral("skinComboBox"));
        QVERIFY(themes);
        // Exactly one entry: a second sheet in the shipped folder would have to be reflected here.
        QCOMPARE(themes->count(), 1);
        QCOMPARE(themes->currentText(), QStringLiteral("Metro"));
        page.resize(600, 400);
        saveShot(page.grab().toImage(), QStringLiteral("skin-theme-page.png"));
        const QImage preview = page.findChild<QLabel *>(QStringLiteral("skinLabel"))->pixmap().toImage();
        // The preview is to fill a width of 400 and keep a picture's proportions: one of 16 to 9
        // would be 225 high and pass.
        QCOMPARE(preview.width(), 400);
        QVERIFY(preview.height() > 200 && preview.height() <= 300);
        QSet<QRgb> colours;
        // Every fourth pixel in both directions is enough, at most 7500 for a preview of 400 by
        // 300. More than 200 different colours among them tell a picture of the program from a
        // flat or nearly empty one.
        for (int y = 0; y < preview.height(); y += 4) {
            for (int x = 0; x < preview.width(); x += 4)
                colours.insert(preview.pixel(x, y));
        }
        QVERIFY2(colours.size() > 200, qPrintable(QString::number(colours.size())));
    }

    void rulesForWhatTheSkinShows_data()
    {
        addSkinRows();
    }

    // Each skin draws the scroll bars of its views, a checked button apart from an
    // unchecked one and the tool bars' separators in its separator colour.
    void rulesForWhatTheSkinShows()
    {
        QFETCH(QString, skin);
        const QMap<QString, QMap<QString, QString>> rules = skinRules(skin);
        // First the text of the sheet: a missing rule is reported by its selector, before a
        // picture is compared.
        for (const char *selector : {"QScrollBar:vertical", "QScrollBar:horizontal", "QScrollBar::handle",
                                     "QScrollBar::add-line", "QScrollBar::sub-line", "QToolButton:checked",
                                     "QPushButton:checked", "QToolBar::separator"})
            QVERIFY2(rules.contains(QLatin1String(selector)), selector);
        // The value must be a plain colour. A gradient, a picture or a missing declaration gives
        // an invalid colour and fails the check below.
        const QColor track = QColor::fromString(rules.value(QStringLiteral("QScrollBar:vertical")).value("background"));
        const QColor handle = QColor::fromString(rules.value(QStringLiteral("QScrollBar::handle")).value("background"));
        const QColor separator =
            QColor::fromString(rules.value(QStringLiteral("QToolBar::separator")).value("background"));
        QVERIFY(track.isValid() && handle.isValid() && separator.isValid());

        QVERIFY(applySkin(skin));
        QDialog host;
        auto *layout = new QVBoxLayout(&host);
        auto *bar = new QToolBar;
        // Both buttons get the same plain glyph, so the checked state is the only thing in which
        // their pictures can differ.
        QPixmap glyph(16, 16);
        glyph.fill(Qt::gray);
        QToolButton *buttons[2];
        // The loop variable is a reference to the array's element, so the assignment fills the
        // array. The separator is added right after the first button, which makes it the second
        // action of the bar.
        for (QToolButton *&button : buttons) {
            button = new QToolButton;
            button->setCheckable(true);
            button->setIcon(QIcon(glyph));
            bar->addWidget(button);
            if (button == buttons[0])
                bar->addSeparator();
        }
        buttons[0]->setChecked(true);
        auto *list = new QListWidget;
        // Sixty rows in a height of 120 pixels do not fit, which forces the vertical scroll bar to
        // appear.
        for (int row = 0; row < 60; ++row)
            list->addItem(QStringLiteral("Row %1").arg(row));
        list->setFixedHeight(120);
        layout->addWidget(bar);
        layout->addWidget(list);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QImage shot = host.grab().toImage();
        saveShot(shot, QStringLiteral("skin-%1-rules.png").arg(skin));

        // Maps a widget's rectangle into the dialog's coordinates, which are those of the grabbed
        // picture.
        const auto area = [&host](const QWidget *widget) {
            return QRect(widget->mapTo(&host, QPoint(0, 0)), widget->size());
        };
        QVERIFY2(shot.copy(area(buttons[0])) != shot.copy(area(buttons[1])), "a checked button looks unchecked");
        // Action 1 is the separator: button, separator, button.
        QWidget *line = bar->widgetForAction(bar->actions().at(1));
        QVERIFY(line);
        QVERIFY2(closeTo(shot.pixel(area(line).center()), separator, 8),
                 qPrintable(QColor(shot.pixel(area(line).center())).name()));
        const QImage scrollBar = shot.copy(area(list->verticalScrollBar()));
        QVERIFY(list->verticalScrollBar()->isVisible());
        // The list has not been scrolled, so the handle is at the top and a point three pixels
        // above the lower end shows the track.
        QVERIFY2(closeTo(scrollBar.pixel(scrollBar.width() / 2, scrollBar.height() - 3), track, 8),
                 "the scroll bar's track is not the skin's");
        // The handle need only cover a twentieth of the bar, because its length depends on how
        // many rows the list holds.
        QVERIFY2(colourShare(scrollBar, handle) > 0.05, "the scroll bar's handle is not the skin's");
    }

    void cornerAndIndicatorsDrawn_data()
    {
        addSkinRows();
    }

    // The square where a view's two scroll bars meet is the skin's, not the toolkit's light
    // grey; a checked box or radio button stands out from the ground clearly more than an
    // unchecked one, and a disabled one less than the same one enabled.
    void cornerAndIndicatorsDrawn()
    {
        QFETCH(QString, skin);
        const QColor corner =
            QColor::fromString(skinRules(skin).value(QStringLiteral("QAbstractScrollArea::corner")).value("background"));
        QVERIFY(corner.isValid());
        // The skin names its pictures from the program's folder, the current one when it runs.
        const auto restore = qScopeGuard([previous = QDir::currentPath()] { QDir::setCurrent(previous); });
        // The former folder was captured before this change, and the guard brings it back on every
        // way out, also when a check below returns early.
        QVERIFY(QDir::setCurrent(qEnvironmentVariable("KELV_APP_DIR")));
        QVERIFY(applySkin(skin));
        QDialog host;
        auto *layout = new QGridLayout(&host);
        // Forty rows and twelve columns in 220 by 140 pixels need both scroll bars, and only then
        // is there a corner between them.
        auto *table = new QTableWidget(40, 12);
        table->setFixedSize(220, 140);
        layout->addWidget(table, 0, 0, 1, 4);
        QList<QAbstractButton *> boxes, radios;
        // The index encodes the state: 0 is unchecked and 1 checked, both enabled; 2 is unchecked
        // and 3 checked, both disabled. The comparisons below rely on this order.
        for (int i = 0; i < 4; ++i) {
            const bool checked = i % 2 == 1;
            const bool enabled = i < 2;
            const QString text = QStringLiteral("%1, %2").arg(checked ? "Checked" : "Unchecked", enabled ? "enabled" : "disabled");
            auto *box = new QCheckBox(text);
            auto *radio = new QRadioButton(text);
            // Radio buttons with one parent exclude each other by default, so checking the fourth
            // would uncheck the second.
            radio->setAutoExclusive(false);
            for (QAbstractButton *button : {static_cast<QAbstractButton *>(box), static_cast<QAbstractButton *>(radio)}) {
                button->setChecked(checked);
                button->setEnabled(enabled);
            }
            layout->addWidget(box, 1, i);
            layout->addWidget(radio, 2, i);
            boxes << box;
            radios << radio;
        }
        host.show();
        // Keeps the pointer off the controls, so that none of them is drawn in its hover look.
        QCursor::setPos(host.screen()->geometry().bottomRight());
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Gives the pending events of the moved pointer time to be handled and repainted before
        // the grab.
        QTest::qWait(50);
        const QImage shot = host.grab().toImage();
        saveShot(shot, QStringLiteral("skin-%1-corner-indicators.png").arg(skin));

        const QScrollBar *across = table->horizontalScrollBar();
        const QScrollBar *down = table->verticalScrollBar();
        QVERIFY(across->isVisible() && down->isVisible());
        // The corner has no widget of its own to ask for, so its place is derived: the column of
        // the vertical bar's middle and the row of the horizontal bar's middle.
        const QPoint meet(down->mapTo(&host, down->rect().center()).x(), across->mapTo(&host, across->rect().center()).y());
        QVERIFY2(closeTo(shot.pixel(meet), corner, 8), qPrintable(QColor(shot.pixel(meet)).name()));

        // A point in the dialog's margin, where only its background is drawn.
        const QRgb ground = shot.pixel(1, 1);
        // The mean colour distance of an indicator's pixels from the ground. A box of 16 by 16
        // with 60 border pixels at a distance of 200 gives 12000 / 256, about 47; a filled one
        // gives more.
        const auto strength = [&](QAbstractButton *button) {
            QStyleOptionButton option;
            option.initFrom(button);
            const bool box = qobject_cast<QCheckBox *>(button);
            const QRect inside = button->style()->subElementRect(box ? QStyle::SE_CheckBoxIndicator
                                                                     : QStyle::SE_RadioButtonIndicator,
                                                                 &option, button);
            const QRect area(button->mapTo(&host, inside.topLeft()), inside.size());
            qint64 sum = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    sum += colourDistance(shot.pixel(x, y), ground);
            // An empty rectangle counts as 0, and since the comparisons below are strict, it fails
            // them.
            return area.isEmpty() ? 0.0 : double(sum) / (area.width() * area.height());
        };
        for (const QList<QAbstractButton *> &kind : {boxes, radios}) {
            const double unchecked = strength(kind[0]), checked = strength(kind[1]);
            const double deadUnchecked = strength(kind[2]), deadChecked = strength(kind[3]);
            const QString values = QStringLiteral("%1: unchecked %2, checked %3, disabled unchecked %4, checked %5")
                                       .arg(QString::fromLatin1(kind[0]->metaObject()->className()))
                                       .arg(unchecked)
                                       .arg(checked)
                                       .arg(deadUnchecked)
                                       .arg(deadChecked);
            // With 40 for the unchecked mark, the checked one must exceed 72 and the disabled
            // unchecked one stay below 24.
            QVERIFY2(checked > 1.8 * unchecked, qPrintable(values));
            QVERIFY2(deadUnchecked < 0.6 * unchecked && deadChecked < 0.6 * checked, qPrintable(values));
            // Dimming must not wipe out the state: a disabled checked mark still has to differ
            // from a disabled unchecked one.
            QVERIFY2(deadChecked > 1.8 * deadUnchecked, qPrintable(values));
        }
    }

    void groupBoxMarksAsCheckBoxes_data()
    {
        addSkinRows();
    }

    // The box of a checkable group box (batch step 3, the raw white balance) is drawn by
    // the skin's rule for check boxes: in each state, checked or not, enabled or not, it
    // shows what a check box of that state shows, whole (no edge cut at the group's top),
    // so a checked one stands out and a disabled one fades.
    void groupBoxMarksAsCheckBoxes()
    {
        QFETCH(QString, skin);
        const auto restore = qScopeGuard([previous = QDir::currentPath()] { QDir::setCurrent(previous); });
        QVERIFY(QDir::setCurrent(qEnvironmentVariable("KELV_APP_DIR")));
        QVERIFY(applySkin(skin));
        // Opens the group box's style option, from which the style places its box.
        struct GroupBox : QGroupBox {
            using QGroupBox::QGroupBox;
            QRect mark() const
            {
                QStyleOptionGroupBox option;
                initStyleOption(&option);
                return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, this);
            }
        };
        QDialog host;
        auto *layout = new QGridLayout(&host);
        QList<GroupBox *> groups;
        QList<QCheckBox *> boxes;
        // The same coding of the four states as for the check boxes above, and each group box gets
        // a check box of its state as the model to match.
        for (int i = 0; i < 4; ++i) {
            const bool checked = i % 2 == 1;
            const bool enabled = i < 2;
            auto *group = new GroupBox(QStringLiteral("Group"));
            group->setCheckable(true);
            group->setChecked(checked);
            group->setEnabled(enabled);
            (new QVBoxLayout(group))->addWidget(new QLabel(QStringLiteral("Inside")));
            auto *box = new QCheckBox(QStringLiteral("Box"));
            box->setChecked(checked);
            box->setEnabled(enabled);
            layout->addWidget(group, 0, i);
            layout->addWidget(box, 1, i);
            groups << group;
            boxes << box;
        }
        host.show();
        QCursor::setPos(host.screen()->geometry().bottomRight());
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::qWait(50);
        const QImage shot = host.grab().toImage();
        saveShot(shot, QStringLiteral("skin-%1-group-box-marks.png").arg(skin));

        // Both marks are cut from one grab, so they share the same ground and the same moment.
        const auto markOf = [&](QWidget *widget, const QRect &inside) {
            return shot.copy(QRect(widget->mapTo(&host, inside.topLeft()), inside.size()));
        };
        const QRgb ground = shot.pixel(1, 1);
        const auto strength = [&](const QImage &mark) {
            qint64 sum = 0;
            for (int y = 0; y < mark.height(); ++y)
                for (int x = 0; x < mark.width(); ++x)
                    sum += colourDistance(mark.pixel(x, y), ground);
            return mark.isNull() ? 0.0 : double(sum) / (mark.width() * mark.height());
        };
        QList<double> strengths;
        for (int i = 0; i < 4; ++i) {
            QStyleOptionButton option;
            option.initFrom(boxes[i]);
            const QImage boxMark =
                markOf(boxes[i], boxes[i]->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, boxes[i]));
            // The style's rectangle of the group's box, searched a few pixels around for
            // where the box is drawn.
            const QRect around = groups[i]->mark();
            // The pixel loops run over the check box's size, so both pictures must have it.
            QCOMPARE(around.size(), boxMark.size());
            QImage groupMark;
            double meanApart = std::numeric_limits<double>::max();
            // Tries the 25 offsets of up to two pixels each way and keeps the one closest to the
            // check box. The starting value is the largest double, so the first candidate is taken
            // in any case.
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const QImage candidate = markOf(groups[i], around.translated(dx, dy));
                    qint64 apart = 0;
                    for (int y = 0; y < boxMark.height(); ++y)
                        for (int x = 0; x < boxMark.width(); ++x)
                            apart += colourDistance(candidate.pixel(x, y), boxMark.pixel(x, y));
                    const double mean = double(apart) / (boxMark.width() * boxMark.height());
                    if (mean < meanApart) {
                        meanApart = mean;
                        groupMark = candidate;
                    }
                }
            }
            // The limit allows for small shading differences only. In a mark of 16 by 16, one
            // missing edge of 16 pixels at a distance of 200 gives 3200 / 256 = 12.5, well above
            // 4.
            QVERIFY2(meanApart < 4, qPrintable(QStringLiteral("state %1: the group box's mark is %2 apart from a check box's")
                                                    .arg(i)
                                                    .arg(meanApart)));
            strengths << strength(groupMark);
        }
        // Only checked against unchecked is compared here, for the enabled pair and the disabled
        // pair. That a disabled mark fades follows from its match with the check box, whose fading
        // the indicator test measures.
        QVERIFY2(strengths[1] > 1.8 * strengths[0] && strengths[3] > 1.8 * strengths[2],
                 qPrintable(QStringLiteral("checked %1 and %2, unchecked %3 and %4")
                                .arg(strengths[1])
                                .arg(strengths[3])
                                .arg(strengths[0])
                                .arg(strengths[2])));
    }

    // The program as a user starts it, in the language of KELV_TEST_LANGUAGE (English when
    // unset), without a document: the tool bar's Save and Print are drawn disabled and do
    // nothing when clicked; after a photo is opened through the Open button they are live.
    void programToolBarFollowsItsActions()
    {
        m_language = qEnvironmentVariable("KELV_TEST_LANGUAGE", QStringLiteral("en"));
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        // Both handlers are in place before the program starts, so a message or dialog is recorded
        // and answered at once and cannot hold up the test. They stay for the next test, which
        // removes them.
        sink->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message.text;
            return QMessageBox::Cancel;
        });
        sink->setDialogHandler([this](QDialog *dialog) {
            m_dialogs << dialog;
            return int(QDialog::Rejected);
        });
        const QString photo = m_pictures.filePath(QStringLiteral("four.jpg"));
        QVERIFY(writeQuadrantJpeg(photo, QSize(1200, 800)));
        // From here on the cleanup leaves the style sheet alone, as the member is no longer empty.
        m_program = std::make_unique<KelvStartedProgram>();
        QVERIFY(m_program->start(qEnvironmentVariable("KELV_APP_DIR"), m_language, QStringLiteral("Metro"), QString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_program->outerWindow()));
        m_messages.clear(); // what start-up said is not this test's matter

        QToolButton *open = toolBarButton("Open");
        // Actions and buttons are listed in the same order, 0 for Save and 1 for Print; the loops
        // pair them by index.
        const QList<QAction *> actions{KelvActionManager::getInstance()->getActionByName(QStringLiteral("Save")),
                                       KelvActionManager::getInstance()->getActionByName(QStringLiteral("Print"))};
        const QList<QToolButton *> commands{toolBarButton("Save"), toolBarButton("Print")};
        QVERIFY(open && commands[0] && commands[1]);
        pointerAway();
        QList<QImage> dead;
        for (int i = 0; i < commands.size(); ++i) {
            QVERIFY(!commands[i]->isEnabled());
            // Watches the action itself, so a click that got through a disabled button would be
            // seen even if the command then did nothing.
            QSignalSpy triggered(actions[i], &QAction::triggered);
            QTest::mouseClick(commands[i], Qt::LeftButton);
            QCOMPARE(triggered.size(), 0);
        }
        QVERIFY2(m_messages.isEmpty() && m_dialogs.isEmpty(), qPrintable(m_messages.join('\n')));
        // The clicks left the pointer on a button. Move it away and let the window repaint before
        // the disabled look is recorded.
        pointerAway();
        QTest::qWait(100);
        for (QToolButton *button : commands)
            dead << onScreen(button);
        shot(QStringLiteral("no-document"));

        // Answers the file question with the photo and declines questions of another kind. The
        // path is captured by value, so the handler does not depend on this function's variables.
        sink->setQueryHandler([photo](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            answer.accepted = query.kind == KelvMessageSink::OpenFile;
            answer.files = QStringList{photo};
            return answer;
        });
        QTest::mouseClick(open, Qt::LeftButton);
        // Taken out right after the click, so the question has to be asked while the click is
        // handled, and later questions do not get the photo.
        sink->setQueryHandler({});
        QTRY_VERIFY(commands[0]->isEnabled() && commands[1]->isEnabled());
        pointerAway();
        for (int i = 0; i < commands.size(); ++i) {
            const QRect inside = commands[i]->rect();
            // The action may be enabled before the screen shows it, so wait until the picture
            // differs from the disabled one before measuring.
            QTRY_VERIFY(onScreen(commands[i]) != dead[i]);
            const int live = inkContrast(onScreen(commands[i]), inside);
            const int off = inkContrast(dead[i], inside);
            // The same bound as for the single controls: the disabled look has less than 0.6 of
            // the live contrast.
            QVERIFY2(off * 10 < live * 6, qPrintable(QStringLiteral("live %1, disabled %2").arg(live).arg(off)));
        }
        shot(QStringLiteral("photo"));
        QSignalSpy printed(actions[1], &QAction::triggered);
        QTest::mouseClick(commands[1], Qt::LeftButton);
        QCOMPARE(printed.size(), 1);
        QCOMPARE(m_dialogs.size(), 1); // the print dialog, cancelled
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
    }

    // A checked button looks checked: the tool bar's tool after a click, and in each of the
    // dock's button columns the current page's button, the side bar's with its checked picture.
    void programCheckedButtonsLookChecked()
    {
        // Needs the program the previous test started and its open photo; run alone, this test
        // stops here.
        QVERIFY(m_program);
        QToolButton *marquee = toolBarButton("Rectangular Marquee Tool");
        QVERIFY(marquee && marquee->isEnabled() && !marquee->isChecked());
        pointerAway();
        QTest::qWait(100);
        const QImage before = onScreen(marquee);
        QTest::mouseClick(marquee, Qt::LeftButton);
        QVERIFY(marquee->isChecked());
        pointerAway();
        QTRY_VERIFY(onScreen(marquee) != before);
        shot(QStringLiteral("marquee"));

        KelvToolWidget *dock = KelvUI::getInstance()->findChild<KelvToolWidget *>();
        QVERIFY(dock);
        // The dock's columns are found by behaviour: visible, checkable buttons that exclude each
        // other, grouped by parent widget. Other buttons in the dock are left out.
        QMap<QWidget *, QList<QToolButton *>> columns;
        for (QToolButton *button : dock->findChildren<QToolButton *>()) {
            if (button->isCheckable() && button->autoExclusive() && button->isVisible())
                columns[button->parentWidget()] << button;
        }
        QCOMPARE(columns.size(), 3);
        // The colour that the side bar's checked picture carries and the unchecked ones hardly
        // contain: over 2 percent of the pixels in the one, under 0.2 percent in the others.
        const QColor checkedGlyph(0x3f, 0x94, 0xd9);
        for (const QList<QToolButton *> &column : std::as_const(columns)) {
            QToolButton *current = nullptr;
            for (QToolButton *button : column)
                current = button->isChecked() ? button : current;
            QVERIFY(current && column.size() >= 2);
            // One pixel in from the corner lies beside the glyph and shows the button's
            // background.
            const QRgb ground = onScreen(current).pixel(1, 1);
            // The side bar is told from the other two columns by its size alone. A third button in
            // one of those would make it count as a side bar too.
            const bool sidebar = column.size() > 2;
            for (QToolButton *button : column) {
                if (button == current)
                    continue;
                const QImage other = onScreen(button);
                QVERIFY2(other.pixel(1, 1) != ground, qPrintable(button->text()));
                if (sidebar)
                    QVERIFY2(colourShare(other, checkedGlyph) < 0.002, qPrintable(button->text()));
            }
            if (sidebar)
                QVERIFY2(colourShare(onScreen(current), checkedGlyph) > 0.02, qPrintable(current->text()));
        }

        // Another page chosen: the look moves with the check.
        QList<QToolButton *> sidebar;
        for (const QList<QToolButton *> &column : std::as_const(columns))
            sidebar = column.size() > 2 ? column : sidebar;
        // Works with the first two buttons, so the current page must be one of them.
        QToolButton *current = sidebar[0]->isChecked() ? sidebar[0] : sidebar[1];
        QToolButton *next = sidebar[0]->isChecked() ? sidebar[1] : sidebar[0];
        // Both backgrounds are recorded before the click; afterwards the two buttons must have
        // exchanged them exactly.
        const QRgb checkedGround = onScreen(current).pixel(1, 1);
        const QRgb uncheckedGround = onScreen(next).pixel(1, 1);
        QTest::mouseClick(next, Qt::LeftButton);
        pointerAway();
        QTRY_COMPARE(onScreen(next).pixel(1, 1), checkedGround);
        QTRY_COMPARE(onScreen(current).pixel(1, 1), uncheckedGround);
        QVERIFY(colourShare(onScreen(next), checkedGlyph) > 0.02);
        shot(QStringLiteral("second-page"));
        KelvMessageSink::getInstance()->setMessageHandler({});
        KelvMessageSink::getInstance()->setDialogHandler({});
    }

    // The tool bar's check and the side bar's mark show the current tool, whatever chose
    // it: a click on its button, its key (B for the Brush), its item in the side bar or its
    // menu entry. A command (Select All, Inverse) leaves both where they were, and a tool
    // without a button leaves every button flat.
    void programCheckFollowsTheCurrentTool()
    {
        QVERIFY(m_program);
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        QStringList messages;
        sink->setMessageHandler([&messages](const KelvMessageSink::Message &message) {
            messages << message.text;
            return QMessageBox::Cancel;
        });
        KelvActionManager *actions = KelvActionManager::getInstance();
        QAction *brush = actions->getActionByName(QStringLiteral("Brush Tool"));
        QAction *arrowTool = actions->getActionByName(QStringLiteral("Arrow"));
        QAction *ellipse = actions->getActionByName(QStringLiteral("Ellipse Select Tool"));
        QAction *marqueeTool = actions->getActionByName(QStringLiteral("Rectangular Marquee Tool"));
        QAction *inverseCommand = actions->getActionByName(QStringLiteral("Inverse"));
        QVERIFY(brush && arrowTool && ellipse && marqueeTool && inverseCommand);
        // Fetched while the button still shows the marquee. The pointer stays good when another
        // tool of the group gives the button a new text.
        QToolButton *selection = toolBarButton("Rectangular Marquee Tool"); // the Selection group
        QToolButton *inverse = toolBarButton("Inverse");
        QToolButton *arrow = toolBarButton("Arrow");
        QVERIFY(selection && inverse && arrow);
        QWidget *outer = m_program->outerWindow();
        // Key presses reach the shortcuts only when the window is active, so wait for that before
        // the first key.
        outer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(outer));

        // Moves the pointer away on each reading, since the button just clicked would otherwise be
        // read in its hover look.
        const auto ground = [this](QToolButton *button) {
            pointerAway();
            return onScreen(button).pixel(1, 1);
        };
        // Starts from a known tool. The Arrow, not current now, gives the flat background, and the
        // clicked button, once it differs, the checked one; the later comparisons are exact
        // matches with these two.
        QTest::mouseClick(selection, Qt::LeftButton);
        QCOMPARE(currentTool(), marqueeTool->data().toString());
        const QRgb flat = ground(arrow);
        QTRY_VERIFY(ground(selection) != flat);
        const QRgb checked = ground(selection);
        // Only `on` of the three buttons is drawn checked (none when null).
        const auto onlyChecked = [&](QToolButton *on) {
            for (QToolButton *button : {selection, inverse, arrow}) {
                if (ground(button) != (button == on ? checked : flat))
                    return false;
            }
            return true;
        };
        int brushRow = -1;
        int arrowRow = -1;
        // Both tools must be in the same list, because the pictures of that one list serve for
        // both rows.
        KelvToolCategoryListWidget *tools = showToolInSidebar(brush->data().toString(), &brushRow);
        QVERIFY(tools && tools == showToolInSidebar(arrowTool->data().toString(), &arrowRow));
        pointerAway();
        QTest::qWait(100);
        const auto toolShots = [&](const QString &what) {
            shot(what);
            saveShot(onScreen(radioToolBar()), QStringLiteral("toolbar-%1-%2.png").arg(m_language, what));
            saveShot(onScreen(tools), QStringLiteral("tool-list-%1-%2.png").arg(m_language, what));
        };
        // Taken while the marquee is current, so these are the unmarked looks of both items, to
        // which they have to return later.
        const QImage brushItem = itemOnScreen(tools, brushRow);
        const QImage arrowItem = itemOnScreen(tools, arrowRow);

        QTest::keyClick(outer, Qt::Key_B);
        QCOMPARE(currentTool(), brush->data().toString());
        // The Brush has no button among the three, so each of them must be flat.
        QTRY_VERIFY(onlyChecked(nullptr));
        QTRY_VERIFY(itemOnScreen(tools, brushRow) != brushItem);
        toolShots(QStringLiteral("brush-key"));

        QTest::mouseClick(selection, Qt::LeftButton);
        QTRY_VERIFY(onlyChecked(selection));
        // Equality with the earlier picture shows that the mark is gone completely, not just
        // changed.
        QTRY_COMPARE(itemOnScreen(tools, brushRow), brushItem);
        QTest::keyClick(outer, Qt::Key_A, Qt::ControlModifier);
        QSignalSpy inverted(inverseCommand, &QAction::triggered);
        QTest::mouseClick(inverse, Qt::LeftButton);
        // Proves that the click reached the command; only then does the unchanged tool below mean
        // something.
        QCOMPARE(inverted.size(), 1);
        QCOMPARE(currentTool(), marqueeTool->data().toString());
        QTRY_VERIFY(onlyChecked(selection));
        toolShots(QStringLiteral("inverse-clicked"));

        QTest::mouseClick(tools->viewport(), Qt::LeftButton, {}, tools->visualRect(tools->model()->index(arrowRow, 0)).center());
        QCOMPARE(currentTool(), arrowTool->data().toString());
        QTRY_VERIFY(onlyChecked(arrow));
        QTRY_VERIFY(itemOnScreen(tools, arrowRow) != arrowItem);
        toolShots(QStringLiteral("side-bar-arrow"));

        clickMenuItem(ellipse);
        QCOMPARE(currentTool(), ellipse->data().toString());
        // The ellipse shares the Selection group's button, which must now show the new tool's text
        // and remain the checked one.
        QCOMPARE(selection->text(), ellipse->text());
        QTRY_VERIFY(onlyChecked(selection));
        QTRY_COMPARE(itemOnScreen(tools, arrowRow), arrowItem);
        toolShots(QStringLiteral("menu-ellipse"));
        // The handler refers to the local list, so it has to go before the list does.
        sink->setMessageHandler({});
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }
};

// A full QApplication, since the tests show widgets. The moc output is included below because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestKelvSkins)
#include "tst_kelvskins.moc"
