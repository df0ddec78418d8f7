#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvBatchActionWidget.h"
#include "KelvBatchDialog.h"
#include "KelvBatchDock.h"
#include "KelvCanvas.h"
#include "KelvChooserAnswer.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvFilterPresetsWidget.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalShortcut.h"
#include "KelvLayerManager.h"
#include "KelvLayersWidget.h"
#include "KelvMenuBar.h"
#include "KelvMessageSink.h"
#include "KelvPanelTyping.h"
#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
#include "KelvRawHistory.h"
#include "KelvRawParamHandler.h"
#include "KelvBatchInputWidget.h"
#include "KelvBatchOutputWidget.h"
#include "KelvRawUI.h"
#include "KelvScreenCutterWidget.h"
#include "KelvStartedProgram.h"
#include "KelvTestDngWriter.h"
#include "KelvToolBase.h"
#include "KelvToolWidget.h"
#include "KelvUI.h"
#include "KelvWelcomeScreen.h"
#include "KelvWindowUsers.h"
#include "KelvX11Input.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTableWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QUndoStack>

#include <functional>

namespace {

const QString kHelp = QStringLiteral("C362A911-76BF-44c6-9D2B-1350EDCE19D8");
const QString kGuide = QStringLiteral("data/doc/Kelvari Quickstart Guide 1.0.html");
const QString kManual = QStringLiteral("data/doc/kelvari_manual_en.pdf");
const QString kDigitalColorFilter = QStringLiteral("42DE8C84-4877-4d44-A45A-4221366981CA");
const QString kExtractTool = QStringLiteral("C19B4288-9DD2-4308-9D38-1EE056F7D9C3");

QString builtFile(const QString &name)
{
    return QDir(qEnvironmentVariable("KELV_APP_DIR")).filePath(name);
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString portable(const QKeySequence &key)
{
    return key.toString(QKeySequence::PortableText);
}

// A key of the shortcut tables: what a user presses, what the guide says it does and the
// languages whose menus lack it.
struct GuideKey
{
    QString key;
    QString does;
    QStringList notIn;
};

// The rows of the guide's shortcut tables,
// <tr [data-not-in="LANGUAGE ..."]><td class="key"><kbd>KEY</kbd></td><td>WHAT</td></tr>.
QList<GuideKey> guideKeys(const QString &html)
{
    QList<GuideKey> keys;
    static const QRegularExpression row(QStringLiteral(
        "<tr(?: data-not-in=\"([^\"]*)\")?><td class=\"key\"><kbd>([^<]+)</kbd></td><td>(.*?)</td></tr>"));
    for (auto match = row.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QString key = QTextDocumentFragment::fromHtml(found.captured(2)).toPlainText();
        keys.append({portable(QKeySequence::fromString(key, QKeySequence::PortableText)),
                     QTextDocumentFragment::fromHtml(found.captured(3)).toPlainText(),
                     found.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)});
    }
    return keys;
}

// A key the started program answers: the menu item it chooses (empty for keys of no menu).
struct LiveKey
{
    QString key;
    QString item;
};

bool inMenu(const QAction *action)
{
    const QList<QObject *> holders = action->associatedObjects();
    return std::any_of(holders.cbegin(), holders.cend(), [](QObject *holder) { return qobject_cast<QMenu *>(holder); });
}

// Every key the main window answers: the keys of the menus' items (less those shown there
// but left to other keys), the window's own shortcuts and the system-wide hot keys.
QList<LiveKey> liveKeys(QWidget *outer)
{
    QList<LiveKey> keys;
    for (QAction *action : KelvActionManager::getInstance()->findChildren<QAction *>()) {
        if (!inMenu(action) || action->shortcutContext() == Qt::WidgetShortcut)
            continue;
        // A key text the toolkit cannot read names no key anyone can press.
        for (const QKeySequence &key : action->shortcuts()) {
            if (!portable(key).isEmpty())
                keys.append({portable(key), action->text()});
        }
    }
    QWidget *window = KelvUI::getInstance();
    for (QShortcut *shortcut : outer->findChildren<QShortcut *>()) {
        if (shortcut->isEnabled() && (shortcut->parent() == window || shortcut->parent() == outer))
            keys.append({portable(shortcut->key()), QString()});
    }
    for (KelvGlobalShortcut *hotKey : window->findChildren<KelvGlobalShortcut *>())
        keys.append({portable(hotKey->shortcut()), QString()});
    return keys;
}

// The keys of a list, sorted.
template <class Key>
QStringList keysOf(const QList<Key> &keys)
{
    QStringList list;
    for (const Key &key : keys)
        list << key.key;
    list.sort();
    return list;
}

QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The guide less its shortcut tables: its text.
QString withoutTables(const QString &html)
{
    static const QRegularExpression table(QStringLiteral("<table[^>]*>.*?</table>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return QString(html).remove(table);
}

// A key the guide's text names, outside the tables, and where it works: in the main
// window, or in the place its <kbd data-context="PLACE"> names.
struct TextKey
{
    QString key;
    QString place;
};

QList<TextKey> textKeys(const QString &html)
{
    QList<TextKey> keys;
    static const QRegularExpression kbd(QStringLiteral("<kbd([^>]*)>(.*?)</kbd>"));
    static const QRegularExpression place(QStringLiteral("data-context=\"([^\"]*)\""));
    for (auto match = kbd.globalMatch(withoutTables(html)); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        keys.append({QTextDocumentFragment::fromHtml(found.captured(2)).toPlainText(),
                     place.match(found.captured(1)).captured(1)});
    }
    return keys;
}

// The keys of the text that work in the place ("" for the main window), each once.
QStringList textKeysIn(const QString &html, const QString &place)
{
    QStringList keys;
    for (const TextKey &key : textKeys(html)) {
        if (key.place == place && !keys.contains(key.key))
            keys << key.key;
    }
    return keys;
}

// Whether the text names one key as the program's menus write it, not two keys, a
// command line or a key by another name.
bool isKeyText(const QString &text)
{
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    return sequence.count() == 1 && portable(sequence) == text;
}

// The key as xdotool names it, from its text in the guide; empty for a text that names
// no key or a key this list leaves out.
QString serverKeyName(const QString &text)
{
    if (!isKeyText(text))
        return QString();
    const QKeyCombination combination = QKeySequence::fromString(text, QKeySequence::PortableText)[0];
    QString name;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & Qt::ControlModifier)
        name += QStringLiteral("ctrl+");
    if (modifiers & Qt::AltModifier)
        name += QStringLiteral("alt+");
    if (modifiers & Qt::ShiftModifier)
        name += QStringLiteral("shift+");
    const Qt::Key key = combination.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return name + QChar(QLatin1Char('a' + (key - Qt::Key_A)));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return name + QChar(QLatin1Char('0' + (key - Qt::Key_0)));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return name + QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    static const QMap<Qt::Key, QString> named{{Qt::Key_Escape, QStringLiteral("Escape")},
                                              {Qt::Key_Delete, QStringLiteral("Delete")},
                                              {Qt::Key_Return, QStringLiteral("Return")}};
    return named.contains(key) ? name + named.value(key) : QString();
}

// Waits for what a key sets off, on a busy machine too.
template <class Condition>
bool waitLong(Condition condition)
{
    return QTest::qWaitFor(condition, 15000);
}

KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

int layerCount()
{
    return document() ? document()->getLayerManager()->getLayerCount() : 0;
}

// The presets widget of the filter panel on the screen, if one is.
KelvFilterPresetsWidget *shownPresets()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (auto *presets : window->findChildren<KelvFilterPresetsWidget *>()) {
            if (presets->isVisible())
                return presets;
        }
    }
    return nullptr;
}

// The visible button of the widget with the text.
QPushButton *textButton(QWidget *widget, const QString &text)
{
    for (QPushButton *button : widget->findChildren<QPushButton *>()) {
        if (button->isVisible() && button->text() == text)
            return button;
    }
    return nullptr;
}

// The presets the filter has saved.
int presetCount(KelvToolBase *filter)
{
    const QStringList files = QDir(filter->getPresetsPath()).entryList(QDir::Files);
    return int(std::count_if(files.cbegin(), files.cend(), &KelvToolBase::isPresetFileName));
}

// The popup menus a key may have opened (Alt and a letter open the menu it underlines),
// closed before the next key.
void closePopups()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// A key of a place and what answering it looks like: true once the key did what the guide
// says, pressed as the window system delivers it.
using KeyCheck = std::function<bool(const QString &serverKey)>;

// Runs the checks of the keys the guide names in a place, in the order given. What is
// wrong, empty when nothing: a key the guide names there with no check, or one the
// program does not answer there.
QString placeKeyProblems(const QString &guide, const QString &place, const QList<QPair<QString, KeyCheck>> &checks,
                         const std::function<void()> &prepare = {})
{
    const QStringList named = textKeysIn(guide, place);
    QStringList unchecked = named;
    QStringList unanswered;
    for (const auto &[key, check] : checks) {
        if (!named.contains(key))
            continue;
        unchecked.removeAll(key);
        if (prepare)
            prepare();
        // Ctrl alone is held rather than pressed.
        const QString serverKey = key == QLatin1String("Ctrl") ? QStringLiteral("ctrl") : serverKeyName(key);
        if (serverKey.isEmpty() || !check(serverKey))
            unanswered << key;
        closePopups();
    }
    QStringList problems;
    if (!unchecked.isEmpty())
        problems << QStringLiteral("keys the guide names in the %1 with no check here: %2")
                        .arg(place, unchecked.join(QLatin1Char(' ')));
    if (!unanswered.isEmpty())
        problems << QStringLiteral("keys the guide names in the %1 that the program does not answer there: %2")
                        .arg(place, unanswered.join(QLatin1Char(' ')));
    return problems.join(QStringLiteral("; "));
}

void verifyPlaceKeys(const QString &guide, const QString &place, const QList<QPair<QString, KeyCheck>> &checks,
                     const std::function<void()> &prepare = {})
{
    const QString problems = placeKeyProblems(guide, place, checks, prepare);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// The text lines of each page of the PDF, the page's number at its foot left out.
QList<QStringList> pageLines(const QString &pdf)
{
    QList<QStringList> pages;
    const QStringList texts = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(QLatin1Char('\f'));
    for (int page = 0; page < texts.size(); ++page) {
        QStringList lines;
        for (const QString &line : texts[page].split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                lines << line.trimmed().normalized(QString::NormalizationForm_KC);
        }
        if (!lines.isEmpty() && lines.last() == QString::number(page + 1))
            lines.removeLast();
        pages << lines;
    }
    return pages;
}

} // namespace

// The quick-start guide and the PDF manual of the built application folder, reached as a
// user reaches them in the program started from a copy of that folder: the welcome
// screen's "Document", Help's menu entry and F1, in the language of the run. The guide's
// keyboard shortcuts are the keys the started program answers, and both files are whole:
// the page's pictures beside it, the PDF with its pages, pictures and keys.
class TestKelvManual : public QObject
{
    Q_OBJECT

private:
    QString m_language;
    KelvStartedProgram m_program;
    QTemporaryDir m_files;
    // Pages handed to the desktop, and those the welcome screen handed.
    QList<QUrl> m_opened;
    QList<QUrl> m_openedAtWelcome;

    QWidget *outer() const { return m_program.outerWindow(); }

    // The file Help must open in this language: the English manual, but the quick-start
    // page for Chinese, which has no manual of its own.
    QString expectedTarget() const
    {
        return m_language.startsWith(QLatin1String("zh_")) ? kGuide : kManual;
    }

    // Pages handed to the desktop are kept, as the desktop would open them; any other
    // question goes unanswered.
    void answerQueries()
    {
        KelvMessageSink::getInstance()->setQueryHandler([this](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            if (query.kind == KelvMessageSink::Url) {
                m_opened << query.url;
                answer.accepted = true;
            }
            return answer;
        });
    }

    QString guide() const { return readText(m_program.path(kGuide)); }

    // A new picture of one layer, opened as File > Open opens it, in the main window that
    // holds the keyboard. From here on the program's dialogs are its own, answered as a
    // user answers them.
    void openPicture()
    {
        KelvMessageSink::getInstance()->setDialogHandler({});
        static int pictures = 0;
        const QString picture = m_files.filePath(QStringLiteral("photo%1.jpg").arg(++pictures));
        QVERIFY(writeQuadrantJpeg(picture));
        const QPointer<KelvContext> before = document();
        KelvUI::getInstance()->loadFile(picture);
        QTRY_VERIFY(document() && document() != before.data());
        QTRY_COMPARE(layerCount(), 1);
        QVERIFY(kelvActivate(outer()));
    }

    // The filter panel of Digital Color Filter, opened from its menu item.
    KelvFilterPresetsWidget *openFilterPanel()
    {
        QAction *filter = KelvActionManager::getInstance()->getAction(kDigitalColorFilter);
        if (!filter)
            return nullptr;
        filter->trigger();
        if (!waitLong([] { return shownPresets() != nullptr; }))
            return nullptr;
        KelvFilterPresetsWidget *presets = shownPresets();
        return QTest::qWaitForWindowExposed(presets->window()) ? presets : nullptr;
    }

    void verifyOpensTheManual(const QList<QUrl> &opened)
    {
        QCOMPARE(opened.size(), 1);
        const QString path = opened.first().toLocalFile();
        QCOMPARE(path, m_program.path(expectedTarget()));
        QVERIFY2(QFileInfo(path).isFile() && QFileInfo(path).size() > 0, qPrintable(path));
        QVERIFY(QFileInfo(builtFile(expectedTarget())).isFile());
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_language = qEnvironmentVariable("KELV_TEST_LANGUAGE", QStringLiteral("en"));
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        answerQueries();
        // The welcome screen of the start: its "Document" button, as a user clicks it.
        sink->setDialogHandler([this](QDialog *dialog) {
            if (auto *screen = dialog->findChild<KelvWelcomeScreen *>()) {
                dialog->show();
                if (QTest::qWaitForWindowExposed(dialog)) {
                    QTest::mouseClick(screen->findChild<QPushButton *>(QStringLiteral("documentBtn")), Qt::LeftButton);
                    m_openedAtWelcome = std::exchange(m_opened, {});
                }
            }
            dialog->hide();
            return int(QDialog::Rejected);
        });
        QVERIFY(m_program.start(qEnvironmentVariable("KELV_APP_DIR"), m_language, QStringLiteral("Metro"), QString(),
                                {{QStringLiteral("Startup/Show_Wizard_When_Start"), QStringLiteral("true")}}));
        QVERIFY(QTest::qWaitForWindowExposed(outer()));
    }

    void cleanupTestCase()
    {
        KelvMessageSink::getInstance()->setQueryHandler({});
        KelvMessageSink::getInstance()->setDialogHandler({});
    }

    void welcomeDocumentOpensTheManual() { verifyOpensTheManual(m_openedAtWelcome); }

    // Help's entry in the Help menu, clicked, and F1.
    void helpOpensTheManual()
    {
        outer()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(outer()));
        QAction *help = KelvActionManager::getInstance()->getAction(kHelp);
        QVERIFY(help);
        auto *bar = outer()->findChild<KelvMenuBar *>();
        QVERIFY(bar);
        QMenu *menu = nullptr;
        for (QAction *top : bar->actions()) {
            if (top->menu() && top->menu()->actions().contains(help))
                menu = top->menu();
        }
        QVERIFY(menu);
        m_opened.clear();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(help).center());
        QTRY_VERIFY(!menu->isVisible());
        verifyOpensTheManual(std::exchange(m_opened, {}));

        QVERIFY(QTest::qWaitForWindowActive(outer()));
        QTest::keyClick(outer(), Qt::Key_F1);
        verifyOpensTheManual(std::exchange(m_opened, {}));
    }

    // The guide's tables list every key the program answers in this language, each once,
    // and no other; in English each key of a menu item names that item.
    void guideListsTheProgramsKeys()
    {
        QList<GuideKey> listed = guideKeys(readText(m_program.path(kGuide)));
        listed.removeIf([this](const GuideKey &key) { return key.notIn.contains(m_language); });
        const QList<LiveKey> live = liveKeys(outer());
        QStringList liveList = keysOf(live);
        QCOMPARE(liveList.removeDuplicates(), 0);
        QStringList listedList = keysOf(listed);
        QCOMPARE(listedList.removeDuplicates(), 0);
        QStringList unlisted, unknown;
        for (const QString &key : std::as_const(liveList)) {
            if (!listedList.contains(key))
                unlisted << key;
        }
        for (const QString &key : std::as_const(listedList)) {
            if (!liveList.contains(key))
                unknown << key;
        }
        QVERIFY2(unlisted.isEmpty() && unknown.isEmpty(),
                 qPrintable(QStringLiteral("not in the guide: %1; not in the program: %2")
                                .arg(unlisted.join(QLatin1Char(' ')), unknown.join(QLatin1Char(' ')))));
        if (m_language != QLatin1String("en"))
            return;
        for (const LiveKey &key : live) {
            if (key.item.isEmpty())
                continue;
            const auto row = std::find_if(listed.cbegin(), listed.cend(),
                                          [&](const GuideKey &guide) { return guide.key == key.key; });
            QVERIFY2(row->does.contains(key.item), qPrintable(key.key + QStringLiteral(": ") + row->does));
        }
    }

    // The page's pictures lie beside it; the PDF has pages, the same pictures and the keys.
    void guideAndManualAreWhole()
    {
        const QString html = readText(builtFile(kGuide));
        QStringList pictures;
        static const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
        for (auto match = image.globalMatch(html); match.hasNext();)
            pictures << match.next().captured(1);
        QVERIFY(pictures.size() >= 5);
        for (const QString &picture : std::as_const(pictures)) {
            QVERIFY2(!picture.contains(QLatin1Char(':')) && !picture.startsWith(QLatin1Char('/')), qPrintable(picture));
            QVERIFY2(!QImage(QFileInfo(builtFile(kGuide)).dir().filePath(picture)).isNull(), qPrintable(picture));
        }

        const QString manual = builtFile(kManual);
        const QString info = runTool(QStringLiteral("pdfinfo"), {manual});
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        QVERIFY2(pages.hasMatch() && pages.captured(1).toInt() >= 10, qPrintable(info));
        // A line a picture drawn (page, number, type, ...), under a head of two lines.
        int drawn = 0;
        for (const QString &line : runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), manual}).split(QLatin1Char('\n')))
            drawn += line.simplified().section(QLatin1Char(' '), 2, 2) == QLatin1String("image");
        QCOMPARE(drawn, pictures.size());
        const QString text = runTool(QStringLiteral("pdftotext"), {manual, QStringLiteral("-")});
        for (const GuideKey &key : guideKeys(html))
            QVERIFY2(text.contains(key.key), qPrintable(key.key));
    }

    // No heading of the guide ends a page of the PDF: each stands on the page of the text
    // it heads.
    void manualKeepsHeadingsWithTheirText()
    {
        const QString html = readText(builtFile(kGuide));
        QStringList headings;
        static const QRegularExpression heading(QStringLiteral("<h[1-6][^>]*>(.*?)</h[1-6]>"));
        for (auto match = heading.globalMatch(html); match.hasNext();)
            headings << QTextDocumentFragment::fromHtml(match.next().captured(1)).toPlainText().trimmed();
        QVERIFY(headings.size() > 10);
        const QList<QStringList> pages = pageLines(builtFile(kManual));
        QVERIFY(pages.size() >= 10);
        QStringList alone;
        for (int page = 0; page < pages.size(); ++page) {
            if (!pages[page].isEmpty() && headings.contains(pages[page].last()))
                alone << QStringLiteral("\"%1\" on page %2").arg(pages[page].last()).arg(page + 1);
        }
        QVERIFY2(alone.isEmpty(),
                 qPrintable(QStringLiteral("headings at the foot of a page: ") + alone.join(QStringLiteral(", "))));
    }

    // The folder of the user's own files that the guide names is where the program keeps
    // the batch presets, the raw presets and the picture wall's thumbnails.
    void guideNamesTheUsersFolder()
    {
        static const QRegularExpression item(QStringLiteral("<li>In your own folder <b>~/([^<]+)</b>(.*?)</li>"),
                                             QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch found = item.match(guide());
        QVERIFY(found.hasMatch());
        QStringList named;
        static const QRegularExpression folder(QStringLiteral("<b>([^<$~]+/)</b>"));
        for (auto match = folder.globalMatch(found.captured(2)); match.hasNext();)
            named << QDir::home().filePath(found.captured(1) + match.next().captured(1));
        KelvConfig *config = KelvConfig::getInstance();
        const QStringList folders{config->getBatchActionsPath(), config->getRawPresetPath(), config->getThumbCachePath()};
        for (const QString &kept : folders) {
            QVERIFY2(named.contains(QDir::cleanPath(kept) + QLatin1Char('/')),
                     qPrintable(kept + QStringLiteral(" is not among ") + named.join(QStringLiteral(", "))));
        }
    }

    // Every key the guide's text names for the main window is a key the program answers
    // in this language (but where the tables say this language's menus lack it), written
    // as the program writes it; and every key of the text stands in <kbd>, where these
    // checks see it.
    void guidesTextNamesTheMainWindowsKeys()
    {
        const QString html = guide();
        const QList<GuideKey> listed = guideKeys(html);
        const QStringList live = keysOf(liveKeys(outer()));
        QStringList unreadable, unknown;
        for (const QString &key : textKeysIn(html, QString())) {
            if (!isKeyText(key)) {
                unreadable << key;
                continue;
            }
            const auto row = std::find_if(listed.cbegin(), listed.cend(),
                                          [&](const GuideKey &listedKey) { return listedKey.key == key; });
            if (row != listed.cend() && row->notIn.contains(m_language))
                continue;
            if (!live.contains(key))
                unknown << key;
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(QStringLiteral("the guide's text names keys as the program does not write "
                                                                 "them: ")
                                                  + unreadable.join(QStringLiteral(", "))));
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("the guide's text names keys the main window does not "
                                                              "answer: ")
                                               + unknown.join(QLatin1Char(' '))));

        static const QRegularExpression kbd(QStringLiteral("<kbd[^>]*>.*?</kbd>"));
        const QString text = QTextDocumentFragment::fromHtml(withoutTables(html).remove(kbd)).toPlainText();
        // A modifier held for a click is no key of its own.
        static const QRegularExpression loose(
            QStringLiteral("\\b(?:Ctrl|Alt|Shift)\\+(?!(?:double-)?click\\b)\\S+|\\bF(?:[1-9]|1[0-2])\\b|\\b(?:Esc|Del)\\b"));
        const QRegularExpressionMatch outside = loose.match(text);
        QVERIFY2(!outside.hasMatch(), qPrintable(QStringLiteral("a key outside <kbd>: ") + outside.captured()));
    }

    // Y, the key of the Select menu's Extract Tool, typed in the main window as the window
    // system delivers it, opens the tool's window titled with that entry's name (after the
    // working size), the name the guide gives the tool in English.
    void extractToolsWindowHasItsMenuEntrysName()
    {
        openPicture();
        QAction *entry = KelvActionManager::getInstance()->getAction(kExtractTool);
        QVERIFY(entry);
        const QString name = QString(entry->text()).remove(QLatin1Char('&'));
        QString title;
        WindowUser user([](QWidget *window) { return window->findChild<QWidget *>(QStringLiteral("QuickSelectWidget")); },
                        [&](QWidget *window) {
                            title = window->windowTitle();
                            if (QPushButton *cancel = textButton(
                                    window, QCoreApplication::translate("KelvToolQuickSelectWidget", "Cancel")))
                                QTest::mouseClick(cancel, Qt::LeftButton);
                        });
        QVERIFY(kelvServerKeys(QStringLiteral("y")));
        QVERIFY(waitLong([&] { return user.used == 1; }));
        QCOMPARE(title, QStringLiteral("240 x 176 - ") + name); // the picture openPicture writes
        if (m_language == QLatin1String("en"))
            QVERIFY(guide().contains(name + QStringLiteral(" (<kbd>Y</kbd>)")));
    }

    // The keys the guide names in a filter's panel, pressed while the panel is open, as
    // the window system delivers them: P shows the presets, Alt+S saves one (the name it
    // asks for taken with Return), Del deletes the selected one (after a question answered
    // with Return), Ctrl held shows the picture without the filter until let go of, Esc closes the panel.
    void guidesTextNamesAFilterPanelsKeys()
    {
        openPicture();
        KelvFilterPresetsWidget *presets = openFilterPanel();
        QVERIFY(presets);
        auto *filter = qobject_cast<KelvToolBase *>(document()->getCurrentTool());
        QVERIFY(filter);
        KelvCanvas *canvas = document()->getCanvas();
        QVERIFY(canvas);
        const QPointer<QWidget> panel = presets->window();
        // The name a preset is saved under: the one offered, taken with Return.
        WindowUser namer(kelvIsNameInput, [](QWidget *window) {
            if (kelvActivate(window) && kelvServerKeys(QStringLiteral("Return")))
                waitLong([window] { return window->isHidden(); });
        });
        MessageBoxUser boxes;
        const auto pressed = [](const QString &key, const std::function<bool()> &done) {
            return kelvServerKeys(key) && waitLong(done);
        };
        verifyPlaceKeys(guide(), QStringLiteral("filter"), {
            {QStringLiteral("P"), [&](const QString &key) {
                 // Off the number boxes, where P is typing: on the presets' button, clicked.
                 QPushButton *button = presetsButton(presets);
                 const bool expanded = presets->expanded();
                 if (!button || !kelvServerClick(button, button->rect().center())
                     || !waitLong([&] { return presets->expanded() != expanded; }))
                     return false;
                 return pressed(key, [&] { return presets->expanded() == expanded; });
             }},
            {QStringLiteral("Alt+S"), [&](const QString &key) {
                 const int saved = presetCount(filter);
                 return pressed(key, [&] { return presetCount(filter) == saved + 1; });
             }},
            {QStringLiteral("Del"), [&](const QString &key) {
                 // A preset of the user's, saved with + in the presets shown and clicked there.
                 QPushButton *button = presetsButton(presets);
                 if (!presets->expanded() && (!button || !kelvServerClick(button, button->rect().center())))
                     return false;
                 auto *list = presets->findChild<QTableWidget *>();
                 if (!list || !waitLong([&] { return presets->expanded() && list->isVisible(); }))
                     return false;
                 if (!list->item(0, 0)) {
                     QPushButton *save = textButton(presets, QStringLiteral("+"));
                     if (!save || !kelvServerClick(save, save->rect().center()))
                         return false;
                 }
                 if (!waitLong([list] { return list->item(0, 0) != nullptr; }))
                     return false;
                 const QRect cell = list->visualItemRect(list->item(0, 0));
                 if (!kelvServerClick(list->viewport(), cell.center())
                     || !waitLong([list] { return list->hasFocus(); }))
                     return false;
                 boxes.answers = {MessageBoxUser::serverKeys(QStringLiteral("Return"))};
                 const int saved = presetCount(filter);
                 return pressed(key, [&] { return presetCount(filter) == saved - 1; });
             }},
            {QStringLiteral("Ctrl"), [&](const QString &key) {
                 // Held with the pointer still over the canvas, then let go of.
                 const QPoint over = canvas->mapToGlobal(canvas->rect().center());
                 const bool held = kelvServerPointTo(over) && kelvServerKeyDown(key)
                                   && waitLong([canvas] { return !canvas->isShowPreviewWhenApply(); });
                 return kelvServerKeyUp(key)
                        && waitLong([canvas] { return canvas->isShowPreviewWhenApply(); }) && held;
             }},
            {QStringLiteral("Esc"), [&](const QString &key) {
                 return pressed(key, [&] { return !panel || !panel->isVisible(); });
             }},
        }, [&] {
            // Each key from where the panel leaves the keyboard as it opens: on the panel.
            if (panel && panel->isVisible())
                kelvActivate(panel);
        });
        // Closed as Esc closes it, should the guide not name the key.
        if (panel && panel->isVisible() && kelvActivate(panel))
            kelvServerKeys(QStringLiteral("Escape"));
        QTRY_VERIFY(!panel || !panel->isVisible());
    }

    // The keys the guide names in the develop dialog of a camera-raw file, as the window
    // system delivers them to it: Ctrl+Z and Ctrl+Y step its history, Esc cancels. As the
    // guide says, the photo that was open went when the dialog came, so the cancelled
    // dialog leaves an empty Untitled Document.
    void guidesTextNamesTheDevelopDialogsKeys()
    {
        openPicture();
        KelvTestDngWriter writer;
        writer.width = 96;
        writer.height = 64;
        writer.layout = KelvTestDngWriter::Linear;
        writer.sample = [](int row, int col, int plane) {
            return uint16_t(((row + col) * 300 + plane * 9000) % 60000 + 1000);
        };
        const QString raw = m_files.filePath(QStringLiteral("scene.dng"));
        QVERIFY(writer.write(raw));
        KelvMessageSink::getInstance()->setDialogHandler({});

        QString problems = QStringLiteral("the develop dialog never showed");
        WindowUser user([](QWidget *window) { return qobject_cast<KelvRawUI *>(window) != nullptr; },
                        [&](QWidget *window) {
                            if (!kelvActivate(window)) {
                                problems = QStringLiteral("the develop dialog never held the keyboard");
                                return;
                            }
                            KelvRawContext *context = KelvRawContextManager::getInstance()->getCurrentContext();
                            KelvRawHistory *history = context->getHistory();
                            // A change of the user's to step back and forth over.
                            context->getParamHandler()->exposure.exposure = 0.5;
                            history->addMemo(QStringLiteral("Exposure: 0.5"), nullptr);
                            const auto stepped = [history](const QString &key, int by) {
                                const int before = history->getCurrentIndex();
                                return kelvServerKeys(key)
                                       && waitLong([=] { return history->getCurrentIndex() == before + by; });
                            };
                            problems = placeKeyProblems(guide(), QStringLiteral("develop"), {
                                {QStringLiteral("Ctrl+Z"), [&](const QString &key) { return stepped(key, -1); }},
                                {QStringLiteral("Ctrl+Y"), [&](const QString &key) {
                                     if (history->getCurrentIndex() == history->getMemos().size() - 1)
                                         history->undo();
                                     return stepped(key, 1);
                                 }},
                                {QStringLiteral("Esc"), [&](const QString &key) {
                                     return kelvServerKeys(key) && waitLong([window] { return window->isHidden(); });
                                 }},
                            });
                        });
        KelvUI::getInstance()->loadFile(raw);
        QTRY_COMPARE(user.used, 1);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QCOMPARE(layerCount(), 0); // cancelled: nothing opened
        QCOMPARE(document()->getFileName(), QCoreApplication::translate("KelvContext", "Untitled Document"));
        QVERIFY(guide().contains(QStringLiteral("an empty <b>Untitled Document</b>")));
    }

    // The keys the guide names in batch mode, as the window system delivers them to the
    // main window: Ctrl+Z and Ctrl+Y step the list of actions.
    void guidesTextNamesBatchModesKeys()
    {
        openPicture();
        KelvUI *ui = KelvUI::getInstance();
        ui->batch();
        KelvBatchDialog *batch = ui->batchPanel()->getBatchDialog();
        QTRY_VERIFY(batch->isVisible());
        const QString picture = m_files.filePath(QStringLiteral("batch.jpg"));
        QVERIFY(writeQuadrantJpeg(picture));
        answerChoosersWith(KelvMessageSink::OpenFiles, {picture});
        KelvBatchInputWidget *input = batch->getInputWidget();
        QTest::mouseClick(input->findChild<QPushButton *>(QStringLiteral("addFileBtn")), Qt::LeftButton);
        answerQueries();
        KelvBatchActionWidget *actions = batch->getActionWidget();
        QTRY_VERIFY(actions->getRecord());
        actions->onRotationAdded(QCoreApplication::translate("KelvBatchActionWidget", "CW 90 Degrees"));
        const QUndoStack *steps = actions->getUndoStack();
        QTRY_COMPARE(steps->index(), 1);
        QVERIFY(kelvActivate(outer()));
        const auto stepped = [steps](const QString &key, int by) {
            const int before = steps->index();
            return kelvServerKeys(key) && waitLong([=] { return steps->index() == before + by; });
        };
        const QString problems = placeKeyProblems(guide(), QStringLiteral("batch"), {
            {QStringLiteral("Ctrl+Z"), [&](const QString &key) { return stepped(key, -1); }},
            {QStringLiteral("Ctrl+Y"), [&](const QString &key) {
                 if (!steps->canRedo())
                     actions->undo();
                 return stepped(key, 1);
             }},
        });
        // Out of batch mode, the way the panel's Cancel leads.
        MessageBoxUser boxes;
        batch->getOutputWidget()->findChild<QGroupBox *>(QStringLiteral("sameFolderGroup"))->setChecked(true);
        QTest::mouseClick(input->findChild<QPushButton *>(QStringLiteral("clearBtn")), Qt::LeftButton);
        QTest::mouseClick(batch->findChild<QPushButton *>(QStringLiteral("cancelBtn")), Qt::LeftButton);
        QTRY_VERIFY(!document()->isBatching());
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // The keys the guide names in a screen capture, started with the capture key and
    // pressed as the window system delivers them: Return copies the rectangle dragged to
    // the clipboard, Esc ends the capture.
    void guidesTextNamesScreenCapturesKeys()
    {
        QList<KelvGlobalShortcut *> hotKeys = KelvUI::getInstance()->findChildren<KelvGlobalShortcut *>();
        QVERIFY(!hotKeys.isEmpty());
        const QString capture = serverKeyName(portable(hotKeys.first()->shortcut()));
        QVERIFY(!capture.isEmpty());
        const QRect dragged(200, 150, 120, 80);
        const auto captured = [&](const QString &key, bool drag, QDialog::DialogCode ending) {
            int result = -1;
            WindowUser user([](QWidget *window) { return qobject_cast<KelvScreenCutterWidget *>(window) != nullptr; },
                            [&](QWidget *window) {
                                auto *cutter = static_cast<QDialog *>(window);
                                if (!kelvActivate(cutter))
                                    return;
                                if (drag && !kelvServerDrag(cutter->mapToGlobal(dragged.topLeft()),
                                                            QPoint(dragged.width(), dragged.height())))
                                    return;
                                if (kelvServerKeys(key) && waitLong([cutter] { return cutter->isHidden(); }))
                                    result = cutter->result();
                            });
            return kelvServerKeys(capture) && waitLong([&] { return user.used == 1; }) && result == ending;
        };
        QVERIFY(kelvActivate(outer()));
        const QString problems = placeKeyProblems(guide(), QStringLiteral("capture"), {
            {QStringLiteral("Return"), [&](const QString &key) {
                 QGuiApplication::clipboard()->clear();
                 return captured(key, true, QDialog::Accepted)
                        && waitLong([&] { return QGuiApplication::clipboard()->image().size() == dragged.size(); });
             }},
            {QStringLiteral("Esc"), [&](const QString &key) { return captured(key, false, QDialog::Rejected); }},
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // What the guide says Del does without a selection, typed in the main window: with
    // one layer nothing, and nobody is asked; with two the current layer goes after a
    // question (Escape keeps it, Return deletes it).
    void deleteDoesWhatTheGuideSays()
    {
        openPicture();
        KelvCanvas *canvas = document()->getCanvas();
        QVERIFY(canvas);
        MessageBoxUser boxes;
        // F3 after Del: once the mosaic switched, Del has been taken too.
        const bool mosaic = canvas->isMosaicEnabled();
        QVERIFY(kelvServerKeys(QStringLiteral("Delete")) && kelvServerKeys(QStringLiteral("F3")));
        QTRY_VERIFY(canvas->isMosaicEnabled() != mosaic);
        QCOMPARE(boxes.seen.size(), 0);
        QCOMPARE(layerCount(), 1);
        QVERIFY(kelvServerKeys(QStringLiteral("F3")));
        QTRY_COMPARE(canvas->isMosaicEnabled(), mosaic);

        KelvUI::getInstance()->sideBar()->layersWidget()->duplicateLayer();
        QTRY_COMPARE(layerCount(), 2);
        boxes.answers = {MessageBoxUser::serverKeys(QStringLiteral("Escape")),
                         MessageBoxUser::serverKeys(QStringLiteral("Return"))};
        QVERIFY(kelvActivate(outer()));
        QVERIFY(kelvServerKeys(QStringLiteral("Delete")));
        QTRY_COMPARE(boxes.seen.size(), 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(layerCount(), 2);
        QVERIFY(kelvActivate(outer()));
        QVERIFY(kelvServerKeys(QStringLiteral("Delete")));
        QTRY_COMPARE(layerCount(), 1);
        QCOMPARE(boxes.seen.size(), 2);
    }
};

QTEST_MAIN(TestKelvManual)
#include "tst_kelvmanual.moc"
