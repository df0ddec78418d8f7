/*
 * Checks the translations of the title bar library: that a compiled file for each listed language
 * is in the resources, and that a bar built under a German default locale shows German texts. The
 * locale has to be set before the first bar exists.
 */
#include "KelvTitleWidget.h"

#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QToolButton>

// The library installs its translator once, at the first title bar, for the default
// locale; this suite runs in German from the start.
class TestKelvUILibTranslation : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this once before the first test function, so no title bar has been built yet.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("de_DE"))); }

    void everyLanguageIsCompiledIn()
    {
        const QStringList languages = {"de_DE", "es_ES", "fr_FR", "ja_JP",
                                       "ko_KR", "zh_CN", "zh_TW"};
        for (const QString &language : languages) {
            const QString file =
                QStringLiteral(":/KelvTitleWidget/Resources/kelvuilib_%1.qm").arg(language);
            QVERIFY2(QFile::exists(file), qPrintable(file));
        }
    }

    void titleBarSpeaksTheDefaultLocale()
    {
        QWidget parent;
        KelvTitleWidget bar(&parent, KelvTitleWidget::TitleButtonFlag(15));
        QCOMPARE(bar.findChild<QToolButton *>("m_buttonClose")->toolTip(),
                 QString::fromUtf8("Schließen"));
        QCOMPARE(bar.findChild<QToolButton *>("m_buttonMin")->toolTip(),
                 QStringLiteral("Minimieren"));
        // The maximise button gets its text from maxed(), so the state must change before the
        // translation can be read.
        bar.maxed(true);
        QCOMPARE(bar.findChild<QToolButton *>("m_buttonMax")->toolTip(),
                 QStringLiteral("Wiederherstellen"));
        bar.addPreviewCheckButton();
        // Checked first, because the next line dereferences the label.
        QVERIFY(bar.findChild<QLabel *>("previewLabel"));
        QCOMPARE(bar.findChild<QLabel *>("previewLabel")->text(), QStringLiteral("Vorschau(STRG)"));
    }
};

QTEST_MAIN(TestKelvUILibTranslation)
#include "tst_kelvuilibtranslation.moc"
