// The picture wall: cell layout and rows, listing and reading a folder with eviction of
// far cells, scrolling by wheel and inertial drag, the selection that only grows, the
// context menu, and opening pictures as documents or layers.
#include "../core/geometry/KelvTestDocument.h"
#include "KelvActionManager.h"
#include "KelvConfig.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageRecorder.h"
#include "KelvPictureItem.h"
#include "KelvPictureReader.h"
#include "KelvPictureWall.h"
#include "KelvPictureWallScene.h"
#include "KelvTestLayers.h"
#include "KelvTestProfiles.h"

#include <QAction>
#include <QBuffer>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const char kWallActions[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Actions>
  <Action name="Arrow" guid="68C28A18-38F6-4DF1-8705-B36032C8B5AC"/>
  <Action name="Merge to HDR" guid="{HDR}"/>
  <Action name="Undo" guid="{UNDO}" type="inside"/>
  <Action name="Redo" guid="{REDO}" type="inside"/>
  <Action name="Save" guid="{SAVE}" type="inside"/>
</Actions>
)";

// `count` small pictures named p000.png ... in the folder, each of its own colour.
bool writePictures(const QString &folder, int count)
{
    for (int i = 0; i < count; ++i) {
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 37) % 360, 200, 200));
        if (!image.save(QStringLiteral("%1/p%2.png").arg(folder).arg(i, 3, 10, QLatin1Char('0'))))
            return false;
    }
    return true;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

KelvPictureItem *cellOf(KelvPictureWallScene *scene, int index)
{
    for (KelvPictureItem *cell : scene->cells()) {
        if (cell->index() == index)
            return cell;
    }
    return nullptr;
}

void wheel(KelvPictureWall &wall, int delta)
{
    const QPointF at(wall.viewport()->rect().center());
    QWheelEvent event(at, wall.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(wall.viewport(), &event);
}

} // namespace

class TestPictureWall : public QObject
{
    Q_OBJECT

private:
    // A shown wall of `height` pixels on a folder of `count` pictures, all of whose
    // visible thumbnails have arrived.
    std::unique_ptr<KelvPictureWall> shownWall(int count, int height = 200)
    {
        m_folder = std::make_unique<QTemporaryDir>();
        if (!writePictures(m_folder->path(), count))
            return nullptr;
        auto wall = std::make_unique<KelvPictureWall>();
        wall->resize(800, height);
        wall->show();
        if (!QTest::qWaitForWindowExposed(wall.get()))
            return nullptr;
        wall->setPath(m_folder->path());
        return wall;
    }

    void openDocumentWithLayer()
    {
        m_document = kelvCurrentDocument();
        kelvShowOnCanvas(m_document.get(), QSize(40, 30));
        m_document->getLayerManager()->addLayer(kelvTestRasterLayer(QStringLiteral("base"), 40, 30, 1), false);
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<KelvContext> m_document;
    QTemporaryDir m_actions;

private slots:
    void initTestCase()
    {
        // The German run of the menu's language.
        if (qEnvironmentVariableIsSet("KELV_TEST_LANGUAGE"))
            QLocale::setDefault(QLocale(qEnvironmentVariable("KELV_TEST_LANGUAGE")));
        KELV_REQUIRE_GL();
        QFile list(m_actions.filePath(QStringLiteral("actions.xml")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(kWallActions);
        list.close();
        QVERIFY(KelvActionManager::getInstance(list.fileName())->getActionByName(QStringLiteral("Arrow")));
    }

    void cleanup()
    {
        if (m_document)
            KelvContextManager::getInstance()->removeContext(m_document.get());
        m_document.reset();
        m_folder.reset();
    }

    void layout_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<int>("boxHeight");
        QTest::addColumn<bool>("reflected");
        QTest::newRow("one row, index 5") << 5 << 1 << QPointF(830, -60) << 120 << false;
        QTest::newRow("two rows, index 5") << 5 << 2 << QPointF(332, 3) << 120 << false;
        QTest::newRow("three rows, index 5") << 5 << 3 << QPointF(166, 66) << 240 << true;
        QTest::newRow("three rows, index 3") << 3 << 3 << QPointF(166, -186) << 120 << false;
        QTest::newRow("rows out of range") << 5 << 7 << QPointF(830, -60) << 120 << false;
    }
    // Cells stand in columns of 166 and rows of 126 around the middle; the bottom row of
    // three has room for its reflection, a faded mirror of the top two thirds.
    void layout()
    {
        QFETCH(int, index);
        QFETCH(int, rows);
        QFETCH(QPointF, position);
        QFETCH(int, boxHeight);
        QFETCH(bool, reflected);
        KelvPictureItem cell(index, QStringLiteral("/pictures/a.jpg"), rows, nullptr);
        QCOMPARE(cell.pos(), position);
        QCOMPARE(cell.boundingRect(), QRectF(0, 0, 160, boxHeight));
        QImage thumbnail(160, 90, QImage::Format_RGB32);
        thumbnail.fill(Qt::white);
        cell.setImage(thumbnail);
        cell.setImage(QImage()); // ignored
        QCOMPARE(cell.thumbnail().size(), QSize(160, 90));
        QCOMPARE(cell.shape().boundingRect(), QRectF(0, 15, 160, 90));
        const QImage mirror = cell.reflection();
        QCOMPARE(!mirror.isNull(), reflected);
        if (reflected) {
            QCOMPARE(mirror.size(), QSize(160, 60));
            QCOMPARE(qAlpha(mirror.pixel(0, 0)), 127);
            QVERIFY(qAlpha(mirror.pixel(0, 59)) < 5);
        }
    }

    // The caption of a selected cell: a camera-raw file's long name without spaces, on
    // the narrow placeholder, breaks where it must and stays on the placeholder, below its
    // RAW badge; nothing of the name is lost.
    void captionKeepsToThePicture()
    {
        const QString name = QStringLiteral("Sommerurlaub_Nordseekueste_2024_0815_Sonnenuntergang_am_Strand_"
                                            "von_Sankt_Peter_Ording.nef");
        KelvPictureItem cell(0, QStringLiteral("/pictures/") + name, 1, nullptr);
        QVERIFY(cell.isRaw());
        const QStringList lines = cell.captionLines();
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join('|')));
        QVERIFY(lines.join(QString()) == name || lines.last().endsWith(QChar(0x2026)));

        QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        option.state = QStyle::State_Selected;
        cell.paint(&painter, &option, nullptr);
        painter.end();
        // The placeholder is 98 wide in the middle of the 160 of a cell: nothing on either
        // side but the selection frame's outer pixel.
        const QRect picture = QRect((160 - 98) / 2, 0, 98, 120).adjusted(-1, -1, 1, 1);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!picture.contains(x, y))
                    QVERIFY2(qAlpha(image.pixel(x, y)) == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }

    void rows_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rows");
        QTest::newRow("132 keeps the rows") << 132 << 2;
        QTest::newRow("133") << 133 << 1;
        QTest::newRow("258") << 258 << 1;
        QTest::newRow("259") << 259 << 2;
        QTest::newRow("384") << 384 << 2;
        QTest::newRow("385") << 385 << 3;
    }
    void rows()
    {
        QFETCH(int, height);
        QFETCH(int, rows);
        QCOMPARE(KelvPictureWallScene::rowsForHeight(height, 2), rows);
    }

    // The name filters: readable formats, then the raw suffixes not yet listed, then kvd.
    void nameFilters()
    {
        QStringList filters = KelvPictureWallScene::nameFilters();
        QVERIFY(filters.contains(QStringLiteral("*.png")));
        QVERIFY(filters.contains(QStringLiteral("*.dng"), Qt::CaseInsensitive));
        QCOMPARE(filters.constLast(), QStringLiteral("*.kvd"));
        QCOMPARE(filters.removeDuplicates(), 0);
    }

    // An empty folder lists nothing and keeps a strip of width 6; a missing path or the
    // folder already shown changes nothing; a file shows its folder.
    void folders()
    {
        QTemporaryDir empty;
        KelvPictureWall wall;
        wall.resize(600, 200);
        wall.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wall));
        wall.setPath(empty.path());
        QCOMPARE(wall.getCurrentDir(), empty.path());
        QCOMPARE(wall.wallScene()->sceneRect(), QRectF(-6, 0, 6, 0));
        QVERIFY(wall.wallScene()->records().isEmpty());

        QVERIFY(writePictures(empty.path(), 3));
        QVERIFY(!wall.wallScene()->setPath(empty.path()));
        QVERIFY(!wall.wallScene()->setPath(empty.path() + QStringLiteral("/missing")));
        QVERIFY(!wall.wallScene()->setPath(QString()));
        QVERIFY(wall.wallScene()->records().isEmpty());
        emit wall.refreshDirectory();
        QCOMPARE(wall.wallScene()->records().size(), 3);
        QCOMPARE(wall.wallScene()->sceneRect(), QRectF(-6, 0, 3 * 166 + 6, 0));
        QTRY_VERIFY(!wall.wallScene()->isReading());

        KelvPictureWall other;
        other.setPath(empty.path() + QStringLiteral("/p001.png"));
        QCOMPARE(other.wallScene()->folder(), QDir(empty.path()).absolutePath());
        QCOMPARE(QSettings(QStringLiteral("Norvast"), QStringLiteral("Kelvari")).value(QStringLiteral("PictureWall")),
                 QVariant(empty.path() + QStringLiteral("/p001.png")));
    }

    // The visible pictures get their thumbnails; scrolling through 300 pictures keeps
    // about a hundred cells, each near the visible part.
    void readingAndEviction()
    {
        auto wall = shownWall(300);
        QVERIFY(wall);
        KelvPictureWallScene *scene = wall->wallScene();
        QTRY_VERIFY(cellOf(scene, 3) && cellOf(scene, 3)->thumbnail().size() == QSize(160, 120));
        QCOMPARE(cellOf(scene, 3)->thumbnail().pixel(80, 60), QColor::fromHsv(111, 200, 200).rgb());
        QTRY_VERIFY(!scene->isReading() && scene->cells().size() >= 50);

        for (int step = 1; step <= 3; ++step) {
            wall->horizontalScrollBar()->setValue(wall->horizontalScrollBar()->maximum() * step / 3);
            const int first = int(wall->mapToScene(0, 0).x() / 166);
            QTRY_VERIFY_WITH_TIMEOUT(!scene->isReading() && cellOf(scene, qMin(first + 20, 299))
                                         && !cellOf(scene, qMin(first + 20, 299))->thumbnail().isNull(),
                                     20000);
            QVERIFY2(scene->cells().size() <= KelvPictureWallScene::kMaxCells + KelvPictureWallScene::kReaderCount,
                     qPrintable(QString::number(scene->cells().size())));
        }
        // Records without a cell are free to be read again.
        int withCells = 0;
        for (const PictureRecord &record : scene->records())
            withCells += record.state != PictureRecord::NoCell;
        QCOMPARE(withCells, scene->cells().size());
    }

    // A picture's clear half shows over the canvas's checkerboard, white at the top left
    // and grey 204 beside, never black; so does a picture whose cached thumbnail an
    // older build wrote with that half black.
    void transparencyShowsTheChecker()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QImage picture(320, 240, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.fillRect(0, 0, 160, 240, Qt::red);
        }
        const QString fresh = m_folder->filePath(QStringLiteral("a-fresh.png"));
        const QString cached = m_folder->filePath(QStringLiteral("b-cached.png"));
        QVERIFY(picture.save(fresh) && picture.save(cached));
        const QString oldCache = KelvConfig::getInstance()->getCacheFileName(cached);
        QVERIFY(picture.scaled(160, 120).save(oldCache, "BMP")); // as older builds stored it
        QCOMPARE(QImage(oldCache).pixel(120, 40), qRgb(0, 0, 0));

        KelvPictureWall wall;
        wall.resize(600, 200);
        wall.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wall));
        wall.setPath(m_folder->path());
        KelvPictureWallScene *scene = wall.wallScene();
        QTRY_VERIFY(cellOf(scene, 0) && !cellOf(scene, 0)->thumbnail().isNull() && cellOf(scene, 1)
                    && !cellOf(scene, 1)->thumbnail().isNull());
        QTRY_VERIFY(!scene->isReading());
        const QImage shown = wall.viewport()->grab().toImage();
        for (int index : {0, 1}) {
            const QPoint corner = wall.mapFromScene(cellOf(scene, index)->scenePos());
            const auto at = [&](int x, int y) { return shown.pixel(corner + QPoint(x, y)); };
            QCOMPARE(at(40, 40), qRgb(255, 0, 0));
            QCOMPARE(at(120, 40), qRgb(255, 255, 255)); // squares (15, 5) and (16, 5)
            QCOMPARE(at(128, 40), qRgb(204, 204, 204));
        }
        QCOMPARE(QImage(oldCache).pixel(120, 40), qRgb(255, 255, 255));
        const QString shots = qEnvironmentVariable("KELV_SHOT_DIR");
        if (!shots.isEmpty())
            wall.grab().save(QDir(shots).filePath(QStringLiteral("wall-transparency.png")));
    }

    // Destroying the wall while its readers run waits for them.
    void destroyWhileReading()
    {
        auto wall = shownWall(60);
        QVERIFY(wall);
        QVERIFY(wall->wallScene()->isReading());
        wall.reset();
    }

    // A notch snaps to a column and moves four; a stronger step also glides.
    void wheelSteps()
    {
        auto wall = shownWall(120, 140);
        QVERIFY(wall);
        QScrollBar *bar = wall->horizontalScrollBar();
        const int m = bar->minimum();
        QVERIFY(bar->maximum() > m + 2000);
        bar->setValue(m + 500);
        wheel(*wall, 120);
        QCOMPARE(bar->value(), m);
        QCOMPARE(wall->glide().state(), QAbstractAnimation::Stopped);
        bar->setValue(m + 1000);
        wheel(*wall, -120);
        QCOMPARE(bar->value(), m + 996 + 664);
        bar->setValue(m + 2000);
        wheel(*wall, 240);
        // The glide has already taken its first steps of 48.
        QVERIFY2(bar->value() <= m + 1992 - 1328 && bar->value() >= m + 1992 - 1328 - 2 * 48,
                 qPrintable(QString::number(bar->value() - m)));
        QCOMPARE(wall->glide().state(), QAbstractAnimation::Running);
        QCOMPARE(wall->glide().startValue(), QVariant(48));
        QTRY_COMPARE(wall->glide().state(), QAbstractAnimation::Stopped);
    }

    // A drag scrolls with the pointer; the speed of the last 50 ms carries it on, and a
    // pointer that stood still glides nowhere.
    void dragAndGlide()
    {
        auto wall = shownWall(120, 140);
        QVERIFY(wall);
        QScrollBar *bar = wall->horizontalScrollBar();
        bar->setValue(bar->minimum() + 1000);
        QWidget *port = wall->viewport();
        const int y = port->height() / 2;
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, QPoint(400, y));
        QCOMPARE(port->cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseMove(port, QPoint(300, y));
        QCOMPARE(bar->value(), bar->minimum() + 1100);
        QVERIFY(QMetaObject::invokeMethod(wall.get(), "refreshSpeed"));
        QCOMPARE(wall->speed(), QPointF(-100, 0));
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, QPoint(300, y));
        QCOMPARE(wall->glide().state(), QAbstractAnimation::Running);
        QCOMPARE(wall->glide().startValue(), QVariant(-20));
        QTRY_COMPARE(wall->glide().state(), QAbstractAnimation::Stopped);
        QVERIFY(bar->value() > bar->minimum() + 1100);

        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, QPoint(400, y));
        QTest::mouseMove(port, QPoint(350, y));
        QVERIFY(QMetaObject::invokeMethod(wall.get(), "refreshSpeed"));
        QVERIFY(QMetaObject::invokeMethod(wall.get(), "refreshSpeed"));
        QCOMPARE(wall->speed(), QPointF(0, 0));
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, QPoint(350, y));
        QCOMPARE(wall->glide().state(), QAbstractAnimation::Stopped);
    }

    // Clicks add to the selection; the context menu of one of two selected cells cannot
    // open a layer but can merge.
    void selectionAndMenu()
    {
        auto wall = shownWall(10);
        QVERIFY(wall);
        KelvPictureWallScene *scene = wall->wallScene();
        QTRY_VERIFY(cellOf(scene, 0) && cellOf(scene, 1) && cellOf(scene, 2));
        const auto centreOf = [&](int index) {
            return wall->mapFromScene(cellOf(scene, index)->sceneBoundingRect().center());
        };
        QTest::mouseClick(wall->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(0));
        QTest::mouseClick(wall->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(1));
        QTest::mouseClick(wall->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(wall->getSelectedPictureNameList().size(), 2);

        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, centreOf(1), wall->viewport()->mapToGlobal(centreOf(1)));
        QApplication::sendEvent(wall->viewport(), &menuEvent);
        QMenu *menu = scene->contextMenu();
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().at(0), KelvActionManager::getInstance()->getActionByName(QStringLiteral("Merge to HDR")));
        QVERIFY(menu->actions().at(0)->isEnabled());
        QCOMPARE(menu->actions().at(1)->data().toString(), QStringLiteral("layer"));
        QVERIFY(!menu->actions().at(1)->isEnabled());
        menu->hide();

        // A menu on an unselected cell selects only that one.
        QContextMenuEvent single(QContextMenuEvent::Mouse, centreOf(2), wall->viewport()->mapToGlobal(centreOf(2)));
        QApplication::sendEvent(wall->viewport(), &single);
        QCOMPARE(wall->getSelectedPictureNameList(), QStringList(cellOf(scene, 2)->path()));
        QVERIFY(menu->actions().at(1)->isEnabled());
        menu->hide();
    }

    // The context menu speaks the user's language: the wall installs its translator
    // before its scene builds the menu.
    void menuInTheUsersLanguage()
    {
        KelvPictureWall wall;
        const QList<QAction *> actions = wall.wallScene()->contextMenu()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(1)->text(), QLocale().name() == QLatin1String("de_DE")
                                            ? QStringLiteral("Als neue Ebene öffnen")
                                            : QStringLiteral("Open as a new layer"));
    }

    void doubleClick_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("asLayer");
        QTest::newRow("plain") << int(Qt::NoModifier) << false;
        QTest::newRow("Ctrl") << int(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+Shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    }
    // Double-click opens the picture; only Ctrl alone adds it as a layer.
    void doubleClick()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, asLayer);
        openDocumentWithLayer();
        auto wall = shownWall(4);
        QVERIFY(wall);
        QSignalSpy opened(wall.get(), &KelvPictureWall::openFile);
        QTRY_VERIFY(cellOf(wall->wallScene(), 0));
        const QPoint at = wall->mapFromScene(cellOf(wall->wallScene(), 0)->sceneBoundingRect().center());
        QTest::mouseDClick(wall->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), at);
        QCOMPARE(opened.size(), asLayer ? 0 : 1);
        QCOMPARE(m_document->getLayerManager()->getLayerCount(), asLayer ? 2 : 1);
    }

    // Ctrl with a double click on a picture that embeds a wide-gamut ICC profile: the new
    // layer holds its colours in sRGB, as Little CMS converts them.
    void openAsLayerConvertsColours_data() { KelvTestProfiles::profileRows(); }
    void openAsLayerConvertsColours()
    {
        QFETCH(QByteArray, profile);
        openDocumentWithLayer();
        m_folder = std::make_unique<QTemporaryDir>();
        const QImage picture = KelvTestProfiles::colourful();
        QVERIFY(writeBytes(m_folder->filePath(QStringLiteral("wide.png")), KelvTestProfiles::png(picture, profile)));
        KelvPictureWall wall;
        wall.resize(800, 200);
        wall.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wall));
        wall.setPath(m_folder->path());
        QTRY_VERIFY(cellOf(wall.wallScene(), 0));
        const QPoint at = wall.mapFromScene(cellOf(wall.wallScene(), 0)->sceneBoundingRect().center());
        QTest::mouseDClick(wall.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        KelvLayerManager *layers = m_document->getLayerManager();
        QCOMPARE(layers->getLayerCount(), 2);
        auto *layer = qobject_cast<KelvLayer *>(layers->getActiveLayer());
        const QString mismatch =
            KelvTestProfiles::conversionMismatch(KelvTestProfiles::layerImage(layer), picture, profile);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // A picture as a layer above the active one, named after the file up to a blank,
    // with an undo step and the move tool; failures say so and change nothing.
    void openAsLayer()
    {
        KelvPictureWall wall;
        QSignalSpy opened(&wall, &KelvPictureWall::openFile);
        QTemporaryDir folder;
        const QString photo = folder.filePath(QStringLiteral("my photo.day2.jpg"));
        QImage picture(24, 16, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(photo));

        wall.openAsLayer(photo); // no document
        QCOMPARE(opened.size(), 0);

        m_document = kelvCurrentDocument();
        wall.openAsLayer(photo); // a document without layers
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), photo);

        kelvShowOnCanvas(m_document.get(), QSize(40, 30));
        m_document->getLayerManager()->addLayer(kelvTestRasterLayer(QStringLiteral("base"), 40, 30, 1), false);
        QSignalSpy arrow(KelvActionManager::getInstance()->getActionByName(QStringLiteral("Arrow")), &QAction::triggered);
        wall.openAsLayer(photo);
        KelvLayerManager *layers = m_document->getLayerManager();
        QCOMPARE(layers->getLayerCount(), 2);
        QCOMPARE(layers->getActiveLayer()->getLayerName(), QStringLiteral("photo.day2"));
        QCOMPARE(m_document->getHistory()->getMemoCount(), 1);
        QCOMPARE(arrow.size(), 1);
        QVERIFY(m_document->isSaveAble());

        KelvMessageRecorder recorder;
        const QString broken = folder.filePath(QStringLiteral("broken.png"));
        QVERIFY(writeBytes(broken, "not a picture"));
        wall.openAsLayer(broken);
        QCOMPARE(layers->getLayerCount(), 2);
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.at(0).title, QStringLiteral("Error"));
        QCOMPARE(recorder.messages.at(0).text,
                 QStringLiteral("Fail to load ") + broken + QStringLiteral(", unknown image format, please check it."));
        wall.openAsLayer(QString());
        QCOMPARE(layers->getLayerCount(), 2);

        // A raw file the raw module cannot decode: its own message, not a second one.
        recorder.messages.clear();
        const QString raw = folder.filePath(QStringLiteral("broken.nef"));
        QVERIFY(writeBytes(raw, "not a raw file"));
        wall.openAsLayer(raw);
        QCOMPARE(layers->getLayerCount(), 2);
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(recorder.messages.at(0).text.startsWith(raw));

        // A PNG cut short: what could be read, and the warning Open gives.
        recorder.messages.clear();
        QBuffer whole;
        QVERIFY(whole.open(QIODevice::WriteOnly) && KelvTestProfiles::colourful(QSize(64, 48)).save(&whole, "PNG"));
        const QString cut = folder.filePath(QStringLiteral("cut.png"));
        QVERIFY(writeBytes(cut, whole.data().left(whole.data().size() * 2 / 3)));
        wall.openAsLayer(cut);
        QCOMPARE(layers->getLayerCount(), 3);
        QCOMPARE(layers->getActiveLayer()->getLayerName(), QStringLiteral("cut"));
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.at(0).kind, KelvMessageSink::Warning);
        QCOMPARE(recorder.messages.at(0).title, QStringLiteral("Damaged Picture"));
        QCOMPARE(recorder.messages.at(0).text, KelvPictureReader::damagedText(cut));
    }
};

QTEST_MAIN(TestPictureWall)
#include "tst_picturewall.moc"
