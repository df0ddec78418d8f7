/*
 * Checks that the shared UI controller turns each request into its own signal with the arguments
 * unchanged, using QSignalSpy on the signals. The tests share one controller: the first slot
 * creates it with `m_owner` as parent, and the later ones fetch it without naming a parent. Qt
 * Test runs the slots in the order of their declaration, so the first one has to stay first.
 */
#include "KelvUIController.h"

#include <QSignalSpy>
#include <QTest>

class TestKelvUIController : public QObject
{
    Q_OBJECT

private slots:
    void firstParentSticks()
    {
        // `other` ends with this function, so if a later call could change the parent, the
        // controller would be deleted along with it.
        QObject other;
        KelvUIController *controller = KelvUIController::getInstance(&m_owner);
        QCOMPARE(KelvUIController::getInstance(&other), controller);
        QCOMPARE(KelvUIController::getInstance(), controller);
        QCOMPARE(controller->parent(), &m_owner);
    }

    void lockPassesBothTextsInOrder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("detail");
        QTest::newRow("filter") << "Filter" << "";
        QTest::newRow("filter with detail") << "Filter" << "Gaussian Blur";
        QTest::newRow("transform") << "Transform" << "";
        QTest::newRow("color picker") << "Color Picker" << "";
    }
    void lockPassesBothTextsInOrder()
    {
        QFETCH(QString, kind);
        QFETCH(QString, detail);
        KelvUIController *controller = KelvUIController::getInstance();
        QSignalSpy spy(controller, &KelvUIController::lockUISignal);
        controller->lockUI(kind, detail);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toString(), kind);
        QCOMPARE(spy[0][1].toString(), detail);
    }

    void eachRequestEmitsItsSignalOnly()
    {
        KelvUIController *controller = KelvUIController::getInstance();
        QSignalSpy lock(controller, &KelvUIController::lockUISignal);
        QSignalSpy unlock(controller, &KelvUIController::unlockUISignal);
        QSignalSpy notice(controller, &KelvUIController::notice);
        QSignalSpy exif(controller, &KelvUIController::cleanExif);

        controller->unlockUI();
        QCOMPARE(unlock.size(), 1);
        controller->UICleanExif();
        QCOMPARE(exif.size(), 1);
        // A notice nobody handles is still sent.
        controller->notifyUI("initHistogramWidget", {});
        controller->notifyUI("noSuchNotice", {QVariant(3), QVariant("x")});
        QCOMPARE(notice.size(), 2);
        QCOMPARE(notice[0][0].toString(), QString("initHistogramWidget"));
        QVERIFY(notice[0][1].toList().isEmpty());
        QCOMPARE(notice[1][1].toList(), QList<QVariant>({QVariant(3), QVariant("x")}));

        // Checked again after the two notices, so a notice that also locked, unlocked or cleaned
        // would show up here.
        QCOMPARE(lock.size(), 0);
        QCOMPARE(unlock.size(), 1);
        QCOMPARE(exif.size(), 1);
    }

private:
    // A member rather than a local, because the controller is its child and has to live through
    // the later tests.
    QObject m_owner;
};

QTEST_MAIN(TestKelvUIController)
#include "tst_kelvuicontroller.moc"
