#include "KelvAboutWidget.h"
#include "KelvAppTestSupport.h"
#include "KelvGLTestContext.h"
#include "KelvTestDir.h"

#include <QApplication>
#include <QTest>

// The splash and About box: its logo by vendor, its texts, its size and its clicks.
class TestKelvAboutWidget : public QObject
{
    Q_OBJECT

private:
    // Whether any pixel of the box's rectangle differs between two renderings.
    static bool differs(const QImage &a, const QImage &b, const QRect &rect)
    {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y))
                    return true;
            }
        }
        return false;
    }

private slots:
    void initTestCase() { KELV_REQUIRE_GL(); }

    void cleanup() { KelvAboutWidget::destroyInstance(); }

    void logoFollowsTheVendor_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("logo");
        QTest::newRow("nvidia") << "NVIDIA Corporation" << ":/KelvUI/Resources/nvidia_cuda_logo.png";
        QTest::newRow("ati") << "ATI Technologies Inc." << ":/KelvUI/Resources/amd_logo.jpg";
        QTest::newRow("amd") << "AMD" << ":/KelvUI/Resources/amd_logo.jpg";
        QTest::newRow("intel") << "Intel" << QString();
        QTest::newRow("mesa") << "Mesa" << QString();
    }

    void logoFollowsTheVendor()
    {
        QFETCH(QString, vendor);
        QFETCH(QString, logo);
        KelvTestDir dir;
        KelvAboutWidget *box = KelvAboutWidget::getInstance(vendor, nullptr);
        QCOMPARE(box->logo().isNull(), logo.isEmpty());
        if (!logo.isEmpty())
            QCOMPARE(box->logo(), QImage(logo));
        // The logo is drawn with its centre at x 490 and its bottom at y 165.
        const QImage shown = box->grab().toImage();
        const QRect logoRect(490 - 20, 165 - 20, 40, 20);
        QCOMPARE(differs(shown, box->picture().convertToFormat(shown.format()), logoRect), !logo.isEmpty());
    }

    void oneBoxAtATime()
    {
        KelvTestDir dir;
        KelvAboutWidget *box = KelvAboutWidget::getInstance(QStringLiteral("NVIDIA"), nullptr);
        QVERIFY(KelvAboutWidget::exists());
        QCOMPARE(KelvAboutWidget::getInstance(QStringLiteral("Intel"), nullptr), box);
        QVERIFY(!box->logo().isNull()); // the later vendor was ignored
        KelvAboutWidget::destroyInstance();
        QVERIFY(!KelvAboutWidget::exists());
        QVERIFY(KelvAboutWidget::getInstance(QStringLiteral("Intel"), nullptr)->logo().isNull());
    }

    // The same picture for every language, so the same size.
    void sizeIsThePictures_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::newRow("english") << QByteArray("language=en\n");
        QTest::newRow("chinese") << QByteArray("language=zh_CN\n");
        QTest::newRow("none") << QByteArray();
    }

    void sizeIsThePictures()
    {
        QFETCH(QByteArray, config);
        KelvTestDir dir;
        QVERIFY(dir.write(QStringLiteral("settings/config.ini"), config));
        KelvAboutWidget *box = KelvAboutWidget::getInstance(QStringLiteral("Mesa"), nullptr);
        QCOMPARE(box->size(), QImage(QStringLiteral(":/KelvUI/Resources/about.png")).size());
        QCOMPARE(box->size(), QSize(600, 280));
    }

    // The version and the credits are drawn into the picture, the credits ending near x 591.
    void drawsVersionAndCredits()
    {
        KelvTestDir dir;
        const QImage plain = QImage(QStringLiteral(":/KelvUI/Resources/about.png"))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage picture = KelvAboutWidget::getInstance(QStringLiteral("Mesa"), nullptr)->picture();
        QVERIFY(differs(plain, picture, QRect(20, 108, 150, 14)));  // "Product version:1.9.5"
        QVERIFY(differs(plain, picture, QRect(300, 234, 291, 28))); // the credit lines
        QVERIFY(!differs(plain, picture, QRect(593, 230, 5, 40)));  // nothing right of x 592
    }

    void messageSetWhileHiddenShowsWhenShown()
    {
        KelvTestDir dir;
        KelvAboutWidget *box = KelvAboutWidget::getInstance(QStringLiteral("Mesa"), nullptr);
        const QImage before = box->grab().toImage();
        box->showMessage(QStringLiteral("Loading style..."), Qt::AlignLeft | Qt::AlignBottom, Qt::white);
        QVERIFY(!box->isVisible());
        QCOMPARE(box->message(), QStringLiteral("Loading style..."));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        const QImage after = box->grab().toImage();
        QVERIFY(differs(before, after, QRect(20, 128, 120, 16)));
        saveShot(after, QStringLiteral("splash.png"));
        // Vendor and GPU names come from the GPU manager, centred under the logo.
        QVERIFY(differs(box->picture().convertToFormat(after.format()), after, QRect(390, 170, 200, 40)));
    }

    void clickCloses()
    {
        KelvTestDir dir;
        KelvAboutWidget *box = KelvAboutWidget::getInstance(QStringLiteral("Mesa"), nullptr);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(300, 140));
        QTRY_VERIFY(!box->isVisible());
        QVERIFY(KelvAboutWidget::exists()); // closed, not deleted
    }
};

QTEST_MAIN(TestKelvAboutWidget)
#include "tst_kelvaboutwidget.moc"
