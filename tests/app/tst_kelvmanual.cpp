#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalShortcut.h"
#include "KelvMenuBar.h"
#include "KelvMessageSink.h"
#include "KelvStartedProgram.h"
#include "KelvUI.h"
#include "KelvWelcomeScreen.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTest>
#include <QTextDocumentFragment>

namespace {

const QString kHelp = QStringLiteral("C362A911-76BF-44c6-9D2B-1350EDCE19D8");
const QString kGuide = QStringLiteral("data/doc/Kelvari Quickstart Guide 1.0.html");
const QString kManual = QStringLiteral("data/doc/kelvari_manual_en.pdf");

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
        sink->setQueryHandler([this](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            if (query.kind == KelvMessageSink::Url) {
                m_opened << query.url;
                answer.accepted = true;
            }
            return answer;
        });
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
};

QTEST_MAIN(TestKelvManual)
#include "tst_kelvmanual.moc"
