/*
 * Turns layers with the rotate tool and checks the angle, the drawn preview and the history it
 * leaves. Raster layers carry the angle as a property while the tool is active, and it is baked
 * into the pixels when the user agrees; text layers have their direction changed directly instead.
 * Layers of four flat colours make the expected pixels computable, so a turn can be compared with
 * the same turn done by QTransform. The tools are activated by the tests themselves, and those
 * that expect a question or a lock must install the answer or the watcher first.
 */
#include "KelvLayerModifyMemo.h"
#include "KelvMemoCanvasAndLayersChange.h"
#include "KelvTextLayer.h"
#include "KelvToolRotate.h"
#include "KelvToolRotateWidget.h"
#include "KelvTransformToolFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTransform>

namespace {

// The index is built from two bits: 1 for the right half and 2 for the bottom half, giving
// top-left, top-right, bottom-left, bottom-right.
const QRgb kQuadrants[4] = {qRgba(200, 40, 30, 255), qRgba(20, 180, 60, 255), qRgba(30, 50, 220, 255),
                            qRgba(240, 230, 20, 255)};

// A layer of four solid quadrants, so that resampling is exact away from their borders.
KelvLayer *quadrantLayer(int w, int h)
{
    auto *layer = new KelvLayer(QStringLiteral("quadrants"));
    // Four channels make one 32-bit value per pixel, which is why the data can be written as
    // quint32 with rows w values apart.
    auto *host = new KelvPictureHost(unsigned(w), unsigned(h), 4);
    auto *pixels = reinterpret_cast<quint32 *>(host->getData());
    for (int y = 0; y < h; ++y) {
        // In a 120 x 80 layer the pixel (60, 10) gets index 1 and the pixel (60, 40) gets index 3.
        for (int x = 0; x < w; ++x)
            pixels[y * w + x] = kQuadrants[(x >= w / 2 ? 1 : 0) + (y >= h / 2 ? 2 : 0)];
    }
    layer->setKelvPictureHost(host);
    return layer;
}

} // namespace

// The rotate tool: the angle from the wheel, the field and the slider, the apply question
// and its undo step, the preview drawn by the tool, and the text direction of a text layer.
class TestKelvToolRotate : public KelvTransformToolTestCase
{
    Q_OBJECT

private:
    // Opens the document with a tiny layer first, then puts the quadrants above it and makes them
    // active. The render at the end brings the view up to date before a test takes a snapshot.
    KelvLayer *openQuadrants(int w, int h, QPointF position)
    {
        openWithLayer(4, 4, QPointF());
        KelvLayer *layer = quadrantLayer(w, h);
        layer->setPosition(position);
        layers()->addLayer(layer, false);
        layers()->setActiveLayer(unsigned(layers()->getLayerIndex(layer)));
        canvas()->Render(document());
        return layer;
    }
    // Finds the button by its object name, which must exist in the panel. click() runs the
    // connected slots before it returns, so the outcome can be checked at once.
    static void click(KelvToolRotate &tool, const char *button)
    {
        tool.panel()->findChild<QPushButton *>(QLatin1String(button))->click();
    }

private slots:
    // Each row gives the held keys, the wheel delta, the starting angle and the angle expected
    // after one wheel signal.
    void wheel_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("held");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("angle");
        QTest::newRow("Ctrl up") << Qt::KeyboardModifiers(Qt::ControlModifier) << 120 << 0 << 1;
        // Shift moves by 15 degrees where Ctrl moves by 1.
        QTest::newRow("Shift up") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 120 << 0 << 15;
        // Clamped at 0 instead of wrapping round to 359.
        QTest::newRow("Ctrl down from 0") << Qt::KeyboardModifiers(Qt::ControlModifier) << -120 << 0 << 0;
        QTest::newRow("Shift down") << Qt::KeyboardModifiers(Qt::ShiftModifier) << -120 << 40 << 25;
        // 350 + 15 would be 365, which is clamped to 360 and not wrapped to 5.
        QTest::newRow("Shift up at the top") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 120 << 350 << 360;
        // Both keys together count as neither, so the angle stays.
        QTest::newRow("Ctrl and Shift") << (Qt::ControlModifier | Qt::ShiftModifier) << 120 << 0 << 0;
        QTest::newRow("no modifier") << Qt::KeyboardModifiers() << 120 << 10 << 10;
    }
    void wheel()
    {
        QFETCH(Qt::KeyboardModifiers, held);
        QFETCH(int, delta);
        QFETCH(int, start);
        QFETCH(int, angle);
        KelvLayer *layer = openWithLayer(60, 40, QPointF(100, 100));
        KelvToolRotate tool(nullptr);
        tool.active(document());
        // Activation alone stops the layer from drawing itself, even before it is turned.
        QVERIFY(layer->isSkipRendering());
        tool.panel()->angleSlider()->setValue(start);
        holdKeys(held);
        emit canvas()->mouseWheel(delta); // through the canvas signal the tool follows
        // Released before the checks, since a failing QCOMPARE leaves the function at once and
        // would keep the keys held for later rows.
        releaseKeys();
        // Layer, slider and field must agree whichever of them the change came through.
        QCOMPARE(layer->getRotationAngle(), float(angle));
        QCOMPARE(tool.panel()->angleSlider()->value(), angle);
        QCOMPARE(tool.panel()->angleEdit()->text(), QString::number(angle));
        click(tool, "cancelBtn");
    }

    void typedAngle()
    {
        KelvLayer *layer = openWithLayer(60, 40, QPointF(100, 100));
        KelvToolRotate tool(nullptr);
        tool.active(document());
        QLineEdit *edit = tool.panel()->angleEdit();
        edit->clear();
        // The keys arrive one at a time, so 4 and 40 are accepted and take effect before the last
        // 0 would make 400, which is beyond 360.
        QTest::keyClicks(edit, QStringLiteral("400"));
        QCOMPARE(edit->text(), QStringLiteral("40")); // the last digit is refused
        QCOMPARE(layer->getRotationAngle(), 40.0f);
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("90"));
        QCOMPARE(tool.panel()->angleSlider()->value(), 90);
        QCOMPARE(layer->getRotationAngle(), 90.0f);
        click(tool, "cancelBtn");
    }

    // Ok at 0 asks nothing; No and Cancel drop the angle; Yes bakes it behind one memo
    // that undo takes back exactly.
    void leaving_data()
    {
        // `answer` is what a question would get; in rows where `asked` is false it must have no
        // influence. Enum values are stored as int to fit the column type.
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("rotated");
        QTest::newRow("Ok at 0") << 0 << "okBtn" << int(QMessageBox::Yes) << false << false;
        QTest::newRow("Ok at 30, No") << 30 << "okBtn" << int(QMessageBox::No) << true << false;
        QTest::newRow("Cancel at 30") << 30 << "cancelBtn" << int(QMessageBox::Yes) << false << false;
        QTest::newRow("Escape at 30, No") << 30 << "escape" << int(QMessageBox::No) << true << false;
        QTest::newRow("Ok at 30, Yes") << 30 << "okBtn" << int(QMessageBox::Yes) << true << true;
        // This row leaves through the tool's own string event rather than through a key event, and
        // must behave the same.
        QTest::newRow("ESC event at 30, Yes") << 30 << "ESC" << int(QMessageBox::Yes) << true << true;
    }
    // Whatever the way out, the tool must end inactive, hidden, no longer current and with the
    // window unlocked. After that the rows part: a dropped angle leaves the bytes untouched, an
    // applied one is checked pixel by pixel and then undone.
    void leaving()
    {
        QFETCH(int, angle);
        QFETCH(QString, leave);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, rotated);
        // Connected before activation, or the lock signal sent by active() would be missed.
        watchLock();
        answerWith(QMessageBox::StandardButton(answer));
        const int w = 120, h = 80;
        KelvLayer *layer = openQuadrants(w, h, QPointF(90, 110));
        const QByteArray before = bytesOf(layer);
        const int memos = history()->getMemoCount();
        KelvToolRotate tool(nullptr);
        tool.active(document());
        // Set by the test because it activates the tool directly; leaving must clear it again, as
        // checked below.
        document()->setCurrentTool(&tool);
        QVERIFY(locked());
        tool.panel()->angleSlider()->setValue(angle);
        if (leave == QLatin1String("escape")) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            tool.event(&escape);
        } else if (leave == QLatin1String("ESC")) {
            tool.processEvent(QStringLiteral("esc"));
        } else {
            click(tool, qPrintable(leave));
        }
        QVERIFY(!tool.isActive());
        QVERIFY(!locked());
        QVERIFY(!tool.panel()->isVisible());
        QCOMPARE(document()->getCurrentTool(), nullptr);
        QCOMPARE(messages(), asked ? QStringList{"Alert: Do you want to apply the rotation?"} : QStringList());
        // Looked up again, since the layer that is active after applying need not be the object
        // that was opened.
        auto *now = qobject_cast<KelvLayer *>(layers()->getActiveLayer());
        QVERIFY(!now->isSkipRendering());
        // Holds after Yes as well: the turn is then in the pixels, and an angle left on the layer
        // would turn it twice.
        QCOMPARE(now->getRotationAngle(), 0.0f);
        QCOMPARE(history()->getMemoCount(), memos + (rotated ? 1 : 0));
        if (!rotated) {
            QCOMPARE(bytesOf(now), before);
            // The next activation starts unturned.
            tool.active(document());
            // The slider must not remember the 30 degrees that were dropped.
            QCOMPARE(tool.panel()->angleSlider()->value(), 0);
            QCOMPARE(now->getRotationAngle(), 0.0f);
            click(tool, "cancelBtn");
            return;
        }
        QVERIFY(qobject_cast<KelvMemoCanvasAndLayersChange *>(history()->getMemos().last()));
        // Against the same turn on the CPU, away from the quadrants' borders.
        QTransform turning;
        // QTransform applies the last call first: a point is moved so that the layer's centre is
        // the origin, turned, and moved back.
        turning.translate(w / 2.0, h / 2.0);
        turning.rotate(angle);
        turning.translate(-w / 2.0, -h / 2.0);
        const QRectF box = turning.map(QPolygonF(QRectF(0, 0, w, h))).boundingRect();
        // At 30 degrees a 120 x 80 layer needs about 143.9 x 129.3 pixels; the fractions are cut
        // off, giving 143 x 129.
        QCOMPARE(QSize(now->getWidth(), now->getHeight()), QSize(int(box.width()), int(box.height())));
        const QTransform back = turning.inverted();
        // Called for its side effect: it fetches the result from the GPU into the host, which is
        // read directly on the next line.
        bytesOf(now);
        const auto *pixels = reinterpret_cast<const quint32 *>(now->getPictureHost()->getData());
        int compared = 0, worst = 0;
        for (int y = 0; y < now->getHeight(); ++y) {
            for (int x = 0; x < now->getWidth(); ++x) {
                // Works backward from each result pixel: its centre, shifted by the corner of the
                // bounding box, is turned back to find where in the original it came from.
                const QPointF p = back.map(QPointF(x + 0.5, y + 0.5) + box.topLeft());
                const double margin = 3;
                // Skips points that came from outside the layer, from within 3 pixels of its edge,
                // or from near a quadrant border, where resampling mixes colours.
                if (p.x() < margin || p.y() < margin || p.x() > w - margin || p.y() > h - margin ||
                    std::abs(p.x() - w / 2) < margin || std::abs(p.y() - h / 2) < margin)
                    continue;
                const QRgb expected = kQuadrants[(p.x() >= w / 2 ? 1 : 0) + (p.y() >= h / 2 ? 2 : 0)];
                const QRgb got = pixels[y * now->getWidth() + x];
                worst = std::max({worst, std::abs(qRed(got) - qRed(expected)), std::abs(qGreen(got) - qGreen(expected)),
                                  std::abs(qBlue(got) - qBlue(expected)), std::abs(qAlpha(got) - qAlpha(expected))});
                ++compared;
            }
        }
        // Makes sure that the comparison was not empty. The margins leave about 108 * 68 = 7344 of
        // the 9600 source pixels, well above the 4800 asked for.
        QVERIFY(compared > w * h / 2);
        // A difference of up to 3 per channel is accepted; the message shows the worst one found.
        QVERIFY2(worst <= 3, qPrintable(QString::number(worst)));

        history()->stepBackward();
        auto *undone = qobject_cast<KelvLayer *>(layers()->getActiveLayer());
        QCOMPARE(QSize(undone->getWidth(), undone->getHeight()), QSize(w, h));
        // Size and position are checked too, as the enlarged bounding box changes more than the
        // pixels.
        QCOMPARE(undone->getPosition(), QPointF(90, 110));
        QCOMPARE(bytesOf(undone), before);
    }

    // While turning, the layer skips its own rendering and the tool draws it turned.
    void preview()
    {
        KelvLayer *layer = openQuadrants(120, 80, QPointF(90, 110));
        const QImage plain = snapshot();
        KelvToolRotate tool(nullptr);
        tool.active(document());
        tool.panel()->angleSlider()->setValue(90);
        const QImage turned = snapshot();
        // Turned a quarter about (150, 150): the top-left quadrant now lies top-right.
        QCOMPARE(turned.pixel(150 + 30, 150 - 20), kQuadrants[0]);
        // The 120 x 80 layer at (90, 110) has its centre at (150, 150), and turned it covers x 110
        // to 190 and y 90 to 210. The former bottom-right quadrant is now at the bottom left.
        QCOMPARE(turned.pixel(150 - 30, 150 + 20), kQuadrants[3]);
        // Left of the turned layer the background shows again.
        QCOMPARE(plain.pixel(95, 150), kQuadrants[2]);
        // x = 95 was inside the unturned layer, which began at 90, but is outside the turned one,
        // which begins at 110.
        QCOMPARE(turned.pixel(95, 150), KelvGLTest::patternImage(300, 300).pixel(95, 150));
        click(tool, "cancelBtn");
        QVERIFY(!layer->isSkipRendering());
        // Cancelling must give back the same picture exactly, without tolerance.
        QCOMPARE(snapshot(), plain);
    }

    // A layer above the turning one stays on top while the angle is typed: the turned
    // layer is drawn at its own depth, so the preview is what Ok then gives.
    void previewUnderLayersAbove()
    {
        const QRgb coverColour = qRgba(250, 0, 250, 255);
        openQuadrants(120, 80, QPointF(90, 110));
        // Covers x 165 to 195 and y 95 to 125, so it hides part of the turned layer's top-right
        // quadrant and leaves the rest of it visible.
        addCover(QSize(30, 30), QPointF(165, 95), coverColour);
        KelvToolRotate tool(nullptr);
        tool.active(document());
        QLineEdit *edit = tool.panel()->angleEdit();
        // Selects the text already in the field, so the typed digits replace it instead of being
        // added to it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("90"));
        QCOMPARE(tool.panel()->angleSlider()->value(), 90);
        const QImage preview = snapshot();
        QCOMPARE(preview.pixel(180, 110), coverColour); // over the turned layer's top-right quadrant
        // Just below the cover, which ends at y = 125, the turned layer shows again.
        QCOMPARE(preview.pixel(180, 130), kQuadrants[0]);
        QCOMPARE(preview.pixel(120, 180), kQuadrants[3]);

        answerWith(QMessageBox::Yes);
        QTest::mouseClick(tool.panel()->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
        QCOMPARE(messages(), QStringList{"Alert: Do you want to apply the rotation?"});
        const QImage applied = snapshot();
        QCOMPARE(applied.pixel(180, 110), coverColour);
        // Away from the resampled edges of the turned layer, its quadrant borders and the
        // centre mark, the preview and the result agree.
        const int worst = largestDifference(preview, applied, {110, 150, 190, 165, 195}, {90, 150, 210, 95, 125},
                                            QPoint(150, 150), 4);
        QVERIFY2(worst <= 3, qPrintable(QString::number(worst)));
    }

    // Ok keeps the new direction and adds one memo; Cancel returns to the old one and adds none.
    void textDirection_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("memos");
        QTest::newRow("Ok") << "okBtn" << 120 << 1;
        QTest::newRow("Cancel") << "cancelBtn" << 90 << 0;
    }
    // Unlike a raster layer, a text layer is changed while the slider moves, so Ok has nothing to
    // ask and Cancel has something to put back.
    void textDirection()
    {
        QFETCH(QString, leave);
        QFETCH(int, direction);
        QFETCH(int, memos);
        openWithLayer(10, 10, QPointF());
        auto *text = new KelvTextLayer(QStringLiteral("Words"));
        text->setHtml(QStringLiteral("Kelvari"));
        text->setDirection(90);
        layers()->addLayer(text, false);
        layers()->setActiveLayer(unsigned(layers()->getLayerIndex(text)));
        const int before = history()->getMemoCount();
        KelvToolRotate tool(nullptr);
        tool.active(document());
        // The slider starts from the direction the text already has, not from 0.
        QCOMPARE(tool.panel()->angleSlider()->value(), 90);
        tool.panel()->angleSlider()->setValue(120);
        QCOMPARE(text->getDirection(), 120); // set live
        click(tool, qPrintable(leave));
        QCOMPARE(messages(), QStringList());
        QCOMPARE(text->getDirection(), direction);
        QCOMPARE(history()->getMemoCount(), before + memos);
        if (memos) {
            auto *memo = qobject_cast<KelvLayerModifyMemo *>(history()->getMemos().last());
            QVERIFY(memo);
            // The memo stores the direction from before the tool was used, which is what undo
            // needs.
            QCOMPARE(memo->getRecords().value(0).direction, 90);
            history()->stepBackward();
            // Read through the same pointer as before: undo changes the existing text layer in
            // place.
            QCOMPARE(text->getDirection(), 90);
        }
    }

    // Closing the document under the tool leaves the main window usable.
    void closingTheDocument()
    {
        watchLock();
        openWithLayer(60, 40, QPointF(10, 10));
        KelvToolRotate tool(nullptr);
        tool.active(document());
        // A nonzero angle matters here: with the document still open, leaving with it through Ok
        // would raise the apply question.
        tool.panel()->angleSlider()->setValue(30);
        QVERIFY(locked());
        m_fixture->close(); // the document goes; the tool was not its current tool
        // Deactivating has to work with the document already gone, release the window and ask
        // nothing.
        tool.disActive();
        QVERIFY(!tool.isActive());
        QVERIFY(!locked());
        QCOMPARE(messages(), QStringList());
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestKelvToolRotate)
#include "tst_kelvtoolrotate.moc"
