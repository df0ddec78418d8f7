#include "KelvBlurTools.h"
#include "KelvColorButtonDialog.h"
#include "KelvFrameTextures.h"
#include "KelvHistory.h"
#include "KelvMessageSink.h"
#include "KelvParamBytes.h"
#include "KelvUIController.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <memory>

// The classical and the textured picture frame: parameters, uniforms and bytes, the
// classical frame's relief box and colour dialogs, the textured frame's panel, stored
// textures, and both frames on pixels.
class TestKelvPictureFrames : public KelvProbeTestCase
{
    Q_OBJECT

private:
    KelvHistory *history() const { return m_fixture->document()->getHistory(); }

    // A picture in one colour.
    static QImage plain(int width, int height, QColor color)
    {
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(color);
        return picture;
    }
    // A frame texture whose outer quarter is `band` and whose middle is `middle`.
    static QImage banded(QColor band, QColor middle)
    {
        QImage texture = plain(16, 16, band);
        for (int y = 4; y < 12; ++y) {
            for (int x = 4; x < 12; ++x)
                texture.setPixel(x, y, middle.rgba());
        }
        return texture;
    }
    static bool sameColour(QRgb pixel, QColor expected, int tolerance = 2)
    {
        return std::abs(qRed(pixel) - expected.red()) <= tolerance
               && std::abs(qGreen(pixel) - expected.green()) <= tolerance
               && std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
    }
#define KELV_COLOUR(image, x, y, colour)                                                     \
    QVERIFY2(sameColour((image).pixel((x), (y)), (colour)),                                  \
             qPrintable(QString("(%1, %2): %3").arg(x).arg(y).arg((image).pixel((x), (y)), 8, 16)))

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        openPlain(1000, 500);
    }
    void cleanup()
    {
        KelvMessageSink::getInstance()->setDialogHandler({});
        KelvFilterTestCase::cleanup();
    }

    // The defaults as the program receives them on a 1000 x 500 picture: 25 pixels of
    // border on every side, colours over 256, the light angle in radians.
    void frameUniforms()
    {
        KelvDistortProbe<KelvToolPictureFrame> frame;
        activate(frame);
        KELV_SETTLE(frame);
        const double full = 255.0 / 256, grey = 204.0 / 256;
        for (const auto *uniforms : {&frame.preview, &frame.full}) {
            const auto &u = *uniforms;
            QCOMPARE(u["stereoeffect"], QVector<double>{0});
            KELV_NEAR(u["lightAngle"], double(float(-112 * 3.14159265 / 180)));
            KELV_NEAR(u["borderX"], 0.025);
            KELV_NEAR(u["borderY"], 0.05);
            KELV_NEAR(u["innerEdgeX"], 0.003);
            KELV_NEAR(u["innerEdgeY"], 0.006);
            KELV_NEAR(u["outerEdgeX"], 0.0);
            KELV_NEAR(u["borderColor"], 0.0, 0.0, 0.0, 1.0);
            KELV_NEAR(u["innerEdgeColor"], full, full, full, 1.0);
            KELV_NEAR(u["outerEdgeColor"], grey, grey, grey, 1.0);
            if (uniforms == &frame.preview) {
                frame.ok();
                QCOMPARE(history()->getMemoCount(), 1);
            }
        }
    }

    // The relief box stores its raw state, 2 or 0, and enables the light angle with it.
    void frameReliefBox()
    {
        KelvDistortProbe<KelvToolPictureFrame> frame;
        activate(frame);
        auto *box = frame.getWidget()->findChild<QCheckBox *>("stereoeffect");
        QWidget *angle = frame.getWidget()->findChild<QWidget *>("lightAngle");
        QWidget *label = frame.getWidget()->findChild<QWidget *>("label_lightAngle");
        QVERIFY(!box->isChecked() && !angle->isEnabled() && !label->isEnabled());
        for (int expected : {2, 0, 2}) {
            KELV_SETTLE(frame);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
            QCOMPARE(frame.stereoeffect(), expected);
            QCOMPARE(angle->isEnabled(), expected != 0);
            QCOMPARE(label->isEnabled(), expected != 0);
            KELV_SETTLE(frame);
            QCOMPARE(frame.preview["stereoeffect"], QVector<double>{double(expected)});
        }
        kelvType(frame.spinBox("lightAngle"), "45");
        QCOMPARE(frame.lightAngle(), 45.0f);
        frame.cancel();

        // Each activation starts unticked, and a refresh follows what the tool holds.
        activate(frame);
        QVERIFY(!box->isChecked() && !angle->isEnabled());
        frame.readParamBytes(kelvParamBytes(qint32(2), -112.0, 25.0, 3.0, 0.0, QColor(0, 0, 0), QColor(255, 255, 255),
                                            QColor(204, 204, 204)));
        KELV_SETTLE(frame);
        frame.panel()->updateWidget();
        QVERIFY(box->isChecked() && angle->isEnabled() && label->isEnabled());
        QCOMPARE(frame.stereoeffect(), 2);
        frame.cancel();
    }

    // Each colour button's dialog previews its colours live; Cancel puts the colour from
    // before back and renders it again, OK keeps the chosen one.
    void frameColourDialogs_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("uniform");
        QTest::addColumn<QColor>("initial");
        QTest::newRow("border") << "borderColorBtn" << "borderColor" << QColor(0, 0, 0);
        QTest::newRow("inner edge") << "innerEdgeColorBtn" << "innerEdgeColor" << QColor(255, 255, 255);
        QTest::newRow("outer edge") << "outerEdgeColorBtn" << "outerEdgeColor" << QColor(204, 204, 204);
    }
    void frameColourDialogs()
    {
        QFETCH(QString, button);
        QFETCH(QString, uniform);
        QFETCH(QColor, initial);
        KelvDistortProbe<KelvToolPictureFrame> frame;
        activate(frame);
        auto *push = frame.getWidget()->findChild<QPushButton *>(button);
        QCOMPARE(push->styleSheet(), "background:" + initial.name());
        KELV_SETTLE(frame);
        const int before = frame.previews;
        QStringList seen;
        bool settled = true;
        const auto blueOf = [&] { return QString::number(frame.preview[uniform].value(2) * 256, 'g', 6); };
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *dialog) {
            auto *colors = qobject_cast<QColorDialog *>(dialog);
            if (!colors)
                return int(QDialog::Rejected);
            seen << colors->currentColor().name();
            for (const QColor &color : {QColor(255, 0, 0), QColor(0, 0, 255)}) {
                colors->setCurrentColor(color);
                settled = settled && kelvSettle(frame);
                seen << push->styleSheet() + " " + blueOf();
            }
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(push, Qt::LeftButton);
        QVERIFY(settled);
        QCOMPARE(seen, (QStringList{initial.name(), "background:#ff0000 0", "background:#0000ff 255"}));
        QCOMPARE(push->styleSheet(), "background:" + initial.name());
        KELV_SETTLE(frame);
        QCOMPARE(frame.previews, before + 3);
        QCOMPARE(blueOf(), QString::number(initial.blue()));

        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *dialog) {
            static_cast<QColorDialog *>(dialog)->setCurrentColor(QColor(0, 128, 0));
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(push, Qt::LeftButton);
        QCOMPARE(push->styleSheet(), QString("background:#008000"));
        frame.ok();
        KELV_NEAR(frame.full[uniform], 0.0, 0.5, 0.0, 1.0);
    }

    // Bytes: the relief state, four widths as doubles and three colours, 69 bytes; values
    // beyond the panel's ranges load as they are.
    void frameBytes()
    {
        KelvToolPictureFrame frame(nullptr);
        frame.active(m_fixture->document());
        const QByteArray defaults = kelvParamBytes(qint32(0), -112.0, 25.0, 3.0, 0.0, QColor(0, 0, 0),
                                                   QColor(255, 255, 255), QColor(204, 204, 204));
        QCOMPARE(frame.paramBytes(), defaults);
        QCOMPARE(frame.paramBytes().size(), 36 + 3 * 11);
        const QByteArray odd = kelvParamBytes(qint32(1), 400.0, -5.0, 12.5, 0.5, QColor(1, 2, 3, 4),
                                              QColor::fromHsv(100, 50, 60), QColor(9, 8, 7));
        frame.readParamBytes(odd);
        QCOMPARE(frame.paramBytes(), odd);
        QCOMPARE(frame.innerEdgeColor(), QColor::fromHsv(100, 50, 60));
        frame.cancel();
    }

    // From the outside in: the outer edge line, the border and the inner edge line, the
    // same number of pixels on every side; the relief lights one side and shades the
    // opposite one.
    void frameOnPixels()
    {
        const QImage picture = plain(100, 50, QColor(90, 90, 90));
        m_fixture->open(picture);
        const QColor outer(0, 0, 255), border(255, 0, 0), inner(0, 255, 0);
        // 100 thousandths of 100 pixels: 10 pixels of border, 2 of each line.
        const auto bytes = [&](int relief) {
            return kelvParamBytes(qint32(relief), 180.0, 100.0, 20.0, 20.0, border, inner, outer);
        };
        KelvToolPictureFrame frame(nullptr);
        kelvApplyWith(m_fixture->document(), &frame, bytes(0));
        const QImage result = kelvLayerImage(m_fixture->pixels(), 100, 50);
        const QColor shown[] = {QColor(0, 0, 254), QColor(254, 0, 0), QColor(0, 254, 0), QColor(90, 90, 90)};
        const int depths[] = {0, 5, 12, 20}; // outer line, border, inner line, picture
        for (int zone = 0; zone < 4; ++zone) {
            const int d = depths[zone];
            KELV_COLOUR(result, d, 25, shown[zone]);
            KELV_COLOUR(result, 99 - d, 25, shown[zone]);
            KELV_COLOUR(result, 50, d, shown[zone]);
            KELV_COLOUR(result, 50, 49 - d, shown[zone]);
        }
        KELV_COLOUR(result, 1, 1, shown[0]);
        KELV_COLOUR(result, 6, 6, shown[1]);
        QCOMPARE(history()->getMemoCount(), 1);

        m_fixture->open(picture);
        kelvApplyWith(m_fixture->document(), &frame, bytes(2));
        const QImage relief = kelvLayerImage(m_fixture->pixels(), 100, 50);
        // Light from the left: the left side's outer half is lit, the right side's shaded.
        QVERIFY2(qRed(relief.pixel(4, 25)) > qRed(relief.pixel(95, 25)),
                 qPrintable(QString("%1 %2").arg(qRed(relief.pixel(4, 25))).arg(qRed(relief.pixel(95, 25)))));
        KELV_COLOUR(relief, 50, 25, QColor(90, 90, 90));
    }

    // Started and rendered before anything sets it, the textured frame sends no borders
    // and no tiling and leaves the picture; its bytes are the borders, the texture and
    // the flag.
    void texturedDefaults()
    {
        KelvDistortProbe<KelvToolTexturePictureFrame> frame;
        const QByteArray before = m_fixture->pixels();
        activate(frame);
        QCOMPARE(frame.previews, 0);
        KELV_SETTLE(frame);
        frame.apply();
        KELV_SETTLE(frame);
        KELV_NEAR(frame.preview["borders"], 0.0, 0.0, 0.0, 0.0);
        QCOMPARE(frame.preview["tiled"], QVector<double>{0});
        QCOMPARE(frame.preview["frameTexture"], QVector<double>{2});
        QCOMPARE(frame.paramBytes(), kelvParamBytes(QVector4D(0, 0, 0, 0), QImage(), false));
        QCOMPARE(frame.paramBytes().size(), 32 + 4 + 1);
        frame.ok();
        QCOMPARE(m_fixture->pixels(), before);

        const QByteArray stored = kelvParamBytes(QVector4D(5, 6, 7, 8), banded(Qt::red, Qt::blue), true);
        KelvToolTexturePictureFrame other(nullptr);
        other.readParamBytes(stored);
        QCOMPARE(other.paramBytes(), stored);
        QCOMPARE(other.borders(), QVector4D(5, 6, 7, 8));
        QVERIFY(other.tiled());
        QCOMPARE(other.texture().pixel(0, 0), qRgb(255, 0, 0));
    }

    // The panel: the spins give (left, top, right, bottom), a texture of the second page
    // tiles; OK renders once with one undo step and unlocks the main window, Cancel puts
    // the picture back.
    void texturedPanel()
    {
        m_fixture->open(KelvGLTest::patternImage(60, 40));
        const QByteArray before = m_fixture->pixels();
        KelvDistortProbe<KelvToolTexturePictureFrame> frame;
        activate(frame);
        QWidget *panel = frame.getWidget();
        QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(panel->window()->grab().save(folder + "/texturedpictureframe.png"));
        QCOMPARE(panel->windowTitle(), QString("Textured Picture Frame"));
        auto *tabs = panel->findChild<QTabWidget *>("textureTabWidget");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("Tab 1"));
        const char *spins[] = {"leftSpin", "topSpin", "rightSpin", "bottomSpin"};
        for (const char *name : spins) {
            auto *spin = panel->findChild<QSpinBox *>(name);
            QCOMPARE(spin->value(), 10);
            QCOMPARE(spin->minimum(), 2);
            QCOMPARE(spin->maximum(), 300);
            QCOMPARE(spin->suffix(), QString("px"));
        }
        KELV_SETTLE(frame);
        int value = 3;
        for (const char *name : spins) {
            auto *spin = panel->findChild<QSpinBox *>(name);
            spin->setValue(value++);
        }
        QCOMPARE(frame.borders(), QVector4D(3, 4, 5, 6));
        QVERIFY(frame.texture().isNull());

        tabs->setCurrentIndex(1);
        QListWidget *tiles = panel->findChild<QListWidget *>("tiledList");
        QCOMPARE(tiles->count(), KelvFrameTextures::tiled().size());
        QListWidgetItem *item = tiles->item(1);
        QTest::mouseClick(tiles->viewport(), Qt::LeftButton, {}, tiles->visualItemRect(item).center());
        QVERIFY(frame.tiled());
        QCOMPARE(frame.texture(), KelvFrameTextures::tiled()[1].image);
        KELV_SETTLE(frame);
        QCOMPARE(frame.preview["tiled"], QVector<double>{1});
        KELV_NEAR(frame.preview["borders"], 3.0, 4.0, 5.0, 6.0);
        QCOMPARE(m_fixture->pixels(), before);

        QSignalSpy unlocked(KelvUIController::getInstance(), &KelvUIController::unlockUISignal);
        QTest::mouseClick(panel->findChild<QPushButton *>("okBtn"), Qt::LeftButton);
        QVERIFY(!frame.isActive());
        QCOMPARE(unlocked.count(), 1);
        QCOMPARE(history()->getMemoCount(), 1);
        QVERIFY(m_fixture->pixels() != before);
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), before);

        activate(frame);
        QListWidget *frames = panel->findChild<QListWidget *>("stretchedList");
        tabs->setCurrentIndex(0);
        QTest::mouseClick(frames->viewport(), Qt::LeftButton, {}, frames->visualItemRect(frames->item(0)).center());
        QVERIFY(!frame.tiled());
        KELV_SETTLE(frame);
        QVERIFY(m_fixture->layer()->getThumbTexture()->toQImage() != kelvLayerImage(before, 60, 40));
        QTest::mouseClick(panel->findChild<QPushButton *>("cancelBtn"), Qt::LeftButton);
        QVERIFY(!frame.isActive());
        QCOMPARE(m_fixture->pixels(), before);
        QCOMPARE(m_fixture->layer()->getThumbTexture()->toQImage(), kelvLayerImage(before, 60, 40));
        QVERIFY(!history()->isUndoAble());
    }

    // Stored textures that are no picture or over the size limits are refused with a
    // message before they are decoded; the tool keeps everything it had.
    void texturedRefusesCraftedTextures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray huge = kelvParamBytes(QVector4D(1, 1, 1, 1), plain(4, 4, Qt::red), true);
        // The header's width and height: 4 (marker) + 8 (signature) + 8 (chunk head) on.
        const int sizeAt = 32 + 4 + 16;
        huge[sizeAt] = 0x00;
        huge[sizeAt + 1] = 0x01; // 65536 wide
        huge[sizeAt + 2] = 0x00;
        huge[sizeAt + 3] = 0x00;
        QTest::newRow("65536 pixels wide") << huge;
        QByteArray foreign = kelvParamBytes(QVector4D(1, 1, 1, 1), qint32(1), QByteArray("GIF89a....garbage"), true);
        QTest::newRow("not a PNG") << foreign;
        QTest::newRow("cut short") << kelvParamBytes(QVector4D(1, 1, 1, 1), qint32(1));
    }
    void texturedRefusesCraftedTextures()
    {
        QFETCH(QByteArray, bytes);
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        const QByteArray before = m_fixture->pixels();
        KelvToolTexturePictureFrame frame(nullptr);
        const QByteArray kept = kelvParamBytes(QVector4D(7, 7, 7, 7), banded(Qt::red, Qt::blue), false);
        frame.readParamBytes(kept);
        m_fixture->messages().clear();
        frame.readParamBytes(bytes);
        QCOMPARE(frame.paramBytes(), kept);
        QCOMPARE(m_fixture->messages().size(), 1);
        QVERIFY2(m_fixture->messages().first().startsWith("Error: "), qPrintable(m_fixture->messages().first()));
        // Replayed (an undo step or a batch step), the refused record changes nothing.
        frame.applyEntire(true);
        QCOMPARE(m_fixture->pixels(), before);
        // The next start renders what the frame kept.
        kelvApplyWith(m_fixture->document(), &frame, kept);
        QVERIFY(m_fixture->pixels() != before);
        QCOMPARE(history()->getMemoCount(), 1);
    }

    // Stretched, the texture's outer quarter lines the frame and its corners stay
    // corners; tiled, the piece repeats along each side in squares as thick as it.
    void texturedOnPixels()
    {
        const QImage picture = plain(80, 60, QColor(90, 90, 90));
        m_fixture->open(picture);
        KelvToolTexturePictureFrame frame(nullptr);
        kelvApplyWith(m_fixture->document(), &frame,
                      kelvParamBytes(QVector4D(8, 8, 8, 8), banded(Qt::red, Qt::blue), false));
        QImage result = kelvLayerImage(m_fixture->pixels(), 80, 60);
        KELV_COLOUR(result, 2, 30, QColor(255, 0, 0));
        KELV_COLOUR(result, 40, 2, QColor(255, 0, 0));
        KELV_COLOUR(result, 77, 57, QColor(255, 0, 0));
        KELV_COLOUR(result, 40, 30, QColor(90, 90, 90));
        KELV_COLOUR(result, 9, 30, QColor(90, 90, 90));
        QCOMPARE(history()->getMemoCount(), 1);

        // A tile whose left half is red and right half green, on 10-pixel sides.
        QImage tile = plain(8, 8, Qt::red);
        for (int y = 0; y < 8; ++y) {
            for (int x = 4; x < 8; ++x)
                tile.setPixel(x, y, qRgb(0, 255, 0));
        }
        m_fixture->open(picture);
        kelvApplyWith(m_fixture->document(), &frame, kelvParamBytes(QVector4D(10, 10, 10, 10), tile, true));
        result = kelvLayerImage(m_fixture->pixels(), 80, 60);
        for (int x : {21, 31, 41}) // squares of 10 along the top
            KELV_COLOUR(result, x, 5, QColor(255, 0, 0));
        for (int x : {27, 37, 47})
            KELV_COLOUR(result, x, 5, QColor(0, 255, 0));
        KELV_COLOUR(result, 40, 30, QColor(90, 90, 90));
    }
};

QTEST_MAIN(TestKelvPictureFrames)
#include "tst_kelvpictureframes.moc"
