#include "KelvMessageSink.h"
#include "KelvXcb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

namespace {

xcb_connection_t *server()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char *name)
{
    return KelvXcb::atom(server(), name, false);
}

void setWindowProperty(xcb_window_t window, const char *name, xcb_atom_t type, int format, const void *data, int count)
{
    xcb_change_property(server(), XCB_PROP_MODE_REPLACE, window, atom(name), type, uint8_t(format), uint32_t(count),
                        data);
}

void setText(xcb_window_t window, const char *name, const QByteArray &text)
{
    setWindowProperty(window, name, atom("UTF8_STRING"), 8, text.constData(), int(text.size()));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The width of the box the program shows with the title, closed with Return once shown.
int shownBoxWidth(const QString &title)
{
    int width = -1;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        look.stop();
        width = box->width();
        QTest::keyClick(box, Qt::Key_Return);
    });
    look.start();
    KelvMessageSink::information(title, QStringLiteral("x"));
    return width;
}

} // namespace

// Message boxes under openbox are as wide as its frame needs for their whole title, taken
// from the files openbox names on the root window; here a stand-in names files of its
// own. Numbers in them past any sense (a title face of 1e300 points, paddings of 2^31-1,
// negative or unreadable ones) still give a box within the screen: one whose title the
// frame needs more than the screen for is as wide as a box may be, and the others keep
// to their text.
class TestKelvFrameTitle : public QObject
{
    Q_OBJECT

private:
    const QString m_title = QStringLiteral("Save as a PostScript Document");
    int m_themes = 0;
    int m_plain = 0;
    int m_widest = 0;

    // Openbox as far as the program sees it: its check window naming it, and on the root
    // window the theme whose themerc holds `theme` and the configuration of a title face
    // of `size` points (none given: openbox's own).
    void standInOpenbox(const QByteArray &size, const QByteArray &theme)
    {
        const QByteArray name = "absurd" + QByteArray::number(++m_themes); // read anew
        const QString themerc = QDir::home().filePath(QStringLiteral(".themes/%1/openbox-3/themerc")
                                                          .arg(QString::fromLatin1(name)));
        QVERIFY(writeFile(themerc, theme));
        const QString rc = QDir::home().filePath(QStringLiteral(".config/openbox/%1.xml").arg(QString::fromLatin1(name)));
        QByteArray font = "<font place=\"ActiveWindow\"><name>DejaVu Sans</name><weight>bold</weight>";
        if (!size.isNull())
            font += "<size>" + size + "</size>";
        font += "</font>";
        QVERIFY(writeFile(rc, "<?xml version=\"1.0\"?>\n<openbox_config><theme><name>" + name
                                  + "</name><titleLayout>NLIMC</titleLayout>" + font + "</theme></openbox_config>\n"));

        xcb_connection_t *x = server();
        QVERIFY(x);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
        static xcb_window_t check = 0;
        if (!check) {
            check = xcb_generate_id(x);
            xcb_create_window(x, XCB_COPY_FROM_PARENT, check, screen->root, -10, -10, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
            setWindowProperty(check, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 32, &check, 1);
            setText(check, "_NET_WM_NAME", "Openbox");
            setWindowProperty(screen->root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 32, &check, 1);
        }
        setText(screen->root, "_OB_THEME", name);
        setText(screen->root, "_OB_CONFIG_FILE", QFile::encodeName(rc));
        xcb_flush(x);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server());
        standInOpenbox(QByteArray(), "padding.width: 3\n");
        m_plain = shownBoxWidth(m_title);
        // A face so large that no screen holds the title.
        standInOpenbox("300", "padding.width: 3\n");
        m_widest = shownBoxWidth(m_title);
        QVERIFY2(m_plain > 0 && m_plain < m_widest, qPrintable(QStringLiteral("%1, %2").arg(m_plain).arg(m_widest)));
        QVERIFY(m_widest <= QApplication::primaryScreen()->availableGeometry().width());
    }

    void absurdNumbers_data()
    {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<QByteArray>("theme");
        QTest::addColumn<bool>("widest");
        QTest::newRow("face of 1e300 points") << QByteArray("1e300") << QByteArray() << true;
        QTest::newRow("face of 2147483647 points") << QByteArray("2147483647") << QByteArray() << true;
        QTest::newRow("face of inf points") << QByteArray("inf") << QByteArray() << false;
        QTest::newRow("face of NaN points") << QByteArray("NaN") << QByteArray() << false;
        QTest::newRow("face of -12 points") << QByteArray("-12") << QByteArray() << false;
        QTest::newRow("padding 2147483647") << QByteArray() << QByteArray("padding.width: 2147483647\n") << true;
        QTest::newRow("padding of 40 digits")
            << QByteArray() << QByteArray("padding.width: 1234567890123456789012345678901234567890\n") << true;
        QTest::newRow("padding -2147483648") << QByteArray() << QByteArray("padding.width: -2147483648\n") << false;
        QTest::newRow("padding 1e300") << QByteArray() << QByteArray("padding.width: 1e300\n") << false;
        QTest::newRow("border 2147483647") << QByteArray() << QByteArray("border.width: 2147483647\n") << false;
        QTest::newRow("client padding 2147483647")
            << QByteArray() << QByteArray("window.client.padding.width: 2147483647\n") << false;
        QTest::newRow("shadow offset -2147483648")
            << QByteArray() << QByteArray("window.active.label.text.font: shadow=y:shadowoffset=-2147483648\n") << true;
        QTest::newRow("all at 2147483647")
            << QByteArray("2147483647")
            << QByteArray("padding.width: 2147483647\nborder.width: 2147483647\n"
                          "window.client.padding.width: 2147483647\n"
                          "window.active.label.text.font: shadow=y:shadowoffset=2147483647\n")
            << false;
    }

    void absurdNumbers()
    {
        QFETCH(QByteArray, size);
        QFETCH(QByteArray, theme);
        QFETCH(bool, widest);
        standInOpenbox(size, theme);
        const int width = shownBoxWidth(m_title);
        if (widest) {
            QCOMPARE(width, m_widest);
            return;
        }
        QVERIFY2(width >= m_plain / 2 && width <= m_widest,
                 qPrintable(QStringLiteral("%1 within %2 to %3").arg(width).arg(m_plain / 2).arg(m_widest)));
    }
};

QTEST_MAIN(TestKelvFrameTitle)
#include "tst_kelvframetitle.moc"
