#include "KelvCanvasFixture.h"
#include "KelvExivManager.h"
#include "KelvFilterContainer.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvMessageRecorder.h"
#include "KelvTestActions.h"
#include "KelvTextLayer.h"
#include "KelvToolExifLabel.h"
#include "KelvToolExifLabelWidget.h"
#include "ui_KelvToolExifLabelWidget.h"

#include <QButtonGroup>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextDocument>

#include <exiv2/exiv2.hpp>

#include <memory>

namespace {

constexpr int kWidth = 1000, kHeight = 800;
const char kModel[] = "Kelv Test X1";

// A small JPEG whose Exif the library itself writes: model, aperture, exposure and ISO.
QString exifJpeg(const QTemporaryDir &dir, const std::string &model)
{
    const QString path = dir.filePath(QStringLiteral("exif.jpg"));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    if (!picture.save(path, "JPEG"))
        return QString();
    try {
        auto image = Exiv2::ImageFactory::open(path.toStdString());
        Exiv2::ExifData exif;
        exif["Exif.Image.Model"] = model;
        exif["Exif.Photo.FNumber"] = Exiv2::Rational(28, 10);
        exif["Exif.Photo.ExposureTime"] = Exiv2::Rational(1, 125);
        exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(200);
        image->setExifData(exif);
        image->writeMetadata();
    } catch (const std::exception &) {
        return QString();
    }
    return path;
}

QString value(const char *key)
{
    return KelvExivManager::getInstance()->getValueByKey(key);
}

} // namespace

// The Exif text label on a 1000 x 800 document whose picture's Exif the test writes and
// loads through the Exif layer: the label's text, layout and place, the tag list, OK and
// Cancel with the history, and values that look like HTML.
class TestKelvExifLabel : public QObject
{
    Q_OBJECT

private:
    KelvContext *document() { return m_fixture.document(); }
    KelvLayerManager *layers() { return document()->getLayerManager(); }
    Ui::KelvToolExifLabelWidgetClass *form() { return m_tool->getPanel()->form(); }
    KelvTextLayer *label() { return m_tool->getLabelLayer(); }
    // The label's lines as shown.
    QStringList lines()
    {
        QString text = label()->getDoc()->toPlainText();
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void openDocument(const std::string &model = kModel)
    {
        QVERIFY(KelvExivManager::getInstance()->load(exifJpeg(m_dir, model)));
        m_fixture.open(QSize(kWidth, kHeight), QSize(400, 300));
        m_fixture.addLayer(solidImage(kWidth, kHeight, Qt::white));
    }
    void clickItem(const QString &key)
    {
        QListWidget *list = form()->exifListWidget;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->whatsThis() == key) {
                const QRect at = list->visualItemRect(list->item(row));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
                return;
            }
        }
        QFAIL(qPrintable(key));
    }
    // A button pressed with the space bar, as the keyboard reaches it.
    static void press(QAbstractButton *button)
    {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    }
    QPoint position() { return label()->getPosition().toPoint(); }
    QSize textSize() { return m_tool->getTextSize().toSize(); }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        m_tool = std::make_unique<KelvToolExifLabel>(nullptr);
        QCOMPARE(m_tool->getGUID(), QString("A5R8B819-D140-4dc0-A831-B76ACFAK4P5D"));
        QCOMPARE(m_tool->getName(), QString("Exif Text Label"));
        QVERIFY(!m_tool->getWidget());
    }
    void cleanup()
    {
        m_tool->disActive();
        m_fixture.close();
        QCOMPARE(m_messages.messages.size(), 0);
    }

    // One text layer with four lines in black 12-pixel type, at the margins the panel
    // shows; one line joined by "," without a trailing one.
    void defaultLabel()
    {
        openDocument();
        m_tool->active(document());
        QVERIFY(m_tool->getContainer()->isVisible());
        QCOMPARE(layers()->getLayerCount(), 2);
        QVERIFY(label());
        QCOMPARE(label()->getLayerName(), QString("Exif Text Label"));
        const QStringList expected{kModel, value("Exif.Photo.FNumber"), value("Exif.Photo.ExposureTime"),
                                   "ISO " + value("Exif.Photo.ISOSpeedRatings")};
        QVERIFY(!expected[1].isEmpty() && !expected[2].isEmpty());
        QCOMPARE(lines(), expected);
        QVERIFY(label()->getHtml().contains("color:#000000"));
        QCOMPARE(label()->getFont().pointSize(), 12);
        QCOMPARE(position(), QPoint(5, 5));
        QCOMPARE(m_tool->getSeparator(), QString("<br /> "));

        press(form()->layoutHoriButton);
        QCOMPARE(lines(), QStringList{expected.join(",")});
        press(form()->layoutVertButton);
        QCOMPARE(lines(), expected);
    }

    // Bottom right with margins 10: the text's corner at (W - w - 10, H - h - 10); the
    // centre ignores the margins.
    void placement()
    {
        openDocument();
        m_tool->active(document());
        form()->hMargin->setValue(10);
        form()->vMargin->setValue(10);
        m_tool->getPanel()->getPositionGroup()->button(8)->click();
        QCOMPARE(position(), QPoint(int(kWidth - m_tool->getTextSize().width() - 10),
                                    int(kHeight - m_tool->getTextSize().height() - 10)));
        QCOMPARE(m_tool->getAlignWord(), QString("right"));
        m_tool->getPanel()->getPositionGroup()->button(4)->click();
        QCOMPARE(position(), QPoint(int((kWidth - m_tool->getTextSize().width()) * 0.5),
                                    int((kHeight - m_tool->getTextSize().height()) * 0.5)));
        form()->hMargin->setValue(40);
        QCOMPARE(position(), QPoint(int((kWidth - m_tool->getTextSize().width()) * 0.5),
                                    int((kHeight - m_tool->getTextSize().height()) * 0.5)));
        m_tool->getPanel()->getPositionGroup()->button(0)->click();
        QCOMPARE(position(), QPoint(40, 10));
        // Bold and italic together.
        press(form()->boldBtn);
        press(form()->italicBtn);
        QVERIFY(label()->getHtml().contains("font-weight:700"));
        QVERIFY(label()->getHtml().contains("font-style:italic"));
        QCOMPARE(lines().size(), 4);
        press(form()->boldBtn);
        press(form()->italicBtn);
        m_tool->setHorizontalMargin(5);
        m_tool->setVerticalMargin(5);
        form()->hMargin->setValue(5);
        form()->vMargin->setValue(5);
    }

    // Two tags chosen show only theirs; the summary item, or Clear, brings back the four.
    void tagList()
    {
        openDocument();
        m_tool->active(document());
        QListWidget *list = form()->exifListWidget;
        QVERIFY(list->item(0)->isSelected());
        // A tag the picture lacks is grey and cannot be chosen.
        for (int row = 1; row < list->count(); ++row) {
            if (list->item(row)->whatsThis() == "Exif.Image.Make")
                QCOMPARE(list->item(row)->flags(), Qt::NoItemFlags);
        }
        clickItem("Exif.Image.Model");
        clickItem("Exif.Photo.ISOSpeedRatings");
        QVERIFY(!list->item(0)->isSelected());
        QCOMPARE(lines(), (QStringList{kModel, "ISO " + value("Exif.Photo.ISOSpeedRatings")}));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(lines().size(), 4);
        clickItem("Exif.Photo.FNumber");
        QCOMPARE(lines(), QStringList{value("Exif.Photo.FNumber")});
        press(form()->clearButton);
        QCOMPARE(lines().size(), 4);
    }

    // Cancel takes the label back with its own step: nothing left to undo or redo, the
    // list as it was, the document as changed as before (unchanged, or changed). With a
    // step recorded since, the removal is a step of its own.
    void cancel()
    {
        openDocument();
        KelvHistory *history = document()->getHistory();
        for (bool changed : {true, false}) {
            document()->setSaveAble(changed);
            m_tool->active(document());
            QVERIFY(document()->isSaveAble());
            press(form()->cancelButton);
            QCOMPARE(document()->isSaveAble(), changed);
        }
        m_tool->active(document());
        QCOMPARE(layers()->getLayerCount(), 2);
        const QPointer<KelvTextLayer> cancelled = label();
        press(form()->cancelButton);
        QVERIFY(cancelled.isNull()); // freed: no step can bring it back
        QVERIFY(!m_tool->isActive());
        QVERIFY(!m_tool->getContainer()->isVisible());
        QCOMPARE(layers()->getLayerCount(), 1);
        QCOMPARE(history->getMemoCount(), 0);
        history->stepBackward();
        history->stepForward();
        QCOMPARE(layers()->getLayerCount(), 1);

        m_tool->active(document());
        auto *other = new KelvLayer(QStringLiteral("other"));
        other->setKelvPictureHost(new KelvPictureHost(8, 8, 4));
        layers()->addLayer(other, true);
        QCOMPARE(layers()->getLayerCount(), 3);
        m_tool->disActive();
        QCOMPARE(layers()->getLayerCount(), 2);
        history->stepBackward(); // the removal
        QCOMPARE(layers()->getLayerCount(), 3);
        history->stepForward();
        QCOMPARE(layers()->getLayerCount(), 2);
        history->stepBackward();
        history->stepBackward(); // the other layer
        history->stepBackward(); // the label
        QCOMPARE(layers()->getLayerCount(), 1);
        history->stepForward();
        history->stepForward();
        history->stepForward();
        QCOMPARE(layers()->getLayerCount(), 2);
    }

    // OK keeps the label; the next activation updates the same layer.
    void okKeeps()
    {
        openDocument();
        m_tool->active(document());
        KelvTextLayer *first = label();
        press(form()->okButton);
        QVERIFY(!m_tool->isActive());
        QCOMPARE(layers()->getLayerCount(), 2);
        m_tool->active(document());
        QCOMPARE(label(), first);
        QCOMPARE(layers()->getLayerCount(), 2);
        press(form()->layoutHoriButton);
        QCOMPARE(lines().size(), 1);
        press(form()->layoutVertButton);
        press(form()->okButton);
        QCOMPARE(layers()->getLayerCount(), 2);
    }

    // The document closed under the open tool: cancelling touches nothing of it.
    void documentClosed()
    {
        openDocument();
        m_tool->active(document());
        m_fixture.close();
        press(form()->cancelButton);
        QVERIFY(!m_tool->isActive());
        QCOMPARE(m_tool->getLabelLayerIndex(), -1);
    }

    // A value that looks like HTML shows as text and loads nothing.
    void htmlValue()
    {
        const char model[] = "<b><img src=\"/etc/hostname\"></b>";
        openDocument(model);
        m_tool->active(document());
        QCOMPARE(lines().first(), QString(model));
        QVERIFY(!label()->getDoc()->toHtml().contains("<img"));
        bool image = false;
        for (QTextBlock block = label()->getDoc()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                image = image || it.fragment().charFormat().isImageFormat();
        QVERIFY(!image);
    }

    // The colour goes through the message sink's question.
    void colourAndScreenshot()
    {
        openDocument();
        m_tool->active(document());
        KelvMessageSink::getInstance()->setQueryHandler([](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            answer.accepted = query.kind == KelvMessageSink::Color;
            answer.color = QColor(0x12, 0x34, 0x56);
            return answer;
        });
        press(form()->colorBtn);
        KelvMessageSink::getInstance()->setQueryHandler({});
        QCOMPARE(m_tool->getLabelColor(), QColor(0x12, 0x34, 0x56));
        QVERIFY(label()->getHtml().contains("#123456") || label()->getHtml().contains("#123456", Qt::CaseInsensitive));
        QCOMPARE(form()->colorBtn->styleSheet(), QString("border:none;background:#123456"));
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(m_tool->getContainer()->grab().save(folder + QStringLiteral("/exiflabel.png")));
    }

private:
    QTemporaryDir m_dir;
    KelvMessageRecorder m_messages;
    KelvCanvasFixture m_fixture;
    std::unique_ptr<KelvToolExifLabel> m_tool;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvExifLabel)

#include "tst_kelvexiflabel.moc"
