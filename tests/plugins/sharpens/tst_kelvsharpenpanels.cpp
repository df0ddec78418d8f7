#include "KelvSharpenFixture.h"
#include "SliderAndSpinBox.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

using namespace KelvSharpenTools;

// The option panels of unsharp masking, gaussian blur and high pass, driven as a user
// drives them: their controls, scales, previews, buttons and preset lists.
class TestKelvSharpenPanels : public KelvFilterTestCase
{
    Q_OBJECT

private:
    static SliderAndSpinBox *control(KelvToolBase *tool, const char *name)
    {
        return tool->getWidget()->findChild<SliderAndSpinBox *>(QLatin1String(name));
    }
    static QDoubleSpinBox *spin(KelvToolBase *tool, const char *name)
    {
        return control(tool, name)->findChild<QDoubleSpinBox *>();
    }
    static QSlider *slider(KelvToolBase *tool, const char *name)
    {
        return control(tool, name)->findChild<QSlider *>();
    }
    bool activate(KelvToolBase *tool)
    {
        tool->active(m_fixture->document());
        return tool->isActive();
    }
    // The panel's form: its title, window flags, labels in order and the buttons.
    static void checkForm(KelvToolBase *tool, const QString &title, const QStringList &labels)
    {
        QWidget *panel = tool->getWidget();
        QCOMPARE(panel->windowTitle(), title);
        QCOMPARE(panel->objectName(), QString::fromLatin1(panel->metaObject()->className()) + "Class");
        QVERIFY(panel->windowFlags().testFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint));
        QStringList texts;
        for (QLabel *label : panel->findChildren<QLabel *>())
            texts << label->text();
        QCOMPARE(texts, labels);
        for (const char *name : {"okBtn", "cancelBtn"})
            QVERIFY(panel->findChild<QPushButton *>(name)->minimumWidth() >= 80);
        for (SliderAndSpinBox *box : panel->findChildren<SliderAndSpinBox *>())
            QVERIFY(box->minimumWidth() >= 260);
        QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
    }

private slots:
    void cleanup() { KelvFilterTestCase::cleanup(); }

    void usmPanel()
    {
        m_fixture->open(KelvGLTest::patternImage(120, 90));
        QVERIFY(activate(usm()));
        checkForm(usm(), "USM Settings", {"Amount:", "Radius:", "Threshold:"});
        QCOMPARE(spin(usm(), "amountSlider")->text(), QString("150%"));
        QCOMPARE(spin(usm(), "radiusSlider")->text(), QString("0.87Pixels"));
        QCOMPARE(spin(usm(), "thresholdSlider")->text(), QString("0Levels"));
        QVERIFY(usm()->getPresetsWidget());
        // One width for the three number fields.
        const int width = spin(usm(), "amountSlider")->minimumWidth();
        QVERIFY(width > 0);
        QCOMPARE(spin(usm(), "radiusSlider")->minimumWidth(), width);
        QCOMPARE(spin(usm(), "thresholdSlider")->minimumWidth(), width);

        // Amount: a per cent a position up to 100 %, then 10 % a position.
        QCOMPARE(slider(usm(), "amountSlider")->value(), 105);
        const struct {
            int position;
            float amount;
        } amounts[] = {{100, 1.0f}, {140, 5.0f}, {99, 0.99f}, {101, 1.1f}, {1, 0.01f}};
        for (const auto &step : amounts) {
            slider(usm(), "amountSlider")->setValue(step.position);
            QCOMPARE(usm()->getAmount(), step.amount);
            QCOMPARE(usm()->uniform("amount").x(), step.amount);
        }
        KelvColorTools::type(spin(usm(), "amountSlider"), "500");
        QCOMPARE(slider(usm(), "amountSlider")->value(), 140);

        // Radius: the slider's ends are the range's.
        QSlider *radius = slider(usm(), "radiusSlider");
        radius->setFocus();
        QTest::keyClick(radius, Qt::Key_Home);
        QCOMPARE(usm()->getBlurRadius(), 0.01f);
        QTest::keyClick(radius, Qt::Key_End);
        QCOMPARE(usm()->getBlurRadius(), 250.0f);
        QCOMPARE(spin(usm(), "radiusSlider")->text(), QString("250.00Pixels"));

        // Threshold in levels, a fraction for the program.
        KelvColorTools::type(spin(usm(), "thresholdSlider"), "255");
        QCOMPARE(usm()->getThreshold(), 1.0f);
        QCOMPARE(usm()->uniform("threshold").x(), 1.0f);
        QVERIFY(usm()->isActive());
        QVERIFY(KelvColorTools::saveScreenshot(usm(), "usm"));

        // Cancel keeps the picture; the next activation shows the defaults again.
        const QByteArray before = m_fixture->pixels();
        usm()->getWidget()->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!usm()->isActive());
        QCOMPARE(m_fixture->pixels(), before);
        QVERIFY(activate(usm()));
        QCOMPARE(spin(usm(), "amountSlider")->text(), QString("150%"));
        QCOMPARE(usm()->getBlurRadius(), 0.87f);
        usm()->getWidget()->findChild<QPushButton *>("okBtn")->click();
        QVERIFY(!usm()->isActive());
        QVERIFY(m_fixture->pixels() != before);
    }

    // Each activation asks for one preview, after the control shows the radius; a change
    // asks for one more and moves the levels only.
    void gaussianBlurPanel()
    {
        m_fixture->open(KelvGLTest::patternImage(120, 90));
        for (int activation = 0; activation < 2; ++activation) {
            gaussian()->applies = 0;
            QVERIFY(activate(gaussian()));
            QCOMPARE(gaussian()->applies, 1);
            QCOMPARE(spin(gaussian(), "radius")->text(), QString("4.0Pixels"));
            QCOMPARE(gaussian()->getBlurRadius(), 4.0f);
            KelvColorTools::type(spin(gaussian(), "radius"), "40");
            QCOMPARE(gaussian()->getBlurRadius(), 40.0f);
            QVERIFY(gaussian()->applies >= 2);
            const KelvToolGaussianBlurBased::LevelChoice choice = gaussian()->chooseLevels();
            QCOMPARE(choice.lower, 2);
            QCOMPARE(choice.upper, 3);
            if (activation == 0)
                gaussian()->cancel();
        }
        checkForm(gaussian(), "Gaussian Blur Settings", {"Radius:"});
        QVERIFY(gaussian()->getPresetsWidget());
        QCOMPARE(spin(gaussian(), "radius")->minimum(), 0.1);
        QCOMPARE(spin(gaussian(), "radius")->maximum(), 250.0);
        QCOMPARE(spin(gaussian(), "radius")->singleStep(), 0.1);
        QSlider *radius = slider(gaussian(), "radius");
        radius->setFocus();
        QTest::keyClick(radius, Qt::Key_Home);
        QCOMPARE(gaussian()->getBlurRadius(), 0.1f);
        QVERIFY(KelvColorTools::saveScreenshot(gaussian(), "gaussianblur"));
        gaussian()->getWidget()->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!gaussian()->isActive());
    }

    void highPassPanelHasNoPresets()
    {
        m_fixture->open(KelvGLTest::patternImage(120, 90));
        highPass()->applies = 0;
        QVERIFY(activate(highPass()));
        QCOMPARE(highPass()->applies, 1);
        checkForm(highPass(), "High Pass Settings", {"Radius:"});
        QVERIFY(!highPass()->getPresetsWidget());
        QCOMPARE(spin(highPass(), "radiusSlider")->text(), QString("4.0Pixels"));
        KelvColorTools::type(spin(highPass(), "radiusSlider"), "12.5");
        QCOMPARE(highPass()->getBlurRadius(), 12.5f);
        QVERIFY(KelvColorTools::saveScreenshot(highPass(), "highpass"));
        highPass()->cancel();
        QVERIFY(!highPass()->isActive());
    }
};

QTEST_MAIN(TestKelvSharpenPanels)
#include "tst_kelvsharpenpanels.moc"
