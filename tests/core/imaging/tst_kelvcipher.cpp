/*
 * Checks a DES-like cipher at two levels. Single 64-bit blocks go straight through
 * KelvDesCipher::processBlock and are compared with fixed numbers, while whole byte arrays go
 * through the encrypt and decrypt helpers, which wrap KelvEnDecodeTool. The padding and key-length
 * rules are pinned with inputs chosen around the eight-byte block. The last two tests tie the
 * cipher to the build: they need KELV_EXPECTED_KEY, KELV_SHADER_DIR and the compiled-in Qt
 * resources to agree with each other.
 */
#include "KelvDesCipher.h"
#include "KelvEnDecodeTool.h"

#include <QFile>
#include <QTest>

// The resource cipher: plain DES underneath, its own bit order, key schedule and padding.
class TestKelvCipher : public QObject
{
    Q_OBJECT

private:
    // The tool hands the cipher back in a QString. toLatin1() gives the bytes back as long as each
    // one sits in a character of its own below 256.
    static QByteArray encrypt(const QByteArray &plain, const QString &key)
    {
        QString cipher;
        KelvEnDecodeTool::DES_Encrypt(plain, key, cipher);
        return cipher.toLatin1();
    }
    static QByteArray decrypt(const QByteArray &cipher, const QString &key)
    {
        QString plain;
        KelvEnDecodeTool::DES_Decrypt(cipher, key, plain);
        return plain.toLatin1();
    }
    // Packs the first byte highest, so "AB" becomes 0x4142. More than eight bytes would push the
    // first ones out.
    static uint64_t highBitFirst(const QByteArray &bytes)
    {
        uint64_t value = 0;
        // Without the uchar cast a char such as 0xFF could be negative and set all the bits above
        // it.
        for (char c : bytes)
            value = (value << 8) | uchar(c);
        return value;
    }

private slots:
    void blockIsDesWithTheStandardTables_data()
    {
        QTest::addColumn<quint64>("key");
        QTest::addColumn<quint64>("plain");
        QTest::addColumn<quint64>("cipher");
        QTest::newRow("textbook") << quint64(0x133457799BBCDFF1ull) << quint64(0x0123456789ABCDEFull)
                                  << quint64(0x85E813540F0AB405ull);
        QTest::newRow("Now is t") << quint64(0x0123456789ABCDEFull) << quint64(0x4E6F772069732074ull)
                                  << quint64(0x3FA40E8A984D4815ull);
    }
    void blockIsDesWithTheStandardTables()
    {
        QFETCH(quint64, key);
        QFETCH(quint64, plain);
        QFETCH(quint64, cipher);
        const auto &des = KelvDesCipher::kDesCompression;
        QCOMPARE(quint64(KelvDesCipher::processBlock(plain, key, false, des)), cipher);
        // The same call with the flag set runs backwards, so each row checks both directions.
        QCOMPARE(quint64(KelvDesCipher::processBlock(cipher, key, true, des)), plain);
    }

    void knownAnswer()
    {
        // Pins the resource format: resources made by earlier builds must still decipher.
        QCOMPARE(encrypt("Kelvari!", "KelvShdr").toHex(), QByteArray("c324878ffb36745e"));
        // The text ends in '!', which is 33: too large for a padding count, so all eight bytes
        // come back.
        QCOMPARE(decrypt(QByteArray::fromHex("c324878ffb36745e"), "KelvShdr"), QByteArray("Kelvari!"));
    }

    void differsFromPlainDes()
    {
        const QByteArray key = "KelvShdr";
        const QByteArray plain = "Kelvari!";
        const uint64_t des = KelvDesCipher::processBlock(highBitFirst(plain), highBitFirst(key),
                                                         false, KelvDesCipher::kDesCompression);
        QVERIFY(highBitFirst(encrypt(plain, key)) != des);
        // Bit order alone does not explain the difference: the key schedule is its own too.
        const auto *p = reinterpret_cast<const unsigned char *>(plain.constData());
        const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
        // Plain text and key are packed low bit first here, and the result is unpacked the same
        // way. What still differs from encrypt() cannot come from the bit order.
        const uint64_t lowBitDes =
            KelvDesCipher::processBlock(KelvDesCipher::packLowBitFirst(p), KelvDesCipher::packLowBitFirst(k),
                                        false, KelvDesCipher::kDesCompression);
        unsigned char bytes[8];
        KelvDesCipher::unpackLowBitFirst(lowBitDes, bytes);
        QVERIFY(encrypt(plain, key) != QByteArray(reinterpret_cast<char *>(bytes), 8));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("one byte") << QByteArray("x");
        QTest::newRow("seven") << QByteArray("#versio");
        QTest::newRow("nine") << QByteArray("#version ");
        // The length is given because the literal holds zero bytes, at which a plain conversion
        // would stop.
        QTest::newRow("binary") << QByteArray("\x00\xff\x80\x01\x7f\x00\x02", 7);
        QTest::newRow("ends in zeros") << QByteArray("ab\x00\x00\x00", 5);
        QTest::newRow("shader") << QByteArray("uniform sampler2D image;\nvoid main() { }\n");
    }
    void roundTrip()
    {
        QFETCH(QByteArray, plain);
        const QByteArray cipher = encrypt(plain, "Abcdefgh");
        // Sizes round up to whole blocks: 1 gives 8, and 9 gives (9 + 7) / 8 * 8 = 16.
        QCOMPARE(cipher.size(), (plain.size() + 7) / 8 * 8);
        QVERIFY(cipher != plain.leftJustified(cipher.size(), '\0'));
        QCOMPARE(decrypt(cipher, "Abcdefgh"), plain);
        // 'h' (0x68) and 'i' (0x69) differ in the lowest bit only. Standard DES ignores that bit
        // of a key byte as parity; here it must count.
        QVERIFY(decrypt(cipher, "Abcdefgi") != plain);
    }

    void paddingRule_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("back");
        const QByteArray fifteen = "0123456789abcde";
        QTest::newRow("whole blocks, last byte 1 reads as padding")
            << fifteen + '\x01' << fifteen;
        QTest::newRow("last byte 3 after non-zero bytes stays")
            << QByteArray("0123456789abcde\x03") << QByteArray("0123456789abcde\x03");
        // The last byte 3 follows two zeros, so three bytes are taken off and 16 - 3 = 13 remain.
        // Data that happens to end like this does not survive a round trip.
        QTest::newRow("last byte 3 after zeros reads as padding")
            << QByteArray("0123456789abc\x00\x00\x03", 16) << QByteArray("0123456789abc");
        QTest::newRow("last byte 8 is no padding")
            << QByteArray("01234567\x00\x00\x00\x00\x00\x00\x00\x08", 16)
            << QByteArray("01234567\x00\x00\x00\x00\x00\x00\x00\x08", 16);
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void paddingRule()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, back);
        const QByteArray cipher = encrypt(plain, "KelvShdr");
        QCOMPARE(cipher.size(), plain.size()); // whole blocks get no padding block
        QCOMPARE(decrypt(cipher, "KelvShdr"), back);
    }

    void keyIsItsFirstEightBytes()
    {
        const QByteArray plain = "some shader text";
        QCOMPARE(encrypt(plain, "KelvShdrAndMore"), encrypt(plain, "KelvShdr"));
        // A short key counts as filled up with zero characters. The explicit length 8 keeps those
        // zeros in the QString.
        QCOMPARE(encrypt(plain, "abc"), encrypt(plain, QString::fromLatin1("abc\0\0\0\0\0", 8)));
        QVERIFY(encrypt(plain, "abc") != encrypt(plain, "abd"));
    }

    void brokenCipherTextIsRefused()
    {
        // Nine bytes are no whole number of blocks. The text set beforehand shows that a refused
        // call also empties its output.
        QString plain = "left over";
        QCOMPARE(KelvEnDecodeTool::DES_Decrypt(QByteArray("123456789"), "KelvShdr", plain), 0);
        QVERIFY(plain.isEmpty());
    }

    void keyResourceIsTheBuildSetting()
    {
        QString key;
        QVERIFY(KelvEnDecodeTool::KelvGetKV(key));
        QCOMPARE(key, QStringLiteral(KELV_EXPECTED_KEY));
        QCOMPARE(key.size(), 8);
    }

    void shaderResourcesDecipherToTheirSources()
    {
        QFile plainFile(QStringLiteral(KELV_SHADER_DIR "/resize.glsl"));
        QVERIFY(plainFile.open(QIODevice::ReadOnly));
        QFile resource(QStringLiteral(":/Resources/resize.glsl_"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        const QByteArray cipher = resource.readAll();
        // A length that is no multiple of eight would be refused by DES_Decrypt, so it is reported
        // here first.
        QCOMPARE(cipher.size() % 8, 0);
        QString key;
        QVERIFY(KelvEnDecodeTool::KelvGetKV(key));
        QCOMPARE(decrypt(cipher, key), plainFile.readAll());
    }
};

QTEST_GUILESS_MAIN(TestKelvCipher)
#include "tst_kelvcipher.moc"
