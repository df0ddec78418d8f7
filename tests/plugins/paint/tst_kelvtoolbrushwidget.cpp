#include "KelvBrush.h"
#include "KelvBrushPainter.h"
#include "KelvBrushPicker.h"
#include "KelvBrushSelector.h"
#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvMessageRecorder.h"
#include "KelvSelection.h"
#include "KelvTestActions.h"
#include "KelvTestDir.h"
#include "KelvToolBrush.h"
#include "KelvToolBrushWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

constexpr int kImageTipDiameter = 25;

// A "Star-25.png" tip: a filled disc on a transparent square of 27 pixels.
KelvBrush *starTip(const KelvTestDir &dir)
{
    QImage image(kImageTipDiameter + 2, kImageTipDiameter + 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(1, 1, kImageTipDiameter, kImageTipDiameter));
    painter.end();
    const QString path = dir.filePath(QStringLiteral("Star-25.png"));
    return image.save(path) ? KelvBrush::loadImageBrush(path) : nullptr;
}

} // namespace

// The brush tool's option bar and its brush picker with the popup, driven with the mouse
// and the keyboard: the controls the bar shows, what reaches the tool, the wheel and key
// round trips through the bar, and the popup's life (reopen pause, activation, Escape,
// the canvas view's mouse events while it is shown).
class TestKelvToolBrushWidget : public QObject
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }
    KelvToolBrushWidget *bar() { return m_tool->getOptionBar(); }
    KelvBrushPicker *picker() { return bar()->getPicker(); }
    KelvBrushSelector *selector() { return picker()->getSelector(); }

    void openDocument()
    {
        m_fixture.open(QSize(64, 48), canvas()->size());
        m_fixture.document()->setSelection(new KelvSelection(nullptr, 64, 48));
        m_fixture.addLayer(KelvGLTest::patternImage(64, 48));
        m_fixture.show(1, QPointF());
    }

    void holdModifier(Qt::Key key, Qt::KeyboardModifier modifier)
    {
        QTest::keyPress(canvas()->windowHandle(), key, modifier);
        QTRY_COMPARE(QGuiApplication::keyboardModifiers(), Qt::KeyboardModifiers(modifier));
    }
    void releaseModifiers()
    {
        QTest::keyRelease(canvas()->windowHandle(), Qt::Key_Shift, Qt::NoModifier);
        QTRY_COMPARE(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
    }
    // A wheel notch over the view, with the modifiers held.
    void wheel(int delta)
    {
        const QPointF at(30, 20);
        QWheelEvent event(at, canvas()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          QGuiApplication::keyboardModifiers(), Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas(), &event);
    }

    void clickButton() { QTest::mouseClick(picker()->getButton(), Qt::LeftButton); }
    void openPopup()
    {
        clickButton();
        QVERIFY(selector()->isVisible());
    }
    void clickTip(int index)
    {
        QListWidget *list = selector()->brushList();
        const QRect rect = list->visualItemRect(list->item(index));
        QVERIFY(!rect.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    int toolDiameter() { return m_tool->getBrush()->getDiameter(); }
    // Edit, slider and tool agree on the diameter.
    void expectDiameter(int diameter)
    {
        QCOMPARE(toolDiameter(), diameter);
        QCOMPARE(bar()->getDiameterSlider()->value(), diameter);
        QCOMPARE(bar()->getDiameterEdit()->text(), QString::number(diameter));
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        KelvToolPaintBase::initBrushes();
        KelvBrush *star = starTip(m_brushDir);
        QVERIFY(star);
        KelvToolPaintBase::getBrushList().append(star);
        m_imageTip = KelvToolPaintBase::getBrushList().size() - 1;

        m_tool = std::make_unique<KelvToolBrush>(nullptr, false);
        canvas()->resize(96, 72);
        canvas()->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas()));
        bar()->show();
        bar()->move(200, 200);
        QVERIFY(QTest::qWaitForWindowExposed(bar()));
    }
    void init()
    {
        openDocument();
        m_tool->active(m_fixture.document());
        bar()->show();
        // The popup's clock is the test's: each test starts long after the last hiding.
        m_now += 1000;
        selector()->setClock([this] { return m_now; });
    }
    void cleanup()
    {
        releaseModifiers();
        selector()->hide();
        m_tool->disActive();
        m_fixture.close();
        bar()->getModeSelect()->setCurrentIndex(0);
        bar()->getOpacitySelect()->setCurrentIndex(0);
        bar()->on_brushSelected(0);
        QCOMPARE(m_messages.messages.size(), 0);
    }
    void cleanupTestCase() { m_tool.reset(); }

    // The controls of the form, as binding to the tool leaves them.
    void controls()
    {
        QComboBox *modes = bar()->getModeSelect();
        QCOMPARE(modes->count(), 3);
        QVERIFY(qobject_cast<QListView *>(modes->view()));
        for (int mode = 0; mode < 3; ++mode) {
            QCOMPARE(modes->itemText(mode), KelvBrushPainter::getBlendModeNames()[mode]);
            QCOMPARE(modes->itemData(mode).toInt(), mode);
        }
        QComboBox *opacities = bar()->getOpacitySelect();
        QCOMPARE(opacities->count(), 101);
        QVERIFY(qobject_cast<QListView *>(opacities->view()));
        QCOMPARE(opacities->itemText(0), QString("100 %"));
        QCOMPARE(opacities->itemText(30), QString("70 %"));
        QCOMPARE(opacities->itemText(100), QString("0 %"));
        QCOMPARE(opacities->itemData(30).toInt(), 70);

        QSlider *slider = bar()->getDiameterSlider();
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 399);
        const QValidator *validator = bar()->getDiameterEdit()->validator();
        QVERIFY(validator);
        QString text = QStringLiteral("399");
        int position = 0;
        QCOMPARE(validator->validate(text, position), QValidator::Acceptable);
        text = QStringLiteral("4000");
        QCOMPARE(validator->validate(text, position), QValidator::Invalid);
        text = QStringLiteral("-1");
        QCOMPARE(validator->validate(text, position), QValidator::Invalid);
        expectDiameter(15);

        QCOMPARE(picker()->getButton()->size(), QSize(24, 22));
        QVERIFY(selector()->isHidden());
        QCOMPARE(selector()->windowFlags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
                 Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        QCOMPARE(selector()->brushList()->count(), KelvToolPaintBase::getBrushList().size());
        QCOMPARE(selector()->brushList()->item(m_imageTip)->toolTip(), QString("Star"));
        QCOMPARE(selector()->brushList()->currentItem(), nullptr);
        // The hardness shows 70 although the default tip's is 0.5.
        QCOMPARE(selector()->hardnessSlider()->value(), 70);
        QCOMPARE(selector()->hardnessSpinBox()->value(), 70);
        QCOMPARE(m_tool->getBrush()->getHardness(), 0.5f);
    }

    // Soft Light paints at 30 %, and the opacity stays when the mode goes back to Normal.
    void softLightOpacity()
    {
        QComboBox *modes = bar()->getModeSelect();
        QComboBox *opacities = bar()->getOpacitySelect();
        modes->setFocus();
        QTest::keyClick(modes, Qt::Key_Down);
        QTest::keyClick(modes, Qt::Key_Down);
        QCOMPARE(m_tool->getBlendMode(), int(KelvBrushPainter::SoftLight));
        QCOMPARE(m_tool->getPainter()->getBlendMode(), int(KelvBrushPainter::SoftLight));
        QCOMPARE(opacities->currentText(), QString("30 %"));
        QVERIFY(qFuzzyCompare(m_tool->getOpacity(), 0.3f));
        QVERIFY(qFuzzyCompare(m_tool->getPainter()->getOpacity(), 0.3f));

        QTest::keyClick(modes, Qt::Key_Home);
        QCOMPARE(m_tool->getBlendMode(), int(KelvBrushPainter::Normal));
        QCOMPARE(opacities->currentText(), QString("30 %"));
        QVERIFY(qFuzzyCompare(m_tool->getOpacity(), 0.3f));

        opacities->setFocus();
        QTest::keyClick(opacities, Qt::Key_End);
        QCOMPARE(opacities->currentText(), QString("0 %"));
        QCOMPARE(m_tool->getOpacity(), 0.0f);
        QTest::keyClick(opacities, Qt::Key_Home);
        QCOMPARE(m_tool->getOpacity(), 1.0f);
    }

    // The slider and the edit set the diameter and show each other's value; the edit
    // holds no diameter beyond the range, and an emptied edit leaves the tip alone.
    void diameterControls()
    {
        QSlider *slider = bar()->getDiameterSlider();
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        expectDiameter(16);

        QLineEdit *edit = bar()->getDiameterEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(toolDiameter(), 16);
        QTest::keyClicks(edit, QStringLiteral("40"));
        expectDiameter(40);
        // Three digits over the range are taken as the largest diameter, a fourth is not.
        QTest::keyClicks(edit, QStringLiteral("00"));
        expectDiameter(399);
        QTest::keyClick(edit, Qt::Key_Backspace);
        expectDiameter(39);
    }

    // Shift + wheel and the "," "." keys reach the tool through the bar only, and leave
    // both showing the same diameter; Alt + wheel moves the popup's hardness and the tip.
    void wheelAndKeysThroughTheBar()
    {
        holdModifier(Qt::Key_Shift, Qt::ShiftModifier);
        wheel(120);
        expectDiameter(18); // trunc(15 × 1.2)
        wheel(-120);
        expectDiameter(15);
        releaseModifiers();

        QTest::keyClick(canvas(), Qt::Key_Period); // press and release: + 2 each
        expectDiameter(19);
        QTest::keyClick(canvas(), Qt::Key_Comma);
        QTest::keyClick(canvas(), Qt::Key_Comma);
        expectDiameter(11);

        // Disconnected from the bar, the tool's requests change nothing.
        disconnect(m_tool.get(), &KelvToolPaintBase::requireDiameterChange, bar(), nullptr);
        QTest::keyClick(canvas(), Qt::Key_Period);
        expectDiameter(11);
        m_tool->disActive();
        m_tool->active(m_fixture.document());
        QTest::keyClick(canvas(), Qt::Key_Period);
        expectDiameter(15);

        holdModifier(Qt::Key_Alt, Qt::AltModifier);
        wheel(120);
        QCOMPARE(selector()->hardnessSlider()->value(), 55);
        QCOMPARE(selector()->hardnessSpinBox()->value(), 55);
        QCOMPARE(m_tool->getBrush()->getHardness(), 0.55f);
        wheel(-120);
        wheel(-120);
        QCOMPARE(selector()->hardnessSlider()->value(), 45);
        QCOMPARE(m_tool->getBrush()->getHardness(), 0.45f);
        QCOMPARE(toolDiameter(), 15);
    }

    // Tips chosen in the popup: an image tip shows the diameter of its file name and
    // turns the hardness off; the default round tip turns it on at 50.
    void choosingTips()
    {
        m_tool->setDiameter(30);
        KelvBrush *shared = KelvToolPaintBase::getBrushList()[m_imageTip];
        openPopup();
        // KELV_SCREENSHOT_DIR receives pictures of the bar and the open popup.
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QVERIFY(bar()->grab().save(folder + QStringLiteral("/brush-bar.png")));
            QVERIFY(selector()->grab().save(folder + QStringLiteral("/brush-selector.png")));
        }
        QSignalSpy chosen(picker(), &KelvBrushPicker::currentBrushChanged);
        clickTip(m_imageTip);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toInt(), m_imageTip);
        QCOMPARE(picker()->getCurrentIndex(), m_imageTip);
        QCOMPARE(m_tool->getBrush(), shared);
        expectDiameter(kImageTipDiameter);
        QVERIFY(!selector()->hardnessSlider()->isEnabled());
        QVERIFY(!selector()->hardnessSpinBox()->isEnabled());

        // Resized, the image tip is read from its file again.
        QTest::keyClick(canvas(), Qt::Key_Period);
        expectDiameter(kImageTipDiameter + 4);
        QCOMPARE(m_tool->getBrush()->getType(), int(KelvBrush::Image));
        // The wheel over the popup leaves the disabled hardness alone.
        const int hardness = selector()->hardnessSlider()->value();
        QWheelEvent notch(QPointF(5, 5), selector()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(selector(), &notch);
        QCOMPARE(selector()->hardnessSlider()->value(), hardness);

        if (selector()->isHidden())
            openPopup();
        clickTip(0);
        QCOMPARE(m_tool->getBrush(), KelvToolPaintBase::getBrushList().first());
        expectDiameter(15);
        QVERIFY(selector()->hardnessSlider()->isEnabled());
        QVERIFY(selector()->hardnessSpinBox()->isEnabled());
        QCOMPARE(selector()->hardnessSlider()->value(), 50);
        QCOMPARE(selector()->hardnessSpinBox()->value(), 50);
        QCOMPARE(m_tool->getBrush(), KelvToolPaintBase::getBrushList().first());

        // Hardness from the popup makes a round tip of the tool's own.
        QApplication::sendEvent(selector(), &notch);
        QCOMPARE(selector()->hardnessSlider()->value(), 51);
        QCOMPARE(m_tool->getBrush()->getHardness(), 0.51f);
        QVERIFY(m_tool->getBrush() != KelvToolPaintBase::getBrushList().first());
        selector()->hardnessSpinBox()->setFocus();
        QTest::keyClick(selector()->hardnessSpinBox(), Qt::Key_Up);
        QCOMPARE(selector()->hardnessSlider()->value(), 52);
        QCOMPARE(m_tool->getBrush()->getHardness(), 0.52f);
    }

    // The popup opens below the picker, centred on its left edge; a click within 300 ms
    // after it closed leaves it closed, a later one opens it.
    void reopenPause()
    {
        qint64 &now = m_now;
        openPopup();
        const QPoint corner = picker()->mapToGlobal(QPoint(0, 0));
        QCOMPARE(selector()->pos(), QPoint(corner.x() - selector()->width() / 2, corner.y() + picker()->height()));

        clickButton(); // a second click closes it
        QVERIFY(selector()->isHidden());
        now += 299;
        clickButton();
        QVERIFY(selector()->isHidden());
        now += 2;
        openPopup();

        QTest::mouseClick(selector()->findChild<QPushButton *>(QStringLiteral("closeBtn")), Qt::LeftButton);
        QVERIFY(selector()->isHidden());
        now += 300;
        clickButton();
        QVERIFY(selector()->isHidden());
        now += 1;
        openPopup();
        QTest::keyClick(selector(), Qt::Key_Escape);
        QVERIFY(selector()->isHidden());
    }

    // The popup closes when another window becomes active (set here directly: whether the
    // virtual X server hands the focus over depends on the time stamps of earlier tests).
    void closesOnLosingActivation()
    {
        openPopup();
        QApplication::setActiveWindow(selector());
        QVERIFY(selector()->isVisible());
        QApplication::setActiveWindow(canvas());
        QVERIFY(selector()->isHidden());
    }

    // While the popup is shown the view reports no presses or releases.
    void canvasQuietWhileShown()
    {
        QSignalSpy presses(canvas(), &KelvCanvas::mousePress);
        QSignalSpy releases(canvas(), &KelvCanvas::mouseRelease);
        openPopup();
        QVERIFY(!canvas()->isEmitMouseEvent());
        QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
        QCOMPARE(presses.size(), 0);
        QCOMPARE(releases.size(), 0);
        selector()->hide();
        QVERIFY(canvas()->isEmitMouseEvent());
        QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
        QCOMPARE(presses.size(), 1);
        QCOMPARE(releases.size(), 1);

        // Without a document the view is left alone.
        m_tool->disActive();
        m_fixture.close();
        canvas()->setEmitMouseEvent(false);
        m_now += 1000;
        openPopup();
        selector()->hide();
        QVERIFY(!canvas()->isEmitMouseEvent());
        canvas()->setEmitMouseEvent(true);
    }

    // A bar without a tool moves its controls and calls nothing.
    void barWithoutTool()
    {
        KelvToolBrushWidget lone;
        QCOMPARE(lone.getTool(), nullptr);
        QCOMPARE(lone.getDiameterSlider()->maximum(), 199);
        lone.getModeSelect()->setCurrentIndex(KelvBrushPainter::SoftLight);
        QCOMPARE(lone.getOpacitySelect()->currentText(), QString("30 %"));
        lone.getDiameterSlider()->setValue(40);
        QCOMPARE(lone.getDiameterEdit()->text(), QString("40"));
        lone.on_brushSelected(m_imageTip);
        QCOMPARE(lone.getDiameterEdit()->text(), QString::number(kImageTipDiameter));
        lone.on_brushSelected(-1);
        lone.on_brushSelected(KelvToolPaintBase::getBrushList().size());
        QCOMPARE(lone.getDiameterEdit()->text(), QString::number(kImageTipDiameter));
        QCOMPARE(m_tool->getBlendMode(), 0);
        QCOMPARE(toolDiameter(), 15);
    }

private:
    KelvMessageRecorder m_messages;
    KelvCanvasFixture m_fixture;
    KelvTestDir m_brushDir;
    std::unique_ptr<KelvToolBrush> m_tool;
    int m_imageTip = -1;
    qint64 m_now = 0;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvToolBrushWidget)

#include "tst_kelvtoolbrushwidget.moc"
