#include "KelvAppTestSupport.h"
#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvMessageSink.h"
#include "KelvSwatch.h"
#include "KelvSwatchWidget.h"
#include "KelvTestActions.h"
#include "KelvTestDir.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString kFile = QStringLiteral("./data/swatch.kst");
constexpr int kFileSize75 = 4 + 11 * 75;

// The bytes of a palette file: a count and 11-byte records as given.
QByteArray paletteBytes(quint32 count, const QList<QByteArray> &records)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << count;
    for (const QByteArray &record : records)
        bytes += record;
    return bytes;
}

// One record: model, alpha and four 16-bit components, big-endian.
QByteArray record(qint8 model, quint16 alpha, quint16 a, quint16 b, quint16 c, quint16 d = 0)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << model << alpha << a << b << c << d;
    return bytes;
}

QByteArray rgbRecord(QColor color)
{
    return record(1, 65535, quint16(color.red() * 257), quint16(color.green() * 257), quint16(color.blue() * 257));
}

} // namespace

// The swatch panel: its palette file, the built-in palette, the grid's geometry and what
// clicks and double clicks on it do.
class TestKelvSwatches : public QObject
{
    Q_OBJECT

private:
    // The release of a click, or the events of a double click, at a point of the grid.
    static void send(QWidget *widget, QEvent::Type type, QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, point, widget->mapToGlobal(point), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
    static void click(QWidget *widget, QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        send(widget, QEvent::MouseButtonPress, point, button);
        send(widget, QEvent::MouseButtonRelease, point, button);
    }
    static void doubleClick(QWidget *widget, QPoint point)
    {
        click(widget, point);
        send(widget, QEvent::MouseButtonPress, point);
        send(widget, QEvent::MouseButtonDblClick, point);
        send(widget, QEvent::MouseButtonRelease, point);
    }

    // A grid laid out like the one of a 200-pixel panel: 15 columns.
    std::unique_ptr<KelvSwatchWidget> newGrid()
    {
        auto grid = std::make_unique<KelvSwatchWidget>();
        grid->setLayoutWidth(198);
        return grid;
    }

    QByteArray fileBytes() const { return m_dir->read(kFile); }

    std::unique_ptr<KelvTestDir> m_dir;
    KelvCanvasFixture m_document;
    QList<KelvMessageSink::Message> m_messages;
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message;
            return message.kind == KelvMessageSink::Question ? m_answer : QMessageBox::Ok;
        });
    }

    void init()
    {
        m_dir = std::make_unique<KelvTestDir>();
        QVERIFY(QDir().mkpath(QStringLiteral("data")));
        m_messages.clear();
        m_answer = QMessageBox::Yes;
        m_document.open(QSize(32, 32), QSize(64, 64));
        KelvCanvasFixture::canvas()->setFgColor(QColor(10, 20, 30));
    }

    void cleanup()
    {
        m_document.close();
        m_dir.reset();
    }

    void builtInPaletteWithoutFile()
    {
        auto grid = newGrid();
        const QVector<QColor> &palette = grid->palette();
        QCOMPARE(palette.size(), 75);
        const QStringList first = {"#ff0000", "#ffff00", "#00ff00", "#00ffff", "#0000ff", "#ff00ff", "#ffffff"};
        for (int i = 0; i < first.size(); ++i)
            QCOMPARE(palette[i].name(), first[i]);
        QCOMPARE(palette.last().name(), QStringLiteral("#434343"));
        // Duplicates stay where they are.
        QCOMPARE(palette[27], palette[28]);
        QCOMPARE(palette[33], palette[68]);
        QCOMPARE(palette[17], palette[72]);
        QCOMPARE(palette[22], palette[73]);
        for (const QColor &color : palette)
            QVERIFY(color.isValid());
        QVERIFY(!QFile::exists(kFile));
    }

    // A 200-pixel panel without a scroll bar lays the grid out 198 wide: 15 columns,
    // five rows of colours and an empty one.
    void panelGeometry()
    {
        KelvSwatch panel;
        QCOMPARE(panel.minimumSize(), QSize(200, 80));
        panel.resize(200, 100);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        KelvSwatchWidget *grid = panel.swatchWidget();
        QVERIFY(!panel.scrollArea()->verticalScrollBar()->isVisible());
        QCOMPARE(grid->layoutWidth(), 198);
        QCOMPARE(grid->size(), QSize(195, 78));
        QCOMPARE(panel.scrollArea()->size(), QSize(200, 100));

        // Each swatch is 12 pixels of its colour with a black line right of and below it.
        const QImage shot = grid->grab().toImage();
        saveShot(panel.grab().toImage(), QStringLiteral("swatches.png"));
        QCOMPARE(shot.pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(12, 12), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(13, 5), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(5, 13), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(14, 1), QColor(Qt::yellow));
        // Entry 51 sits in row 3, column 5.
        QCOMPARE(shot.pixelColor(1 + 13 * 5, 1 + 13 * 3), QColor(QStringLiteral("#9874a3")));
    }

    void hitTesting_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("index");
        QTest::newRow("first swatch's corner") << QPoint(0, 0) << 0;
        QTest::newRow("first swatch's black line") << QPoint(12, 12) << 0;
        QTest::newRow("second column") << QPoint(13, 0) << 1;
        QTest::newRow("second row") << QPoint(0, 13) << 15;
        QTest::newRow("last swatch") << QPoint(194, 64) << 74;
        QTest::newRow("empty row") << QPoint(0, 65) << -1;
        QTest::newRow("right of the grid") << QPoint(195, 0) << -1;
        QTest::newRow("left of the grid") << QPoint(-1, 5) << -1;
    }

    void hitTesting()
    {
        QFETCH(QPoint, point);
        QFETCH(int, index);
        auto grid = newGrid();
        QCOMPARE(grid->swatchAt(point), index);
    }

    // Any button's release over a swatch reports its colour; nothing is written.
    void clickReportsTheColour_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
    }

    void clickReportsTheColour()
    {
        QFETCH(Qt::MouseButton, button);
        auto grid = newGrid();
        QSignalSpy picked(grid.get(), &KelvSwatchWidget::colorPicked);
        click(grid.get(), QPoint(30, 5), button);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().first().value<QColor>(), QColor(Qt::green));
        // The picker makes it the foreground colour.
        QCOMPARE(KelvCanvasFixture::canvas()->getFgColor(), QColor(Qt::green));
        QCOMPARE(grid->palette().size(), 75);
        QVERIFY(!QFile::exists(kFile));
    }

    // The right button only picks: a click or double click on a swatch reports its
    // colour without asking to delete it, and on the empty space adds nothing.
    void rightButtonOnlyPicks_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("doubled");
        QTest::addColumn<bool>("picks");
        QTest::newRow("click on the empty space") << QPoint(3, 70) << false << false;
        QTest::newRow("double click on the empty space") << QPoint(3, 70) << true << false;
        QTest::newRow("click on a swatch") << QPoint(30, 5) << false << true;
        QTest::newRow("double click on a swatch") << QPoint(30, 5) << true << true;
    }

    void rightButtonOnlyPicks()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, doubled);
        QFETCH(bool, picks);
        KelvSwatch panel;
        panel.resize(200, 100);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        KelvSwatchWidget *grid = panel.swatchWidget();
        QSignalSpy picked(grid, &KelvSwatchWidget::colorPicked);
        QTest::mouseClick(grid, Qt::RightButton, {}, point);
        if (doubled) { // the second press comes as the double click
            QTest::mouseDClick(grid, Qt::RightButton, {}, point);
            QTest::mouseRelease(grid, Qt::RightButton, {}, point);
        }
        QCOMPARE(picked.isEmpty(), !picks);
        for (const QList<QVariant> &pick : std::as_const(picked))
            QCOMPARE(pick.first().value<QColor>(), QColor(Qt::green));
        QCOMPARE(grid->palette().size(), 75);
        QVERIFY(m_messages.isEmpty());
        QVERIFY(!QFile::exists(kFile));
    }

    // The empty space adds the foreground colour and writes the whole palette: 76
    // records of model 1, alpha 65535, the components times 257 and a zero.
    void addingWritesTheFile()
    {
        auto grid = newGrid();
        click(grid.get(), QPoint(0, 70));
        QCOMPARE(grid->palette().size(), 76);
        QCOMPARE(grid->palette().last(), QColor(10, 20, 30));
        QCOMPARE(grid->height(), 78); // 76 colours still fit 6 rows: 5 full and one
        const QByteArray bytes = fileBytes();
        QCOMPARE(bytes.size(), 840);
        QCOMPARE(bytes.left(4), QByteArray::fromHex("0000004c"));
        QCOMPARE(bytes.mid(4, 11), QByteArray::fromHex("01ffffffff000000000000"));
        QCOMPARE(bytes.mid(4 + 11 * 75, 11), rgbRecord(QColor(10, 20, 30)));
        QVERIFY(m_messages.isEmpty());

        KelvSwatchWidget reread;
        QCOMPARE(reread.palette(), grid->palette());
        // Reading alone writes nothing.
        QCOMPARE(fileBytes(), bytes);
    }

    // Colours of other models are read back in the model they were written with.
    void otherModelsRoundTrip()
    {
        auto grid = newGrid();
        const QList<QColor> colors = {QColor::fromHsv(200, 100, 50), QColor::fromCmyk(10, 20, 30, 40),
                                      QColor::fromHsl(300, 60, 90, 128)};
        for (const QColor &color : colors) {
            KelvCanvasFixture::canvas()->setFgColor(color);
            click(grid.get(), QPoint(0, 70 + 13));
        }
        KelvSwatchWidget reread;
        QCOMPARE(reread.palette().size(), 78);
        for (int i = 0; i < colors.size(); ++i) {
            // Colours of two different classic models never compare equal, so this also
            // checks the model.
            QCOMPARE(reread.palette()[75 + i], colors[i]);
        }
    }

    // A double click on the empty space adds the colour on its first release and then
    // asks about that colour; the release that ends the double click adds nothing more.
    // On a swatch it reports the colour first and then asks.
    void doubleClick_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("fileSize");
        QTest::newRow("empty space, yes") << QPoint(3, 70) << QMessageBox::Yes << "#0a141e" << 75 << 0 << kFileSize75;
        QTest::newRow("empty space, no") << QPoint(3, 70) << QMessageBox::No << "#0a141e" << 76 << 0 << 840;
        QTest::newRow("swatch, yes") << QPoint(16, 3) << QMessageBox::Yes << "#ffff00" << 74 << 1 << 4 + 11 * 74;
        QTest::newRow("swatch, no") << QPoint(16, 3) << QMessageBox::No << "#ffff00" << 75 << 1 << 0;
    }

    void doubleClick()
    {
        QFETCH(QPoint, point);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, asked);
        QFETCH(int, size);
        QFETCH(int, picks);
        QFETCH(int, fileSize);
        m_answer = answer;
        auto grid = newGrid();
        QSignalSpy picked(grid.get(), &KelvSwatchWidget::colorPicked);
        doubleClick(grid.get(), point);
        QCOMPARE(m_messages.size(), 1);
        const KelvMessageSink::Message &question = m_messages.first();
        QCOMPARE(question.kind, KelvMessageSink::Question);
        QCOMPARE(question.title, QStringLiteral("Alert"));
        QCOMPARE(question.text, QStringLiteral("Delete this color: ") + asked + QLatin1Char('?'));
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.defaultButton, QMessageBox::Yes);
        QCOMPARE(question.parent, nullptr);
        QCOMPARE(grid->palette().size(), size);
        QCOMPARE(picked.count(), picks);
        QCOMPARE(fileBytes().size(), fileSize);
        if (size == 74)
            QCOMPARE(grid->palette()[1].name(), QStringLiteral("#00ff00"));
    }

    // Damaged files load what fits, skip records of no colour, and are left as they are.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("colors");
        const QByteArray red = rgbRecord(Qt::red), blue = rgbRecord(Qt::blue);
        QTest::newRow("count far beyond the data") << paletteBytes(0x80000000u, {red, blue}) << QStringList{"#ff0000", "#0000ff"};
        QTest::newRow("largest count") << paletteBytes(0xffffffffu, {red}) << QStringList{"#ff0000"};
        QTest::newRow("last record cut short") << paletteBytes(3, {red, blue, red.left(6)}) << QStringList{"#ff0000", "#0000ff"};
        QTest::newRow("record of no colour") << paletteBytes(3, {red, record(0, 0, 0, 0, 0), blue}) << QStringList{"#ff0000", "#0000ff"};
        QTest::newRow("unknown model") << paletteBytes(2, {record(9, 65535, 1, 2, 3), blue}) << QStringList{"#0000ff"};
        QTest::newRow("count cut short") << QByteArray("\0\0", 2) << QStringList{};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }

    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, colors);
        QVERIFY(m_dir->write(kFile, bytes));
        auto grid = newGrid();
        QStringList names;
        for (const QColor &color : grid->palette())
            names << color.name();
        QCOMPARE(names, colors);
        QCOMPARE(fileBytes(), bytes);
        QVERIFY(!grid->loadSwatches(kFile));

        // The first change writes what was loaded, whole.
        click(grid.get(), QPoint(0, 70));
        QCOMPARE(fileBytes().size(), 4 + 11 * (colors.size() + 1));
    }

    // A count of 2^31 neither makes the reader allocate for it nor read for long.
    void hugeCountLoadsQuickly()
    {
        QVERIFY(m_dir->write(kFile, paletteBytes(0x80000000u, {rgbRecord(Qt::red)})));
        KelvSwatchWidget grid;
        QCOMPARE(grid.palette().size(), 1);
        QVERIFY(grid.palette().capacity() < 1024);
    }

    void validFileLoads()
    {
        QVERIFY(m_dir->write(kFile, paletteBytes(2, {rgbRecord(Qt::red), rgbRecord(QColor(1, 2, 3))})));
        KelvSwatchWidget grid;
        QVERIFY(grid.loadSwatches(kFile));
        QCOMPARE(grid.palette(), (QVector<QColor>{Qt::red, QColor(1, 2, 3)}));
    }

    // An unreadable palette starts empty, and the user can still add colours.
    void unreadableFileStartsEmpty()
    {
        QVERIFY(QDir().mkpath(kFile)); // a folder in the file's place
        auto grid = newGrid();
        QVERIFY(grid->palette().isEmpty());
        QCOMPARE(grid->swatchAt(QPoint(0, 0)), -1);
    }

    // A palette that cannot be written stays in memory; the failure is told once.
    void failedWritesAreReportedOnce()
    {
        QVERIFY(QDir(QStringLiteral("data")).removeRecursively());
        auto grid = newGrid();
        click(grid.get(), QPoint(0, 70));
        click(grid.get(), QPoint(0, 70 + 13));
        QCOMPARE(grid->palette().size(), 77);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().kind, KelvMessageSink::Warning);
        QVERIFY(m_messages.first().text.contains(kFile));
        QVERIFY(!QFile::exists(kFile));
    }

    // Without a document the empty space adds nothing.
    void noDocumentAddsNothing()
    {
        m_document.close();
        auto grid = newGrid();
        click(grid.get(), QPoint(0, 70));
        QCOMPARE(grid->palette().size(), 75);
        QVERIFY(!QFile::exists(kFile));
    }
};

QTEST_MAIN(TestKelvSwatches)
#include "tst_kelvswatches.moc"
