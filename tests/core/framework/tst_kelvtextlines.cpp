/*
 * Checks KelvTextLines::fit row by row: each row gives a text, a line limit and a wrap mode, then
 * the number of lines expected and whether they still hold the whole text. The test measures the
 * returned lines against the width it asked for and joins them again to compare with the input.
 * Where text had to be dropped, the last line must end in an ellipsis.
 */
#include "KelvTextLines.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

// Texts laid out for a fixed width and a few lines: where they break, what ends in "…".
class TestKelvTextLines : public QObject
{
    Q_OBJECT

private slots:
    void fit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<bool>("anywhere");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("whole");
        QTest::newRow("fits one line") << QStringLiteral("Kino") << 2 << false << 1 << true;
        QTest::newRow("two words, two lines") << QStringLiteral("Digitaler Farbfilter") << 2 << false << 2 << true;
        QTest::newRow("one long word") << QStringLiteral("Crossentwicklung") << 2 << false << 1 << false;
        QTest::newRow("rest of the last line") << QStringLiteral("Dunst entfernen Lebhafte Farben") << 2 << false << 2
                                               << false;
        QTest::newRow("Japanese breaks between letters") << QStringLiteral("かすみの除去鮮やかな色") << 2 << false << 2
                                                         << true;
        // The name needs 3 of its 5 permitted lines here; the next row permits only 2, so the same
        // name must lose its tail.
        QTest::newRow("long word breaks anywhere") << QStringLiteral("Sommerurlaub_Nordseekueste_2024.nef") << 5 << true
                                                   << 3 << true;
        QTest::newRow("no room for more lines") << QStringLiteral("Sommerurlaub_Nordseekueste_2024.nef") << 2 << true
                                                << 2 << false;
        QTest::newRow("empty") << QString() << 2 << false << 0 << true;
    }

    void fit()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLines);
        QFETCH(bool, anywhere);
        QFont font;
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        // Derived from the font at hand, so the rows need no pixel numbers and hold for whichever
        // font the platform supplies.
        const int width = metrics.horizontalAdvance(QStringLiteral("Sommerurlaub")) + 2;
        const QStringList lines = KelvTextLines::fit(
            text, font, width, maxLines, anywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
        QFETCH(int, count);
        QCOMPARE(lines.size(), count);
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        QFETCH(bool, whole);
        // Lines broken at a space lose it; those broken inside a word or between
        // Japanese letters lose nothing.
        const bool spaced = text.contains(QLatin1Char(' '));
        // "Digitaler Farbfilter" returns as two lines and equals the input only with the space put
        // back.
        const QString joined = lines.join(spaced ? QStringLiteral(" ") : QString());
        QCOMPARE(joined == text, whole);
        // The empty row counts as whole, so last() is not called on an empty list.
        if (!whole)
            QVERIFY(lines.last().endsWith(QChar(0x2026)));
    }
};

QTEST_MAIN(TestKelvTextLines)
#include "tst_kelvtextlines.moc"
