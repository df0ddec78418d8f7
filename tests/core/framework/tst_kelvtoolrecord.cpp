/*
 * Checks how tool runs are recorded to a QDataStream and replayed from one. The first test records
 * a test tool and reads the bytes back, which fixes the layout as the guid followed by the tool's
 * parameter. The second writes such entries by hand and compares the names that replay announces,
 * and the last covers the shared instance and its parent. Writers and readers are set to one
 * stream version, because the encoding has to match on both sides.
 */
#include "KelvTestTool.h"
#include "KelvToolManager.h"
#include "KelvToolRecord.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>

class TestKelvToolRecord : public QObject
{
    Q_OBJECT

private slots:
    void recordsOnlyWhileRecordingWithAStream_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("withStream");
        QTest::addColumn<bool>("written");
        QTest::newRow("recording") << true << true << true;
        QTest::newRow("flag off") << false << true << false;
        QTest::newRow("no stream") << true << false << false;
    }
    void recordsOnlyWhileRecordingWithAStream()
    {
        QFETCH(bool, recording);
        QFETCH(bool, withStream);
        QFETCH(bool, written);
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_7);
        KelvToolRecord record;
        QVERIFY(!record.isRecoding());
        record.setRecoding(recording);
        record.setCurrentStream(withStream ? &stream : nullptr);
        QStringList recorded;
        connect(&record, &KelvToolRecord::RecodeChange, [&](QString &name) { recorded << name; });

        KelvTestTool tool("Filter", "{blur}", "Blur");
        tool.param = 7;
        record.Recode(&tool);

        QCOMPARE(recorded.size(), written ? 1 : 0);
        // Without the flag or without a stream there is nothing to decode, so the test ends once
        // it knows that no byte was written.
        if (!written) {
            QVERIFY(bytes.isEmpty());
            return;
        }
        QCOMPARE(recorded[0], QString("Blur"));
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_7);
        QString guid;
        qint32 param = 0;
        in >> guid >> param;
        QCOMPARE(guid, QString("{blur}"));
        QCOMPARE(param, 7);
        // Nothing may follow the parameter: a replay reading entry after entry would take extra
        // bytes for the next guid.
        QVERIFY(in.atEnd());
    }

    void playAnnouncesTheFirstRecordedTool_data()
    {
        QTest::addColumn<QStringList>("guids");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("empty stream") << QStringList() << QStringList();
        // The unregistered guid comes first, and the registered one behind it is not announced
        // either.
        QTest::newRow("unknown tool") << QStringList{"{gone}", "{blur}"} << QStringList();
        QTest::newRow("known tool") << QStringList{"{blur}", "{gone}"} << QStringList{"Blur"};
    }
    void playAnnouncesTheFirstRecordedTool()
    {
        QFETCH(QStringList, guids);
        QFETCH(QStringList, announced);
        KelvToolManager manager;
        KelvTestTool blur("Filter", "{blur}", "Blur");
        manager.regist(&blur);

        // Writing leaves the buffer at its end and the test does not rewind it, so "known tool"
        // passes only if the replay itself goes back to the start.
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        QDataStream stream(&buffer);
        stream.setVersion(QDataStream::Qt_4_7);
        for (const QString &guid : guids)
            stream << guid << qint32(0);

        KelvToolRecord record;
        QStringList played;
        connect(&record, &KelvToolRecord::PlayChange, [&](QString &name) { played << name; });
        record.Play(&manager, nullptr); // no stream yet
        record.setCurrentStream(&stream);
        record.Play(&manager, nullptr);
        QCOMPARE(played, announced);
    }

    void oneInstance()
    {
        QObject owner;
        KelvToolRecord *record = KelvToolRecord::getInstance(&owner);
        QCOMPARE(KelvToolRecord::getInstance(), record);
        QCOMPARE(record->parent(), &owner);
        record->setParent(nullptr); // outlives the owner, as the instance must
    }
};

QTEST_MAIN(TestKelvToolRecord)
#include "tst_kelvtoolrecord.moc"
