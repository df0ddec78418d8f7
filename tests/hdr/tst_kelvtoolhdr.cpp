/*
 * Drives the HDR merge tool through its own calls and through clicks on the widgets of its form,
 * then checks the picture list, the messages and the current document. Fakes stand in for the
 * OpenCL machine and the main window, and handlers on the message sink answer the boxes and
 * dialogs that would otherwise wait for a user. A single tool, built in initTestCase, serves most
 * tests: init resets the recorded state before each one, and cleanup empties the list and hides
 * the form after it. Contexts, canvas, settings, compute environment and config.ini are shared by
 * the whole process, so a test that changes one has to put it back.
 */
#include "IKelvOpenCLEnumerator.h"
#include "IKelvUIManager.h"
#include "KelvActionManager.h"
#include "KelvCanvas.h"
#include "KelvComputeEnvironment.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvFilterContainer.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalSettings.h"
#include "KelvLayerBase.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureReader.h"
#include "KelvSelection.h"
#include "KelvTestDir.h"
#include "KelvTestDngWriter.h"
#include "KelvTestProfiles.h"
#include "KelvToolHDR.h"
#include "KelvToolHDRWidget.h"
#include "KelvToolPlugin.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

// initTestCase writes this to actions.xml before the action manager is first fetched with that
// path, then connects to the "Save" entry to count saves.
const char kHdrActions[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Actions>
  <Action name="Save" guid="00000000-0000-0000-0000-00000000005A"/>
  <Action name="New" guid="39709A72-FCA3-4fd3-A800-162DE03F5835"/>
</Actions>
)";

// Asks the manager on each call, because a merge or newDocument() makes another document current.
// Keep no raw pointer from here across such a step: replaceDocument() deletes the old one.
KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

// The 16 by 16 arguments do not reset the canvas on later calls: after a merge of 40 by 30
// pictures the tests read 40 by 30 back through this same function.
KelvCanvas *canvas()
{
    return KelvCanvas::getInstance(16, 16, nullptr);
}

// Makes a fresh empty document the current one on the canvas view; the old one goes.
void replaceDocument()
{
    // Fetched before the new document becomes current; afterwards document() would return the new
    // one, and that would be deleted below.
    KelvContext *old = document();
    auto *fresh = new KelvContext;
    fresh->setCanvas(canvas());
    KelvContextManager *contexts = KelvContextManager::getInstance();
    contexts->addContext(fresh);
    // The current document is chosen by index, so the new one must have been added before its
    // index is looked up.
    contexts->setCurrentContext(contexts->indexOfContext(fresh));
    // Null while no document is current. The old document leaves the manager before it is deleted,
    // so the manager is not left with a pointer to a dead object, and by then the new one is
    // already current.
    if (old) {
        contexts->removeContext(old);
        delete old;
    }
}

// A machine with one made-up OpenCL device, or with no platform at all.
class KelvHDRFakeOpenCL : public IKelvOpenCLEnumerator
{
public:
    // With device false, readPlatform() reports failure and deviceIds() is empty, so the name
    // matters only when there is a device.
    explicit KelvHDRFakeOpenCL(bool device, const QString &name = QStringLiteral("Test GPU"))
        : m_device(device)
        , m_name(name)
    {
    }
    // Fills both strings in either case; the return value alone tells whether there is a platform.
    bool readPlatform(QString *name, QString *version) const override
    {
        *name = QStringLiteral("Test Platform");
        *version = QStringLiteral("OpenCL 1.2 test");
        return m_device;
    }
    QList<cl_device_id> deviceIds() const override
    {
        // The id is the made-up pointer value 1, there only to be non-null. It stands for no
        // OpenCL object, so it must not reach a real OpenCL call.
        return m_device ? QList<cl_device_id>{reinterpret_cast<cl_device_id>(quintptr(1))} : QList<cl_device_id>();
    }
    QString deviceName(cl_device_id) const override { return m_name; }
    quint64 deviceType(cl_device_id) const override { return CL_DEVICE_TYPE_GPU; }
    OpenCLDeviceInfo describe(cl_device_id id) const override
    {
        // Fields other than id and name stay as the struct's own construction leaves them.
        OpenCLDeviceInfo info;
        info.id = id;
        info.name = deviceName(id);
        return info;
    }

private:
    bool m_device;
    QString m_name;
};

// The main window's services as the HDR command sees them.
class KelvFakeHDRUI : public IKelvUIManager
{
public:
    // Stands for the picture wall's selection. It is empty after init(), so active() lists nothing
    // unless a test fills it first.
    QStringList selected;
    int newDocuments = 0;
    // Counts the requests to connect the histogram; a finished merge is expected to make exactly
    // one.
    int histogramBinds = 0;

    QWidget *createCanvas() override { return canvas(); }
    KelvCanvas *getCanvas() override { return canvas(); }
    QStringList getSelectedPictureNameList() override { return selected; }
    QString getPictureWallDir() override { return QString(); }
    void reserved1(QString, QString) override {}
    void reserved2() override {}
    void newDocument() override
    {
        // Counts the call and also really replaces the document, so the tool goes on with an
        // unmodified current document, as it would after Discard.
        ++newDocuments;
        replaceDocument();
    }
    bool connectHistogram() override
    {
        ++histogramBinds;
        return true;
    }
};

// Looks a widget up by object name and type. A wrong name and a wrong type both end the run
// through qFatal, so callers use the result without a null check.
template <typename T>
T *hdrChild(QWidget *form, const char *name)
{
    T *widget = form->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

} // namespace

// The HDR merge command: its list of exposures, its form, the save question and the
// merged picture installed as a new document.
class TestKelvToolHDR : public QObject
{
    Q_OBJECT

private:
    // Declared before m_tool, so that if both are left to the destructor the tool goes first,
    // while its directory object still exists.
    std::unique_ptr<KelvTestDir> m_dir;
    // Shared by the test functions, so its OpenCL and alignment flags carry over from one test to
    // the next; cleanup() only empties the list and hides the form.
    std::unique_ptr<KelvToolHDR> m_tool;
    // Handed to active() by address. init() assigns over this object instead of making another, so
    // its address stays the same through the run.
    KelvFakeHDRUI m_ui;
    QList<KelvMessageSink::Message> m_messages;
    // Given as the answer to every recorded message, so a test that sets Save for the question
    // also answers Save to the box with the merge time.
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
    // Counts how often the Save action was triggered, including the times when m_saveWorks makes
    // the save fail.
    int m_saves = 0;
    // Whether "Save" saves the document, or is cancelled or fails.
    bool m_saveWorks = true;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Messages are recorded and answered with m_answer, not shown.
    void recordMessages()
    {
        // The handler captures this and reads m_answer when a message arrives, so a test may set
        // the answer right up to the call that asks. It has to be removed before this object goes,
        // which cleanupTestCase() does.
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message;
            return m_answer;
        });
    }
    KelvToolHDRWidget *form() const { return m_tool->getForm(); }
    // Looks in the form of the shared m_tool; a test that builds its own tool must search that
    // tool's form instead.
    QPushButton *okButton() const { return hdrChild<QPushButton>(form(), "okBtn"); }
    // Browse... in the form, the file chosen in the open dialog.
    void browseFor(const QString &file)
    {
        // The handler must be in place before the click, because the open dialog's query is
        // answered while the click is being handled. The file is captured by value, and the
        // handler is taken away afterwards so that it cannot answer a later query.
        KelvMessageSink::getInstance()->setQueryHandler([file](const KelvMessageSink::Query &) {
            KelvMessageSink::Answer answer;
            answer.accepted = true;
            answer.files << file;
            return answer;
        });
        QTest::mouseClick(hdrChild<QPushButton>(form(), "browseBtn"), Qt::LeftButton);
        KelvMessageSink::getInstance()->setQueryHandler({});
    }
    QStringList texts() const
    {
        // Texts in order of arrival, so that comparing the whole list also proves that no further
        // message came.
        QStringList all;
        for (const KelvMessageSink::Message &message : m_messages)
            all << message.text;
        return all;
    }

    // An exposure of a gentle gradient at the given brightness, as a PNG.
    QString exposure(const QString &name, QSize size, double gain)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // Red rises from 0 at the left edge to 255 at the right, is scaled by the gain and
                // then clamped. At width 48, x = 24 gives 24 * 255 / 47 = 130 in whole numbers,
                // and 65 at gain 0.5. The qMax keeps a picture one pixel wide from dividing by
                // zero.
                const int value = qBound(0, int(gain * (x * 255 / qMax(1, size.width() - 1))), 255);
                // Green follows the row in the same way, for example 62 at y = 31 and gain 0.5,
                // while blue stays 128 at any gain.
                image.setPixel(x, y, qRgb(value, qBound(0, int(gain * y * 4), 255), 128));
            }
        }
        // A name used twice overwrites the earlier file, so exposures that are listed together
        // need different names.
        const QString file = path(name);
        if (!image.save(file, "PNG"))
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_dir = std::make_unique<KelvTestDir>();
        // The language is taken from config.ini while a tool is constructed, so the file has to
        // exist before m_tool is built below.
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\n"));
        QVERIFY(m_dir->write(QStringLiteral("actions.xml"), kHdrActions));
        KelvActionManager::getInstance(path(QStringLiteral("actions.xml")));
        // The slot acts on whichever document is current when Save fires, not on the one current
        // now. Clearing the flag is what marks the document as saved; with m_saveWorks false the
        // flag stays set, which is how the tool sees that the save did not happen.
        connect(KelvActionManager::getInstance()->getActionByName(QStringLiteral("Save")), &QAction::triggered, this,
                [this] {
                    ++m_saves;
                    if (m_saveWorks)
                        document()->setSaveAble(false);
                });
        // Far above the small test pictures, so merges raise no scaling dialog;
        // declinedScalingKeepsDocument lowers it for its own run.
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(7200, 7200));
        recordMessages();
        // Without a device the merges run on the CPU, whatever hardware the test machine has.
        KelvComputeEnvironment::rebuild(KelvHDRFakeOpenCL(false));
        // init() calls document() without a null check, so a current document must exist before
        // the first test.
        replaceDocument();
        m_tool = std::make_unique<KelvToolHDR>(nullptr);
    }
    void init()
    {
        KELV_REQUIRE_GL();
        m_messages.clear();
        m_answer = QMessageBox::Ok;
        m_saves = 0;
        m_saveWorks = true;
        m_ui = KelvFakeHDRUI();
        // An unmodified document lets active() and OK go ahead without the save question; tests
        // that want the question set the flag themselves.
        document()->setSaveAble(false);
    }
    void cleanup()
    {
        // Runs after a failed test too, so pictures left in the list do not fix the size, or use
        // up the places, for the next test.
        m_tool->releasePictures();
        m_tool->getContainer()->hide();
        form()->hide();
        // Some tests install handlers that hold a reference to a local counter, which is gone once
        // the test has returned.
        KelvMessageSink::getInstance()->setDialogHandler({});
    }
    void cleanupTestCase()
    {
        // Destroys the form while the application object still exists; widgets must not outlive
        // it.
        m_tool.reset();
        KelvMessageSink::getInstance()->setMessageHandler({});
    }

    // A command built for a German user shows its form in German from the start: its
    // translator is installed before the form is built.
    void formInTheUsersLanguage()
    {
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=de_DE\n"));
        // Translators installed by a tool are children of the application and outlast that tool.
        // This list lets the loop below delete just the new ones and keep those that were there
        // before.
        const QList<QTranslator *> before = qApp->findChildren<QTranslator *>();
        auto german = std::make_unique<KelvToolHDR>(nullptr);
        // The texts are copied out and everything is put back before the first comparison, because
        // a failing QCOMPARE returns at once and would leave the German translator and config.ini
        // to later tests.
        const QString title = german->getForm()->windowTitle();
        const QString browse = hdrChild<QPushButton>(german->getForm(), "browseBtn")->text();
        const QString remove = hdrChild<QPushButton>(german->getForm(), "removeBtn")->text();
        german.reset();
        // Deleting a QTranslator also takes it out of the application, so later forms are in
        // English again.
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            if (!before.contains(translator))
                delete translator;
        }
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\n"));
        QCOMPARE(title, QStringLiteral("Zu HDR zusammenfügen"));
        QCOMPARE(browse, QStringLiteral("Durchsuchen..."));
        QCOMPARE(remove, QStringLiteral("Entfernen"));
    }

    // OK needs two pictures; six paths at once fill the list silently, one more is
    // refused with a message; a foreign size is refused; an empty list takes any size.
    void listRules()
    {
        const QSize size(48, 32);
        QVERIFY(m_tool->addFile(exposure(QStringLiteral("e1.png"), size, 0.5)));
        QVERIFY(!okButton()->isEnabled());
        QVERIFY(m_tool->addFile(exposure(QStringLiteral("e2.png"), size, 1.0)));
        QVERIFY(okButton()->isEnabled());
        m_tool->releasePictures();

        // Counting down makes six1.png the last path given and so the one left out. Had the tool
        // sorted first and cut to five afterwards, six6.png would be missing instead; the check
        // thus proves that places go by the order given and sorting comes later.
        QStringList six;
        for (int i = 6; i >= 1; --i)
            six << exposure(QStringLiteral("six%1.png").arg(i), size, i / 6.0);
        // False because not every path was taken, although five were added. Only the single
        // addFile() further down tells the user about the limit.
        QVERIFY(!m_tool->addFiles(six));
        QVERIFY(m_messages.isEmpty());
        QStringList firstFive = six.mid(0, 5);
        std::sort(firstFive.begin(), firstFive.end());
        QCOMPARE(m_tool->fileList(), firstFive); // six6 .. six2, listed by path
        QVERIFY(!m_tool->addFile(six.last()));
        QCOMPARE(texts(), QStringList{QStringLiteral("You can only add up to 5 pictures.")});
        QCOMPARE(m_messages.first().title, QStringLiteral("Alert"));
        QCOMPARE(hdrChild<QListWidget>(form(), "fileList")->count(), 5);
        m_tool->releasePictures();
        m_messages.clear();

        QVERIFY(m_tool->addFile(exposure(QStringLiteral("big.png"), size, 1.0)));
        // The first picture in the list fixes the size, so 20 by 20 is refused beside 48 by 32.
        QVERIFY(!m_tool->addFile(exposure(QStringLiteral("small.png"), QSize(20, 20), 1.0)));
        QCOMPARE(texts(), QStringList{QStringLiteral("Pictures shall be in same size.")});
        QCOMPARE(m_tool->fileList(), QStringList{path(QStringLiteral("big.png"))});
        // Removing the last picture also clears the size, to (-1, -1) as in a default QSize. That
        // is why small.png, refused a moment ago, is now accepted.
        m_tool->removeFile(path(QStringLiteral("big.png")));
        QCOMPARE(m_tool->getPictureSize(), QSize(-1, -1));
        QVERIFY(m_tool->addFile(path(QStringLiteral("small.png"))));
        QCOMPARE(m_tool->getPictureSize(), QSize(20, 20));
        m_messages.clear();

        QVERIFY(m_dir->write(QStringLiteral("broken.png"), "not a picture"));
        QVERIFY(!m_tool->addFile(path(QStringLiteral("broken.png"))));
        QCOMPARE(texts(), QStringList{path(QStringLiteral("broken.png")) + QStringLiteral(" is not a valid image!")});
        // The unreadable file adds no entry: small.png is still the only one listed.
        QCOMPARE(m_tool->fileList().size(), 1);
    }

    // Browse... with an exposure whose file was cut short: it is listed at its whole size
    // with what could be read, and the user is warned as Open warns.
    void damagedExposureIsListedAndTold()
    {
        const QString whole = exposure(QStringLiteral("whole.png"), QSize(48, 32), 1.0);
        QFile file(whole);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString cut = path(QStringLiteral("cut.png"));
        // Keeps the first two thirds of the bytes. A PNG states its width and height at the start,
        // so the full 48 by 32 is still known while the later rows are lost.
        QVERIFY(m_dir->write(QStringLiteral("cut.png"), bytes.left(bytes.size() * 2 / 3)));
        browseFor(cut);
        QCOMPARE(m_tool->fileList(), QStringList{cut});
        QCOMPARE(m_tool->getPictureSize(), QSize(48, 32));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].kind, KelvMessageSink::Warning);
        QCOMPARE(m_messages[0].title, QStringLiteral("Damaged Picture"));
        QCOMPARE(m_messages[0].text, KelvPictureReader::damagedText(cut));
    }

    // Browse... with a picture that embeds a wide-gamut ICC profile: the exposure is held
    // in sRGB, as Little CMS converts it.
    void inputsConvertColours_data() { KelvTestProfiles::profileRows(); }
    void inputsConvertColours()
    {
        QFETCH(QByteArray, profile);
        const QImage picture = KelvTestProfiles::colourful();
        // The row's tag is part of the name, so each profile gets a file of its own.
        const QString name = QStringLiteral("wide %1.png").arg(QLatin1String(QTest::currentDataTag()));
        QVERIFY(m_dir->write(name, KelvTestProfiles::png(picture, profile)));
        const QString file = path(name);
        browseFor(file);
        QCOMPARE(m_tool->fileList(), QStringList{file});
        // An empty string means that the held picture matches the expected conversion; otherwise
        // the text describes the difference and is shown with the failure.
        const QString mismatch = KelvTestProfiles::conversionMismatch(*m_tool->imageList().first(), picture, profile);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The list, its items and so the merge follow the path strings, not the adding order.
    void pathOrder()
    {
        const QSize size(24, 16);
        // Added out of order and in mixed case. The comparison is by character code, so "B.png"
        // comes before "a.png" and the result is B, a, b, c.
        for (const char *name : {"c.png", "a.png", "B.png", "b.png"})
            QVERIFY(m_tool->addFile(exposure(QLatin1String(name), size, 1.0)));
        const QStringList expected{path(QStringLiteral("B.png")), path(QStringLiteral("a.png")),
                                   path(QStringLiteral("b.png")), path(QStringLiteral("c.png"))};
        QCOMPARE(m_tool->fileList(), expected);
        auto *list = hdrChild<QListWidget>(form(), "fileList");
        for (int i = 0; i < list->count(); ++i) {
            QCOMPARE(list->item(i)->text(), expected[i]);
            // The path is kept under Qt::UserRole as well as in the visible text, and both must
            // agree with the tool's own list.
            QCOMPARE(list->item(i)->data(Qt::UserRole).toString(), expected[i]);
        }
        // Row 1 is a.png after sorting, though it was also the second one added; the check is made
        // by path, so it shows that the button removes the picture the row displays.
        list->setCurrentRow(1);
        QTest::mouseClick(hdrChild<QPushButton>(form(), "removeBtn"), Qt::LeftButton);
        QVERIFY(!m_tool->fileList().contains(expected[1]));
    }

    // Pictures are shrunk in proportion to fit 160 by 120 and are not enlarged. 320 by 120 is
    // halved to 160 by 60; 100 by 300 is limited by its height, factor 0.4, giving 40 by 120; 1000
    // by 7 has factor 0.16, and its height of 1.12 is cut to 1.
    void thumbnailSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("small stays") << QSize(48, 32) << QSize(48, 32);
        QTest::newRow("wide") << QSize(320, 120) << QSize(160, 60);
        QTest::newRow("tall") << QSize(100, 300) << QSize(40, 120);
        QTest::newRow("truncated") << QSize(1000, 7) << QSize(160, 1);
    }
    void thumbnailSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, thumbnail);
        QCOMPARE(KelvToolHDRWidget::thumbnailSize(picture), thumbnail);
    }

    // Checks only the shape of the filter and one format, since the full list of extensions may
    // differ between installations.
    void browseFilter()
    {
        const QString filter = KelvToolHDRWidget::imageFilter();
        QVERIFY(filter.startsWith(QStringLiteral("Image files( *.")));
        QVERIFY(filter.contains(QStringLiteral(" *.png")));
        QVERIFY(filter.endsWith(QLatin1Char(')')));
    }

    // Only Discard expects a new document: after a successful save the current one no longer holds
    // unsaved changes and can stay. saveWorks has an effect only in the rows that answer Save.
    void saveQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("newDocuments");
        QTest::addColumn<int>("saves");
        QTest::addColumn<bool>("saveWorks");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << 0 << 0 << true;
        QTest::newRow("discard") << int(QMessageBox::Discard) << true << 1 << 0 << true;
        QTest::newRow("save") << int(QMessageBox::Save) << true << 0 << 1 << true;
        QTest::newRow("save not done") << int(QMessageBox::Save) << false << 0 << 1 << false;
    }
    // A modified document asks first; the picture wall's selection is listed once shown.
    // A save that did not happen (its dialogs cancelled, or a failed write) ends it as
    // Cancel does: the changes are not thrown away by a merge.
    void saveQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, shown);
        QFETCH(int, newDocuments);
        QFETCH(int, saves);
        QFETCH(bool, saveWorks);
        m_saveWorks = saveWorks;
        // The action starts disabled, yet the Save rows still expect one trigger, so the tool must
        // get the save done even when the action is off at that moment.
        KelvActionManager::getInstance()->setEnabled(QStringLiteral("Save"), false);
        m_ui.selected = QStringList{exposure(QStringLiteral("wall1.png"), QSize(24, 16), 0.5),
                                    exposure(QStringLiteral("wall2.png"), QSize(24, 16), 1.0)};
        document()->setSaveAble(true);
        m_answer = QMessageBox::StandardButton(answer);
        // The question is answered inside this call, so the form, the counters and the list can be
        // checked as soon as it returns.
        m_tool->active(document(), &m_ui);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().text, QStringLiteral("This document has been modified. Save it?"));
        QCOMPARE(m_messages.first().title, QStringLiteral("Alert"));
        QCOMPARE(m_messages.first().buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(m_messages.first().defaultButton, QMessageBox::Save);
        QCOMPARE(m_tool->getContainer()->isVisible(), shown);
        QCOMPARE(m_ui.newDocuments, newDocuments);
        QCOMPARE(m_saves, saves);
        // The two wall pictures are listed only once the form is shown; a cancelled start must not
        // leave them in the tool.
        QCOMPARE(m_tool->fileList().size(), shown ? 2 : 0);
        QCOMPARE(okButton()->isEnabled(), shown);
    }

    void changesWhileOpenAreAskedAgain_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveWorks");
        QTest::addColumn<bool>("merged");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << true << false;
        QTest::newRow("save not done") << int(QMessageBox::Save) << false << false;
        QTest::newRow("save") << int(QMessageBox::Save) << true << true;
        QTest::newRow("discard") << int(QMessageBox::Discard) << true << true;
    }
    // A document changed while the form is open is asked about at OK, before the merge
    // replaces it: Cancel, or a save that did not happen, keeps it and brings the form back
    // with its pictures; a save or Discard lets the merge go on.
    void changesWhileOpenAreAskedAgain()
    {
        QFETCH(int, answer);
        QFETCH(bool, saveWorks);
        QFETCH(bool, merged);
        // The document is unmodified here, so the form opens without a question. Any question
        // recorded later must therefore come from OK.
        m_tool->active(document(), &m_ui);
        QVERIFY(m_messages.isEmpty());
        for (int i = 1; i <= 2; ++i)
            QVERIFY(m_tool->addFile(exposure(QStringLiteral("open%1.png").arg(i), QSize(24, 16), i / 2.0)));
        document()->setSaveAble(true); // changed while the form is open
        // A QPointer turns null when the document is deleted, so a new document that happens to
        // get the same address is not mistaken for the old one.
        QPointer<KelvContext> old = document();
        m_answer = QMessageBox::StandardButton(answer);
        m_saveWorks = saveWorks;
        QTest::mouseClick(okButton(), Qt::LeftButton);
        QVERIFY(!m_messages.isEmpty());
        QCOMPARE(m_messages.first().text, QStringLiteral("This document has been modified. Save it?"));
        // A save that fails still counts as one trigger, so this depends on the answer and not on
        // saveWorks.
        QCOMPARE(m_saves, answer == QMessageBox::Save ? 1 : 0);
        if (merged) {
            // The question comes first and the merge time second.
            QCOMPARE(m_messages.size(), 2);
            QCOMPARE(m_messages.last().title, QStringLiteral("Merge to HDR"));
            QVERIFY(document() != old);
            QVERIFY(m_tool->fileList().isEmpty());
            QVERIFY(!m_tool->getContainer()->isVisible());
            return;
        }
        // From here on the document was kept: only the question was raised, and the user finds the
        // form open with both pictures and can press OK again.
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(document(), old.data());
        QVERIFY(document()->isSaveAble());
        QCOMPARE(m_tool->fileList().size(), 2);
        QVERIFY(m_tool->getContainer()->isVisible());
        QVERIFY(form()->isVisible());
        QVERIFY(okButton()->isEnabled());
    }

    void openCLOptions_data()
    {
        QTest::addColumn<bool>("device");
        QTest::addColumn<QString>("name");
        QTest::newRow("no device") << false << QString();
        QTest::newRow("one device") << true << QStringLiteral("Test GPU");
        QTest::newRow("long name") << true << QStringLiteral("Example Graphics Accelerator Pro 9000 (driver 24.1.0, compute units 96) "
                                                            "with a driver name longer than any form");
    }
    // The OpenCL options follow the machine, whatever the tool's flag was; the alignment
    // check sets the tool's flag.
    void openCLOptions()
    {
        QFETCH(bool, device);
        QFETCH(QString, name);
        // Must come before active(), which brings the form's OpenCL options in line with the
        // environment of that moment.
        KelvComputeEnvironment::rebuild(KelvHDRFakeOpenCL(device, name));
        auto *check = hdrChild<QCheckBox>(form(), "cudaCheck");
        // Both the box and the flag start as true, so the row without a device proves that
        // active() clears them instead of finding them already off.
        check->setChecked(true); // as the user left it
        m_tool->setCuda(true);
        m_tool->active(document(), &m_ui);
        auto *button = hdrChild<QPushButton>(form(), "deviceButton");
        QCOMPARE(check->isEnabled(), device);
        QCOMPARE(check->isChecked(), device);
        QCOMPARE(button->isEnabled(), device);
        // A name wider than the button ends in "…", whole in the tool tip.
        QCOMPARE(button->toolTip(), name);
        // The button's width means nothing until the window is laid out and shown, and the
        // shortened text depends on that width.
        QVERIFY(QTest::qWaitForWindowExposed(button));
        const QString shown = button->text();
        QVERIFY2(button->fontMetrics().horizontalAdvance(shown) <= button->width(), qPrintable(shown));
        if (shown != name) {
            QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
            // Without its last character, the "…", the shown text must be the beginning of the
            // name, so the cut is at the end and not in the middle.
            QVERIFY(name.startsWith(shown.chopped(1)));
        }
        QCOMPARE(m_tool->isCuda(), device);
        // With a device the click unticks the box and clears the flag. Without one the box is
        // disabled and ignores the click, and the flag is already false, so the same check holds
        // in both rows.
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(!m_tool->isCuda());
        // The first click turns alignment off and the second turns it on again, which also leaves
        // the shared tool as later tests expect it.
        QTest::mouseClick(hdrChild<QCheckBox>(form(), "alignCheck"), Qt::LeftButton);
        QVERIFY(!m_tool->isAlignment());
        QTest::mouseClick(hdrChild<QCheckBox>(form(), "alignCheck"), Qt::LeftButton);
        QVERIFY(m_tool->isAlignment());
        QTest::mouseClick(hdrChild<QPushButton>(form(), "cancelBtn"), Qt::LeftButton);
        QVERIFY(!m_tool->getContainer()->isVisible());
        // The merges below run on the CPU.
        KelvComputeEnvironment::rebuild(KelvHDRFakeOpenCL(false));
        m_tool->active(document(), &m_ui);
        QVERIFY(!m_tool->isCuda());
    }

    // The box that tells the merge's time is titled as the form; its frame under a window
    // manager shows that title whole, in bold beside its icon and buttons, in English and
    // in German, the longest translation.
    void timeBoxShowsItsTitleWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "en" << "Merge to HDR";
        QTest::newRow("German") << "de_DE" << "Zu HDR zusammenfügen";
    }

    void timeBoxShowsItsTitleWhole()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=" + language.toUtf8() + "\n"));
        // Same bookkeeping as in formInTheUsersLanguage: this tool's translator has to be found
        // and deleted at the end.
        const QList<QTranslator *> before = qApp->findChildren<QTranslator *>();
        auto tool = std::make_unique<KelvToolHDR>(nullptr);
        // The tool has read its language by now, so the file can be put back at once; the
        // translator already installed keeps the German texts.
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\n"));
        tool->active(document(), &m_ui);
        for (int i = 1; i <= 2; ++i)
            QVERIFY(tool->addFile(exposure(QStringLiteral("t%1.png").arg(i), QSize(40, 30), i / 2.0)));
        // Without a handler the sink shows a real modal box, and the click on OK does not return
        // until it is closed. The timer below plays the user and must be running before that
        // click.
        KelvMessageSink::getInstance()->setMessageHandler({}); // the real box
        QString shownTitle;
        int width = 0;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // The box may not be there or on screen yet; the next tick, 50 ms later, looks again.
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            // Stopped first, because qWait() below runs the event loop and another tick would
            // enter this function a second time.
            user.stop();
            shownTitle = box->windowTitle();
            // frameGeometry() includes the window manager's frame, which is where the title is
            // drawn.
            width = box->frameGeometry().width();
            // With this variable set, the whole screen is also saved as a picture for a person to
            // look at; the checks do not depend on it.
            const QString shots = qEnvironmentVariable("KELV_SHOT_DIR");
            if (!shots.isEmpty()) {
                QTest::qWait(300); // painted, framed
                box->screen()->grabWindow(0).save(QDir(shots).filePath("hdr-time-" + language + ".png"));
            }
            // Return presses the default button, which closes the box and lets the click on OK
            // return.
            QTest::keyClick(box, Qt::Key_Return);
        });
        user.start(50);
        QTest::mouseClick(hdrChild<QPushButton>(tool->getForm(), "okBtn"), Qt::LeftButton);
        // Needed when no box ever appeared: the timer would still be running, and the empty title
        // and zero width then fail the checks below.
        user.stop();
        // Recording, this tool and its translator are dealt with before the comparisons, so a
        // failure here does not reach later tests. cleanup() would not help, since it knows only
        // m_tool.
        recordMessages();
        tool->getContainer()->hide();
        tool.reset();
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            if (!before.contains(translator))
                delete translator;
        }
        QCOMPARE(shownTitle, title);
        // A title bar's font is bold; its icon and three buttons take about 100 pixels.
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int needed = QFontMetrics(bold).horizontalAdvance(title) + 100;
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("\"%1\": %2 px of %3 px").arg(title).arg(width).arg(needed)));
    }

    // Three exposures merge (on the CPU) into a new untitled document of their size, named
    // with the core's default name in the user's language.
    void mergeInstallsDocument_data()
    {
        // An empty language means that no translator is loaded and the built-in English name is
        // expected.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << "" << "Untitled Document";
        QTest::newRow("German") << "de_DE" << "Unbenanntes Dokument";
    }

    void mergeInstallsDocument()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        // Held by the test itself, so the translator is deleted, and with that uninstalled,
        // however the test ends.
        std::unique_ptr<QTranslator> core(language.isEmpty() ? nullptr
                                                              : kelvInstallTranslator(QStringLiteral("KelvCore"), language));
        QCOMPARE(core != nullptr, !language.isEmpty());
        const QSize size(40, 30);
        m_tool->active(document(), &m_ui);
        // The gains are 0.5, 1.0 and 1.5. At 1.5 the red ramp is clamped from 170 upwards, since
        // 1.5 * 170 = 255, so the brightest exposure has blown-out parts as a real series would.
        for (int i = 1; i <= 3; ++i)
            QVERIFY(m_tool->addFile(exposure(QStringLiteral("m%1.png").arg(i), size, i / 2.0)));
        QPointer<KelvContext> old = document();
        QTest::mouseClick(okButton(), Qt::LeftButton);

        // One message only: the document was unmodified, so no save question came before the merge
        // time.
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().title, QStringLiteral("Merge to HDR"));
        // The time differs from run to run, so only the form of the text is checked.
        QVERIFY2(QRegularExpression(QStringLiteral("^used: \\d+ ms$")).match(m_messages.first().text).hasMatch(),
                 qPrintable(m_messages.first().text));
        KelvContext *merged = document();
        QVERIFY(merged != old);
        QCOMPARE(merged->getFileName(), name);
        // The merged picture has not been saved to a file yet, so it counts as modified and the
        // user will be asked before it is replaced.
        QVERIFY(merged->isSaveAble());
        QCOMPARE(merged->getLayerManager()->getLayerCount(), 1);
        KelvLayerBase *layer = merged->getLayerManager()->getLayer(0);
        QCOMPARE(layer->getLayerName(), QStringLiteral("layer 0"));
        QCOMPARE(layer->getAlpha(), 1.0f);
        QCOMPARE(QSize(merged->getSelection()->getWidth(), merged->getSelection()->getHeight()), size);
        QCOMPARE(QSize(canvas()->getCanvasWidth(), canvas()->getCanvasHeight()), size);
        QCOMPARE(merged->getCanvas(), canvas());
        QCOMPARE(m_ui.histogramBinds, 1);
        QVERIFY(m_tool->fileList().isEmpty());
        QVERIFY(!okButton()->isEnabled());
        QVERIFY(!m_tool->getContainer()->isVisible());
        // The old document need not be gone at once; QTRY_VERIFY keeps the event loop running for
        // a while so that a deferred deletion can take place.
        QTRY_VERIFY(old.isNull());
    }

    // A merged picture over the size limits whose scaling the user declines leaves the
    // current document in place, and the user is told.
    void declinedScalingKeepsDocument()
    {
        // Smaller than the 40 by 30 exposures, so the merged picture needs the scaling dialog,
        // which the handler below declines.
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(16, 16));
        int dialogs = 0;
        KelvMessageSink::getInstance()->setDialogHandler([&dialogs](QDialog *) {
            ++dialogs;
            return int(QDialog::Rejected);
        });
        KelvContext *kept = document();
        for (int i = 1; i <= 2; ++i)
            QVERIFY(m_tool->addFile(exposure(QStringLiteral("d%1.png").arg(i), QSize(40, 30), i / 2.0)));
        // Calls the merge directly, without active() or the form, as no window is needed for this
        // case.
        m_tool->apply();
        // Put back before the first check, so a failure does not leave the small limit to later
        // tests.
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(7200, 7200));
        // The count covers the adding too, so one dialog in all means that the limit is asked
        // about once for the merged picture and not for each exposure.
        QCOMPARE(dialogs, 1);
        QCOMPARE(document(), kept);
        // Being current is not enough: the document must also still be registered with the
        // manager.
        QVERIFY(KelvContextManager::getInstance()->indexOfContext(kept) >= 0);
        QCOMPARE(m_messages.size(), 2);
        QCOMPARE(m_messages.last().title, QStringLiteral("Alert"));
        // The exposures are released even though no document was installed, so another try starts
        // from an empty list.
        QVERIFY(m_tool->fileList().isEmpty());
    }

    // Raw exposures develop without the dialog and merge.
    void rawExposures()
    {
        int dialogs = 0;
        // Would decline any dialog and count it; the expected count of 0 proves that developing
        // asks nothing.
        KelvMessageSink::getInstance()->setDialogHandler([&dialogs](QDialog *) {
            ++dialogs;
            return int(QDialog::Rejected);
        });
        QStringList raws;
        for (int i = 1; i <= 2; ++i) {
            KelvTestDngWriter writer;
            writer.width = 40;
            writer.height = 30;
            writer.layout = KelvTestDngWriter::Linear;
            const int gain = i * 8000;
            // Here the gain is an offset, not a factor. The brightest sample of the second shot is
            // 16000 + 29 * 300 + 39 * 200 = 32500, well below 65535, so neither shot is clipped
            // and they differ by 8000 throughout.
            writer.sample = [gain](int row, int col, int) { return uint16_t(qMin(65535, gain + row * 300 + col * 200)); };
            raws << path(QStringLiteral("shot%1.DNG").arg(i));
            QVERIFY(writer.write(raws.last()));
        }
        QVERIFY(m_tool->addFiles(raws));
        QCOMPARE(dialogs, 0);
        // shot1 and shot2 are given in path order already, so the sorted list equals the input.
        QCOMPARE(m_tool->fileList(), raws);
        const QSize developed = m_tool->getPictureSize();
        // Developing may trim the edges, so the width is only bounded, and the canvas is later
        // compared with this developed size instead of 40 by 30.
        QVERIFY(developed.width() > 20 && developed.width() <= 40);
        QPointer<KelvContext> old = document();
        m_tool->apply();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().title, QStringLiteral("Merge to HDR"));
        QCOMPARE(QSize(canvas()->getCanvasWidth(), canvas()->getCanvasHeight()), developed);
        QVERIFY(document() != old);
    }
};

KELV_SHARED_GL_TEST_MAIN(TestKelvToolHDR)
#include "tst_kelvtoolhdr.moc"
