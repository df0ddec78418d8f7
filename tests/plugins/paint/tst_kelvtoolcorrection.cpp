#include "KelvBrush.h"
#include "KelvBrushPicker.h"
#include "KelvCanvasFixture.h"
#include "KelvDodgeBurnPainter.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvMessageRecorder.h"
#include "KelvMosaicPainter.h"
#include "KelvPaintTestDrag.h"
#include "KelvPaintTestHost.h"
#include "KelvRepairPainter.h"
#include "KelvSelection.h"
#include "KelvStroke.h"
#include "KelvTestActions.h"
#include "KelvToolDodgeBurn.h"
#include "KelvToolDodgeBurnWidget.h"
#include "KelvToolMosaicBrush.h"
#include "KelvToolMosaicBrushWidget.h"
#include "KelvToolRedEye.h"
#include "KelvToolRedEyeWidget.h"
#include "KelvToolRepair.h"
#include "KelvToolRepairWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

constexpr int kWidth = 120, kHeight = 90;

QByteArray bytesOf(const KelvPictureHost *host)
{
    return QByteArray(reinterpret_cast<const char *>(const_cast<KelvPictureHost *>(host)->getData()),
                      int(host->byteSize()));
}

// Every pixel its own colour: blue 3x + y, green x + 5y, red 7x + 2y (each mod 256),
// opaque.
QImage codedImage()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgba((7 * x + 2 * y) & 255, (x + 5 * y) & 255, (3 * x + y) & 255, 255));
    return image;
}

void chooseIndex(QComboBox *list, int index)
{
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

} // namespace

// The dodge, burn, red-eye, repair and mosaic tools on a document shown in the canvas
// view: their identities, strokes against their snapshots (refreshed after each stroke for
// dodge and burn, only after undo steps for repair and mosaic), undo steps, and their
// option bars driven with the keyboard and the mouse.
class TestKelvToolCorrection : public QObject
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }
    KelvContext *document() { return m_fixture.document(); }
    KelvHistory *history() { return document()->getHistory(); }
    KelvLayer *layer() { return qobject_cast<KelvLayer *>(document()->getLayerManager()->getActiveLayer()); }
    int component(int x, int y, int c) { return kelvTestComponent(layer()->getPictureHost(), x, y, c); }
    QRgb pixel(int x, int y) { return reinterpret_cast<const QRgb *>(layer()->getPictureHost()->getData())[y * kWidth + x]; }

    // A document of the image at 4 or 8 bytes a pixel, shown at 100 %.
    void openDocument(const QImage &image, int depth = 4)
    {
        m_fixture.open(image.size(), canvas()->size());
        document()->setSelection(new KelvSelection(nullptr, image.width(), image.height()));
        auto *painted = new KelvLayer(QStringLiteral("painted"));
        painted->setKelvPictureHost(kelvTestHostOf(image, depth));
        document()->getLayerManager()->addLayer(painted, false);
        m_fixture.show(1, QPointF());
    }
    void straightStroke(KelvToolPaintBase *tool, QPointF from, QPointF to) { kelvTestStraightStroke(tool, from, to); }
    void undo(KelvToolPaintBase *tool)
    {
        history()->stepBackward();
        tool->afterUndo();
    }
    // At the size the main window's tool bar gives a bar.
    void screenshot(QWidget *bar, const char *name)
    {
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        bar->resize(bar->sizeHint());
        QVERIFY(bar->grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        m_dodge = std::make_unique<KelvToolDodgeBurn>(nullptr, true);
        m_burn = std::make_unique<KelvToolDodgeBurn>(nullptr, false);
        m_redEye = std::make_unique<KelvToolRedEye>(nullptr);
        m_repair = std::make_unique<KelvToolRepair>(nullptr);
        m_mosaic = std::make_unique<KelvToolMosaicBrush>(nullptr);
        canvas()->resize(kWidth + 40, kHeight + 40);
        canvas()->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas()));
    }
    void cleanup()
    {
        for (KelvToolPaintBase *tool : tools())
            tool->disActive();
        document()->setCurrentChannel(7);
        m_fixture.close();
        QCOMPARE(m_messages.messages.size(), 0);
    }

    void identity_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("guid");
        QTest::addColumn<float>("spacing");
        QTest::addColumn<int>("diameter");
        QTest::newRow("dodge") << 0 << "Dodge Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B4630107" << 0.1f << 15;
        QTest::newRow("burn") << 1 << "Burn Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B4630108" << 0.1f << 15;
        QTest::newRow("red eye") << 2 << "Red Eye Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B4630106" << 0.25f << 30;
        QTest::newRow("repair") << 3 << "Repair Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B4630132" << 0.1f << 15;
        QTest::newRow("mosaic") << 4 << "Mosaic Brush Tool" << "D7B7B819-D140-4dc0-A831-AAC4FB75D6AC" << 0.25f << 99;
    }
    void identity()
    {
        QFETCH(int, tool);
        QFETCH(QString, name);
        QFETCH(QString, guid);
        QFETCH(float, spacing);
        QFETCH(int, diameter);
        openDocument(codedImage());
        KelvToolPaintBase *t = tools()[tool];
        QCOMPARE(t->getName(), name);
        QCOMPARE(t->getGUID(), guid);
        QCOMPARE(t->getToolType(), QString("Tools"));
        QCOMPARE(t->getVersion(), QString("1.0"));
        QCOMPARE(t->getSpacing(), spacing);
        QCOMPARE(t->getBrush()->getDiameter(), diameter);
        QVERIFY(t->getWidget()->isHidden());
        t->active(document());
        QVERIFY(t->getWidget()->isVisible());
        // None of them paints a mask.
        layer()->createLayerMask();
        layer()->setEdittingMask(true);
        QCOMPARE(t->painttingTarget(), int(KelvToolPaintBase::LayerPixels));
    }

    // Dodge midtones at exposure 100: 64 becomes 127 in one stroke however often it
    // passes, 179 in the next stroke (at 16 bits 32831 and 46385); undo brings back the
    // first and the snapshot with it.
    void dodgeStrokes_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("once");
        QTest::addColumn<int>("twice");
        QTest::newRow("8-bit") << 4 << 127 << 179;
        QTest::newRow("16-bit") << 8 << 32831 << 46385;
    }
    void dodgeStrokes()
    {
        QFETCH(int, depth);
        QFETCH(int, once);
        QFETCH(int, twice);
        openDocument(solidImage(kWidth, kHeight, QColor(64, 64, 64)), depth);
        const auto green = [&](int x, int y) { return component(x, y, 1); };
        m_dodge->setToneRange(KelvDodgeBurnPainter::Midtones);
        m_dodge->setHardness(1.0f);
        m_dodge->active(document());
        straightStroke(m_dodge.get(), {30, 40}, {60, 40});
        QCOMPARE(green(40, 40), once);
        straightStroke(m_dodge.get(), {60, 40}, {90, 40});
        QCOMPARE(green(40, 40), once);
        QCOMPARE(green(60, 40), twice);
        QCOMPARE(bytesOf(m_dodge->getSnapshot().getPicture()), bytesOf(layer()->getPictureHost()));
        undo(m_dodge.get());
        QCOMPARE(green(60, 40), once);
        QCOMPARE(bytesOf(m_dodge->getSnapshot().getPicture()), bytesOf(layer()->getPictureHost()));
        m_dodge->setToneRange(KelvDodgeBurnPainter::Shadows);
    }

    // The dodge bar: the range and the exposure lists reach the tool; exposure 0 records
    // an undo step and changes nothing; a language change fills the range list again and
    // keeps the choice. The burn tool keeps its own settings.
    void dodgeBurnBar()
    {
        openDocument(codedImage());
        m_dodge->active(document());
        KelvToolDodgeBurnWidget *bar = m_dodge->getOptionBar();
        QCOMPARE(bar->objectName(), QString("KelvToolDodgeBurnWidgetClass"));
        QCOMPARE(bar->getTool(), m_dodge.get());
        QComboBox *ranges = bar->getRangeSelect();
        QCOMPARE(ranges->count(), 3);
        QCOMPARE(ranges->itemText(1), QString("Midtones"));
        QComboBox *exposures = bar->getExposureSelect();
        QCOMPARE(exposures->objectName(), QString("exposureSelect"));
        QCOMPARE(exposures->count(), 101);
        QCOMPARE(exposures->itemText(0), QString("100"));
        QCOMPARE(exposures->itemText(100), QString("0"));
        QVERIFY(!exposures->itemData(30).isValid());
        QCOMPARE(bar->findChild<QLabel *>("label_2")->text(), QString("Range:"));
        QCOMPARE(bar->findChild<QLabel *>("label_3")->text(), QString("Exposure:"));
        QCOMPARE(bar->getDiameterEdit()->text(), QString("15"));

        chooseIndex(ranges, 2);
        QCOMPARE(m_dodge->getToneRange(), 2);
        QCOMPARE(m_dodge->getDodgeBurnPainter()->getToneRange(), 2);
        exposures->setFocus();
        QTest::keyClick(exposures, Qt::Key_Down);
        QCOMPARE(m_dodge->getExposure(), 0.99f);
        QTest::keyClick(exposures, Qt::Key_End);
        QCOMPARE(m_dodge->getDodgeBurnPainter()->getExposure(), 0.0f);
        const QByteArray before = bytesOf(layer()->getPictureHost());
        kelvTestDrag(m_dodge.get(), {{30, 40}, {60, 40}});
        QCOMPARE(bytesOf(layer()->getPictureHost()), before);
        QCOMPARE(history()->getMemoCount(), 1);

        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(bar, &change);
        QCOMPARE(ranges->count(), 3);
        QCOMPARE(ranges->currentIndex(), 2);
        QCOMPARE(m_dodge->getToneRange(), 2);

        QLineEdit *edit = bar->getDiameterEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "31");
        QCOMPARE(m_dodge->getBrush()->getDiameter(), 31);
        QCOMPARE(bar->getDiameterSlider()->value(), 31);
        screenshot(bar, "dodge-bar.png");

        QCOMPARE(m_burn->getToneRange(), 0);
        QCOMPARE(m_burn->getExposure(), 1.0f);
        QCOMPARE(m_burn->getOptionBar()->getRangeSelect()->currentIndex(), 0);

        chooseIndex(ranges, 0);
        exposures->setFocus();
        QTest::keyClick(exposures, Qt::Key_Home);
        QCOMPARE(m_dodge->getExposure(), 1.0f);
    }

    // Burn shadows at 100 with blue current: blue up to 85 goes to 0, the rest stays.
    void burnBlueOnly()
    {
        openDocument(solidImage(kWidth, kHeight, QColor(30, 60, 80)));
        m_burn->setHardness(1.0f);
        m_burn->active(document());
        document()->setCurrentChannel(4);
        kelvTestDrag(m_burn.get(), {{40, 40}, {50, 40}});
        QCOMPARE(pixel(45, 40), qRgb(30, 60, 0));
    }

    // The red-eye bar shows the tool's own tip from the start; its opacity reaches the
    // tool; a stroke pulls red towards green and blue; deleteWidget deletes the bar.
    void redEyeBar()
    {
        QImage image = solidImage(kWidth, kHeight, QColor(255, 0, 0));
        openDocument(image);
        auto redEye = std::make_unique<KelvToolRedEye>(nullptr);
        KelvToolRedEyeWidget *bar = redEye->getOptionBar();
        QCOMPARE(bar->objectName(), QString("KelvToolRedEyeWidgetClass"));
        QCOMPARE(bar->getDiameterEdit()->text(), QString("30"));
        QCOMPARE(bar->getDiameterSlider()->value(), 30);
        QVERIFY(!bar->getModeSelect());
        QCOMPARE(bar->findChild<QLabel *>("label_2")->text(), QString("Pixels"));
        QCOMPARE(bar->findChild<QLabel *>("label")->text(), QString("Diameter:"));
        QCOMPARE(bar->getOpacitySelect()->currentText(), QString("100 %"));

        redEye->active(document());
        QVERIFY(bar->isVisible());
        chooseIndex(bar->getOpacitySelect(), 50);
        QCOMPARE(redEye->getOpacity(), 0.5f);
        kelvTestDrag(redEye.get(), {{40, 40}, {44, 40}});
        QCOMPARE(pixel(42, 40), qRgb(127, 0, 0));
        QCOMPARE(pixel(42, 80), qRgb(255, 0, 0));
        screenshot(bar, "red-eye-bar.png");

        redEye->disActive();
        QPointer<QWidget> watched = bar;
        redEye->deleteWidget();
        QVERIFY(!watched);
        QVERIFY(!redEye->getWidget());
    }

    // Repair at strength 1 (the bar's first item): the spot takes the grey around it.
    // Strokes read the snapshot of the activation: a second stroke whose mirror falls on
    // the repaired spot still reads it dark. Only undo refreshes the snapshot.
    void repairStrokes()
    {
        QImage image = solidImage(kWidth, kHeight, QColor(150, 150, 150));
        image.setPixel(40, 40, qRgb(50, 50, 50));
        openDocument(image);
        m_repair->setHardness(1.0f);
        m_repair->getOptionBar()->getDiameterSlider()->setValue(9);
        m_repair->active(document());
        KelvToolRepairWidget *bar = m_repair->getOptionBar();
        QCOMPARE(bar->getStrengthSelect()->currentText(), QString("50 %"));
        QCOMPARE(m_repair->getRepairStrength(), 0.5f);
        chooseIndex(bar->getStrengthSelect(), 0);
        QCOMPARE(m_repair->getRepairPainter()->getRepairStrength(), 1.0f);

        kelvTestDrag(m_repair.get(), {{40, 40}});
        QCOMPARE(pixel(40, 40), qRgb(150, 150, 150));
        const QByteArray original = bytesOf(m_repair->getSnapshot().getPicture());
        QVERIFY(original != bytesOf(layer()->getPictureHost()));
        // (49, 40) mirrors to the left onto (40, 40): (50 + 3 × 150) / 4.
        kelvTestDrag(m_repair.get(), {{49, 40}});
        QCOMPARE(pixel(49, 40), qRgb(125, 125, 125));

        undo(m_repair.get());
        QCOMPARE(bytesOf(m_repair->getSnapshot().getPicture()), bytesOf(layer()->getPictureHost()));
        kelvTestDrag(m_repair.get(), {{49, 40}});
        QCOMPARE(pixel(49, 40), qRgb(150, 150, 150));

        QCOMPARE(bar->objectName(), QString("KelvToolRepairWidgetClass"));
        QCOMPARE(bar->getModeSelect()->count(), 1);
        QCOMPARE(bar->getModeSelect()->itemText(0), QString("Normal"));
        QCOMPARE(bar->findChild<QLabel *>("label_3")->text(), QString("Strength:"));
        QLineEdit *edit = bar->getDiameterEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "21");
        QCOMPARE(m_repair->getBrush()->getDiameter(), 21);
        screenshot(bar, "repair-bar.png");
        chooseIndex(bar->getStrengthSelect(), 50);
        QCOMPARE(m_repair->getRepairStrength(), 0.5f);
    }

    // The mosaic bar drives cell size, mode and diameter; the pen pixelates, the eraser
    // paints back the pixels of the activation, or after an undo those of the undone
    // state. Alpha never changes.
    void mosaicBarAndRestore()
    {
        QImage image = codedImage();
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, 5, (image.pixel(x, 5) & 0x00ffffff) | 0x80000000);
        openDocument(image);
        const QByteArray original = bytesOf(layer()->getPictureHost());
        m_mosaic->active(document());
        KelvToolMosaicBrushWidget *bar = m_mosaic->getOptionBar();
        QCOMPARE(bar->objectName(), QString("KelvToolMosaicBrushWidgetClass"));
        QVERIFY(bar->isVisible());
        QVERIFY(bar->getPenRadio()->isChecked());
        QCOMPARE(bar->getLengthSlider()->value(), 10);
        QCOMPARE(bar->getDiameterBox()->value(), 99);
        QVERIFY(!bar->findChild<KelvBrushPicker *>());

        QSpinBox *length = bar->getLengthBox();
        length->setFocus();
        length->selectAll();
        QTest::keyClicks(length, "5");
        QCOMPARE(m_mosaic->getMosaicPainter()->getCellSize(), 5);
        QCOMPARE(bar->getLengthSlider()->value(), 5);
        QSpinBox *diameter = bar->getDiameterBox();
        diameter->setFocus();
        diameter->selectAll();
        QTest::keyClicks(diameter, "21");
        QCOMPARE(m_mosaic->getBrush()->getDiameter(), 21);
        QCOMPARE(bar->getDiameterSlider()->value(), 21);
        // The tool's diameter keys reach the bar.
        bar->onRequireDiameterChange(25);
        QCOMPARE(m_mosaic->getBrush()->getDiameter(), 25);
        QCOMPARE(diameter->value(), 25);

        kelvTestDrag(m_mosaic.get(), {{20, 10}, {40, 10}});
        QCOMPARE(pixel(30, 10), image.pixel(32, 12));
        QCOMPARE(pixel(30, 5) & 0x00ffffff, image.pixel(32, 7) & 0x00ffffff);
        QCOMPARE(qAlpha(pixel(30, 5)), 0x80);
        const QByteArray first = bytesOf(layer()->getPictureHost());
        kelvTestDrag(m_mosaic.get(), {{20, 60}, {40, 60}});
        QCOMPARE(pixel(30, 60), image.pixel(32, 62));

        QTest::mouseClick(bar->getEraserRadio(), Qt::LeftButton);
        QVERIFY(m_mosaic->getMosaicPainter()->isRestoreMode());
        kelvTestDrag(m_mosaic.get(), {{20, 60}, {40, 60}});
        QCOMPARE(pixel(30, 60), image.pixel(30, 60));

        // Undo of both eraser and the second pen stroke: the snapshot now holds the first
        // pen stroke, which the eraser no longer takes back.
        undo(m_mosaic.get());
        undo(m_mosaic.get());
        QCOMPARE(bytesOf(layer()->getPictureHost()), first);
        kelvTestDrag(m_mosaic.get(), {{20, 10}, {40, 10}});
        QCOMPARE(bytesOf(layer()->getPictureHost()), first);
        undo(m_mosaic.get());
        undo(m_mosaic.get());
        QCOMPARE(bytesOf(layer()->getPictureHost()), original);
        screenshot(bar, "mosaic-bar.png");

        QTest::mouseClick(bar->getPenRadio(), Qt::LeftButton);
        QVERIFY(!m_mosaic->getMosaicPainter()->isRestoreMode());
        bar->getLengthSlider()->setValue(10);
        QCOMPARE(length->value(), 10);
        // The largest tip is 599 pixels.
        bar->getDiameterSlider()->setValue(599);
        QCOMPARE(m_mosaic->getBrush()->getDiameter(), 599);
        bar->getDiameterSlider()->setValue(99);
    }

    // A layer that changed size under a snapshot tool stops it at the next refresh.
    void resizedLayerStopsTheTool()
    {
        openDocument(codedImage());
        m_repair->active(document());
        layer()->setKelvPictureHost(new KelvPictureHost(kWidth / 2, kHeight, 4));
        m_repair->afterUndo();
        QVERIFY(!m_repair->isActive());
        QVERIFY(!m_repair->getSnapshot().getPicture());
        QVERIFY(!m_repair->getRepairPainter()->getSourcePicture());
    }

private:
    QVector<KelvToolPaintBase *> tools()
    {
        return {m_dodge.get(), m_burn.get(), m_redEye.get(), m_repair.get(), m_mosaic.get()};
    }

    KelvMessageRecorder m_messages;
    KelvCanvasFixture m_fixture;
    std::unique_ptr<KelvToolDodgeBurn> m_dodge;
    std::unique_ptr<KelvToolDodgeBurn> m_burn;
    std::unique_ptr<KelvToolRedEye> m_redEye;
    std::unique_ptr<KelvToolRepair> m_repair;
    std::unique_ptr<KelvToolMosaicBrush> m_mosaic;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvToolCorrection)

#include "tst_kelvtoolcorrection.moc"
