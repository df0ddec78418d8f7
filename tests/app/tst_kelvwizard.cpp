/*
 * Clicks through a wizard's own buttons and compares its page pictures with the images in the
 * resources. Every test that needs a wizard builds its own, so completed pages don't carry over
 * from one test to the next. What the tests do share is process state: the default locale and an
 * installed translator. A test for another language therefore sets the locale first and constructs
 * the wizard afterwards, and cleanup() puts US English back. QTest runs the slots in declaration
 * order, which keeps germanTextsAndCaptions() at the end.
 */
#include "KelvAppTestSupport.h"
#include "KelvWizard.h"
#include "KelvWizardPracticePage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTest>

#include <memory>

// The first-run wizard: its pages and their order, the practice pages that wait for
// their gesture, and the pictures per language.
class TestKelvWizard : public QObject
{
    Q_OBJECT

private:
    static QAbstractButton *next(QWizard *wizard) { return wizard->button(QWizard::NextButton); }

    // Gives null for a page of another type; the callers use the result unchecked, so they pass
    // only ids of practice pages, 1 to 4.
    static KelvWizardPracticePage *practicePage(QWizard *wizard, int id)
    {
        return qobject_cast<KelvWizardPracticePage *>(wizard->page(id));
    }

    // The cast is unchecked, so the id must belong to a page derived from KelvWizardPageBase. A
    // label without a pixmap gives a null image.
    static QImage pictureOf(QWizard *wizard, int id)
    {
        const auto *page = static_cast<KelvWizardPageBase *>(wizard->page(id));
        return page->pictureLabel()->pixmap().toImage();
    }

    // QImage counts images of different formats as unequal, and the trip through a pixmap can
    // change the format, so both sides are converted first.
    static bool sameImage(const QImage &a, const QImage &b)
    {
        return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
    }

    // A QWizard enters its start page when it is shown, and its buttons report visible only then.
    // The unique_ptr also frees the wizard when a failed check returns early.
    struct Shown {
        std::unique_ptr<KelvWizard> wizard = std::make_unique<KelvWizard>(nullptr);
        Shown() { wizard->show(); }
    };

private slots:
    // QTest calls this after each test function and each data row, failed ones included, so a
    // German row can't leak into the next.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void pagesAndTheirOrder()
    {
        KelvWizard wizard(nullptr);
        // Id 5 is unused, so page 4 has to lead to 6 below.
        QCOMPARE(wizard.pageIds(), (QList<int>{0, 1, 2, 3, 4, 6}));
        QCOMPARE(wizard.startId(), 0);
        QCOMPARE(wizard.wizardStyle(), QWizard::ModernStyle);
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Getting started with Kelvari!"));
        // QWizard takes -1 as "no next page", which makes 6 the final page.
        const QList<QPair<int, int>> nextIds = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 6}, {6, -1}};
        for (const auto &step : nextIds)
            QCOMPARE(wizard.page(step.first)->nextId(), step.second);
        QCOMPARE(wizard.page(0)->title(), QStringLiteral("First run wizard."));
        QCOMPARE(wizard.page(6)->title(), QStringLiteral("Finished!"));
    }

    // Next stays disabled on every practice page until its gesture is reported.
    void practicePagesWaitForTheirSignal()
    {
        Shown shown;
        KelvWizard *wizard = shown.wizard.get();
        QVERIFY(next(wizard)->isEnabled());
        QTest::mouseClick(next(wizard), Qt::LeftButton);
        for (int id = 1; id <= 4; ++id) {
            QCOMPARE(wizard->currentId(), id);
            QVERIFY2(!next(wizard)->isEnabled(), qPrintable(QStringLiteral("page %1").arg(id)));
            // A click on the disabled button must leave the wizard on the same page.
            QTest::mouseClick(next(wizard), Qt::LeftButton);
            QCOMPARE(wizard->currentId(), id);
            // Stands in for the user's gesture; Next has to react at once, without a page change.
            practicePage(wizard, id)->setComplete();
            QVERIFY(next(wizard)->isEnabled());
            saveShot(wizard->grab().toImage(), QStringLiteral("wizard_page%1.png").arg(id));
            QTest::mouseClick(next(wizard), Qt::LeftButton);
        }
        QCOMPARE(wizard->currentId(), 6);
        saveShot(wizard->grab().toImage(), QStringLiteral("wizard_page6.png"));

        // The finish page: Finish and Back, no Next.
        QVERIFY(!next(wizard)->isVisible());
        QVERIFY(wizard->button(QWizard::FinishButton)->isVisible());
        // Back follows the pages visited, so it goes from 6 to 4.
        QTest::mouseClick(wizard->button(QWizard::BackButton), Qt::LeftButton);
        QCOMPARE(wizard->currentId(), 4);
        QVERIFY(next(wizard)->isEnabled()); // once complete, a page stays complete
        QTest::mouseClick(wizard->button(QWizard::BackButton), Qt::LeftButton);
        QCOMPARE(wizard->currentId(), 3);
    }

    // A gesture made before its page shows completes the page on arrival.
    void earlySignalCompletesOnArrival()
    {
        Shown shown;
        KelvWizard *wizard = shown.wizard.get();
        saveShot(wizard->grab().toImage(), QStringLiteral("wizard_page0.png"));
        // Pages 1 and 4 are completed while page 0 is still showing.
        practicePage(wizard, KelvWizard::Open)->setComplete();
        practicePage(wizard, KelvWizard::RightSidebar)->setComplete();
        QTest::mouseClick(next(wizard), Qt::LeftButton);
        QCOMPARE(wizard->currentId(), 1);
        QVERIFY(next(wizard)->isEnabled());
        QTest::mouseClick(next(wizard), Qt::LeftButton);
        // Page 2 had no early signal, so it still waits: completion counts per page.
        QVERIFY(!next(wizard)->isEnabled());
        practicePage(wizard, KelvWizard::Zoom)->setComplete();
        QTest::mouseClick(next(wizard), Qt::LeftButton);
        practicePage(wizard, KelvWizard::RightMouseButton)->setComplete();
        QTest::mouseClick(next(wizard), Qt::LeftButton);
        QCOMPARE(wizard->currentId(), 4);
        QVERIFY(next(wizard)->isEnabled());
    }

    void picturesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("folder");
        // The folder is where the expected pictures lie; French has none of its own and falls back
        // to the default ones.
        QTest::newRow("english") << "en_US" << ":/Resources/";
        QTest::newRow("german") << "de_DE" << ":/Resources/de_DE/";
        QTest::newRow("french") << "fr_FR" << ":/Resources/";
    }

    void picturesFollowTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, folder);
        QLocale::setDefault(QLocale(locale));
        KelvWizard wizard(nullptr);
        // Pages 2 and 3 are left out because painted captions make them differ from their files;
        // only their sizes are checked.
        const QList<QPair<int, QString>> pictures = {
            {0, QStringLiteral("intro.png")}, {1, QStringLiteral("Open.png")}, {4, QStringLiteral("rightsidebar.png")}};
        for (const auto &picture : pictures)
            QVERIFY2(sameImage(pictureOf(&wizard, picture.first), QImage(folder + picture.second)),
                     qPrintable(picture.second));
        // The captioned pictures exist once, for every language.
        QCOMPARE(pictureOf(&wizard, 2).size(), QSize(315, 213));
        QCOMPARE(pictureOf(&wizard, 3).size(), QSize(480, 213));
        QVERIFY(pictureOf(&wizard, 6).isNull());
    }

    void picturesHaveTheirSizes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("intro") << ":/Resources/intro.png" << QSize(315, 213);
        QTest::newRow("open") << ":/Resources/Open.png" << QSize(450, 147);
        QTest::newRow("zoom") << ":/Resources/Zoom.png" << QSize(315, 213);
        QTest::newRow("drag") << ":/Resources/dragecanvas.png" << QSize(480, 213);
        QTest::newRow("sidebar") << ":/Resources/rightsidebar.png" << QSize(264, 214);
        QTest::newRow("intro de") << ":/Resources/de_DE/intro.png" << QSize(315, 213);
        QTest::newRow("open de") << ":/Resources/de_DE/Open.png" << QSize(450, 147);
        QTest::newRow("sidebar de") << ":/Resources/de_DE/rightsidebar.png" << QSize(264, 214);
    }

    void picturesHaveTheirSizes()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        // A missing resource loads as a null image of size 0 x 0, so this catches absent files
        // too.
        QCOMPARE(QImage(path).size(), size);
    }

    // The zoom and drag pages paint their captions onto the picture, at the stated points.
    void captionsArePainted()
    {
        KelvWizard wizard(nullptr);
        const QImage zoom = pictureOf(&wizard, 2).convertToFormat(QImage::Format_ARGB32);
        const QImage plain = QImage(QStringLiteral(":/Resources/Zoom.png")).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(zoom != plain);
        // "Zoom In" stands right of x 120 with its baseline at y 25; nothing changed far from the texts.
        auto changedIn = [&](const QRect &rect) {
            // QRect's bottom and right are inclusive: QRect(120, 12, 40, 14) covers x 120 to 159
            // and y 12 to 25, down to the baseline.
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    if (zoom.pixel(x, y) != plain.pixel(x, y))
                        return true;
            return false;
        };
        QVERIFY(changedIn(QRect(120, 12, 40, 14)));
        // Rows 180 to 212, the lowest of the 213-row picture.
        QVERIFY(!changedIn(QRect(0, 180, 315, 33)));
        QVERIFY(!sameImage(pictureOf(&wizard, 3), QImage(QStringLiteral(":/Resources/dragecanvas.png"))));
    }

    // Last: the translator, once installed, stays for the life of the process.
    void germanTextsAndCaptions()
    {
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        KelvWizard german(nullptr);
        QCOMPARE(german.page(2)->title(),
                 QStringLiteral("Vergrößern oder verkleinern Sie die Arbeitsfläche, um fortzufahren"));
        QCOMPARE(german.windowTitle(), QStringLiteral("Erste Schritte mit Kelvari!"));
        // The captions are painted translated: "Vergrößern" is wider than "Zoom In".
        const QImage zoom = pictureOf(&german, 2).convertToFormat(QImage::Format_ARGB32);
        const QImage plain = QImage(QStringLiteral(":/Resources/Zoom.png")).convertToFormat(QImage::Format_ARGB32);
        bool changedBeyondEnglish = false;
        // Looks right of the English caption, at x 175 to 199 and y 12 to 26; the first changed
        // pixel ends both loops.
        for (int x = 175; x < 200 && !changedBeyondEnglish; ++x)
            for (int y = 12; y < 27 && !changedBeyondEnglish; ++y)
                changedBeyondEnglish = zoom.pixel(x, y) != plain.pixel(x, y);
        QVERIFY(changedBeyondEnglish);
    }
};

QTEST_MAIN(TestKelvWizard)
#include "tst_kelvwizard.moc"
