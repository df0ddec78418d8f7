#include "KelvAppTestSupport.h"
#include "KelvDialog.h"
#include "KelvGlobalSettings.h"
#include "KelvImageOptionJPEG.h"
#include "KelvMessageSink.h"
#include "KelvSaveThread.h"
#include "KelvTestDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

namespace {

QImage testPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba((x * 7) % 256, (y * 13) % 256, ((x ^ y) * 5) % 256, 255));
    return image;
}

// The size the options should show for the picture at a quality.
QString expectedSize(const QImage &picture, int quality)
{
    QByteArray bytes;
    KelvSaveThread::encodeToMemory(picture, quality, KelvSaveThread::samplingFor(quality), &bytes);
    return QString::number(bytes.size() / 1024) + QStringLiteral(" k");
}

} // namespace

// The JPEG options: quality controls, the size estimate on its worker, the background
// colour, and how the modal run ends.
class TestKelvImageOptionJPEG : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KelvTestDir> m_dir;
    // What the dialog handler does with the frame while it is shown.
    std::function<void(KelvDialog *)> m_drive;
    QColor m_chosenColour;

    template<typename Widget>
    static Widget *child(KelvImageOptionJPEG &options, const char *name)
    {
        return options.findChild<Widget *>(QLatin1String(name));
    }
    static QLabel *sizeLabel(KelvImageOptionJPEG &options) { return child<QLabel>(options, "sizeLabel"); }
    static QSlider *slider(KelvImageOptionJPEG &options) { return child<QSlider>(options, "quality"); }

private slots:
    void initTestCase()
    {
        m_dir = std::make_unique<KelvTestDir>();
        KelvMessageSink::getInstance()->setDialogHandler([this](QDialog *dialog) {
            auto *frame = qobject_cast<KelvDialog *>(dialog);
            frame->show();
            if (!QTest::qWaitForWindowExposed(frame))
                return int(QDialog::Rejected);
            if (m_drive)
                m_drive(frame);
            return frame->result();
        });
        KelvMessageSink::getInstance()->setQueryHandler([this](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            answer.accepted = query.kind == KelvMessageSink::Color && m_chosenColour.isValid();
            answer.color = answer.accepted ? m_chosenColour : QColor();
            return answer;
        });
    }
    void init()
    {
        m_drive = nullptr;
        m_chosenColour = QColor();
        KelvGlobalSettings::getInstance()->setJpgEstimateSize(false);
    }
    void cleanupTestCase()
    {
        KelvMessageSink::getInstance()->setDialogHandler({});
        KelvMessageSink::getInstance()->setQueryHandler({});
    }

    // The form as built: title, ranges, texts, the white background and the check box
    // from the settings. A screenshot goes to KELV_SHOT_DIR when it names a folder.
    void form()
    {
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "[IO]\nJPG_Estimate_Size=true\n"));
        KelvGlobalSettings::getInstance()->load();
        QVERIFY(KelvGlobalSettings::getInstance()->isJpgEstimateSize());
        KelvImageOptionJPEG options;
        QCOMPARE(options.objectName(), QStringLiteral("KelvImageOptionJPEGClass"));
        QCOMPARE(options.windowTitle(), QStringLiteral("JPEG Image Option"));
        QVERIFY(child<QCheckBox>(options, "estimateCheck")->isChecked());
        QCOMPARE(slider(options)->value(), 100);
        QCOMPARE(child<QSpinBox>(options, "qualitySpin")->maximum(), 100);
        QCOMPARE(child<QSpinBox>(options, "qualitySpin")->suffix(), QStringLiteral(" %"));
        QCOMPARE(child<QPushButton>(options, "bgColorBtn")->styleSheet(), QStringLiteral("background:#ffffff"));
        QCOMPARE(options.getBackgroundColor(), QColor(Qt::white));

        // With the switch on from the settings, a new picture is estimated at once.
        QImage picture = testPicture(QSize(300, 200));
        options.setImage(&picture);
        QTRY_COMPARE(sizeLabel(options)->text(), expectedSize(picture, 100));
        m_drive = [](KelvDialog *frame) {
            saveShot(frame->grab().toImage(), QStringLiteral("jpeg-options.png"));
            QTest::mouseClick(frame->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
        };
        options.execDialog();
        QVERIFY(options.isAccepted());
        options.finishEstimate();
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "[IO]\nJPG_Estimate_Size=false\n"));
        KelvGlobalSettings::getInstance()->load();
    }

    // The size arrives as kilobytes by integer division.
    void sizeText()
    {
        KelvImageOptionJPEG options;
        options.onSizeGot(nullptr, 156672);
        QCOMPARE(sizeLabel(options)->text(), QStringLiteral("153 k"));
        options.onSizeGot(new QByteArray("owned by the slot"), 0);
        QCOMPARE(sizeLabel(options)->text(), QStringLiteral("0 k"));
    }

    // Typed numbers beyond the range take the nearest bound, also when OK is clicked
    // while the number is still being typed; the slider follows.
    void qualityTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("quality");
        QTest::newRow("250") << "250" << 100;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("42") << "42" << 42;
    }
    void qualityTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, quality);
        KelvImageOptionJPEG options;
        auto *spin = child<QSpinBox>(options, "qualitySpin");
        m_drive = [&](KelvDialog *frame) {
            spin->setFocus();
            spin->selectAll();
            QTest::keyClicks(spin, typed);
            QTest::mouseClick(frame->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
        };
        options.execDialog();
        QCOMPARE(spin->value(), quality);
        QCOMPARE(slider(options)->value(), quality);
        QCOMPARE(options.getQuality(), quality);
    }

    // With the estimate on, a drag hides the size and its release estimates the new
    // quality; turning the estimate off keeps the last size until the slider moves.
    void estimateFollowsTheSlider()
    {
        KelvImageOptionJPEG options;
        QImage picture = testPicture(QSize(400, 300));
        options.setImage(&picture);
        QVERIFY(sizeLabel(options)->isHidden());
        child<QCheckBox>(options, "estimateCheck")->setChecked(true);
        QTRY_COMPARE(sizeLabel(options)->text(), expectedSize(picture, 100));
        QVERIFY(!sizeLabel(options)->isHidden());

        QSlider *quality = slider(options);
        quality->setSliderDown(true);
        quality->setValue(30);
        QVERIFY(sizeLabel(options)->isHidden());
        quality->setSliderDown(false);
        QTRY_COMPARE(sizeLabel(options)->text(), expectedSize(picture, 30));
        QTRY_VERIFY(!sizeLabel(options)->isHidden());

        // Changes from the keyboard estimate each value; the last one is shown.
        quality->setValue(60);
        quality->setValue(75);
        QTRY_COMPARE(sizeLabel(options)->text(), expectedSize(picture, 75));

        child<QCheckBox>(options, "estimateCheck")->setChecked(false);
        QVERIFY(!sizeLabel(options)->isHidden());
        quality->setValue(80);
        QVERIFY(sizeLabel(options)->isHidden());
        options.finishEstimate();
    }

    // OK takes the quality; Cancel and Escape end the run as cancelled. The background
    // chosen stays for the next run, also when that run is cancelled, and a cancelled
    // colour dialog keeps it.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("ok") << "okBtn" << true;
        QTest::newRow("cancel") << "cancelBtn" << false;
        QTest::newRow("escape") << "escape" << false;
    }
    void closing()
    {
        QFETCH(QString, how);
        QFETCH(bool, accepted);
        KelvImageOptionJPEG options;
        QSignalSpy canceled(&options, &KelvImageOptionJPEG::onCanceled);
        m_chosenColour = QColor(200, 10, 20);
        m_drive = [&](KelvDialog *frame) {
            slider(options)->setValue(55);
            QTest::mouseClick(frame->findChild<QPushButton *>(QStringLiteral("bgColorBtn")), Qt::LeftButton);
            if (how == QLatin1String("escape"))
                QTest::keyClick(frame, Qt::Key_Escape);
            else
                QTest::mouseClick(frame->findChild<QPushButton *>(how), Qt::LeftButton);
        };
        options.execDialog();
        QVERIFY(!options.getFrame()->isVisible());
        QCOMPARE(options.isAccepted(), accepted);
        QCOMPARE(canceled.count(), accepted ? 0 : 1);
        QCOMPARE(options.getQuality(), accepted ? 55 : 100);
        QCOMPARE(options.getBackgroundColor(), QColor(200, 10, 20));
        QCOMPARE(child<QPushButton>(options, "bgColorBtn")->styleSheet(), QStringLiteral("background:#c80a14"));

        m_chosenColour = QColor();
        m_drive = [](KelvDialog *frame) {
            QTest::mouseClick(frame->findChild<QPushButton *>(QStringLiteral("bgColorBtn")), Qt::LeftButton);
            QTest::mouseClick(frame->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
        };
        options.execDialog();
        QCOMPARE(options.getBackgroundColor(), QColor(200, 10, 20));
        QCOMPARE(options.getQuality(), 55);
    }
};

QTEST_MAIN(TestKelvImageOptionJPEG)
#include "tst_kelvimageoptionjpeg.moc"
