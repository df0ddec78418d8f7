#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalSettings.h"
#include "KelvGpuManager.h"
#include "KelvGLTexture2D.h"
#include "KelvMemory.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvRaw.h"
#include "KelvRawCanvas.h"
#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
#include "KelvRawData.h"
#include "KelvRawHistory.h"
#include "KelvRawOpenWidget.h"
#include "KelvRawOutputRender.h"
#include "KelvRawParamHandler.h"
#include "KelvRawRenderControl.h"
#include "KelvRawToolCategory.h"
#include "KelvRawToolManager.h"
#include "KelvRawToolNeighborSenstive.h"
#include "KelvRawUI.h"
#include "KelvTestDngWriter.h"
#include "KelvTestRawMapping.h"
#include "KelvToolUtil.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Makes a window the active one and waits until it is. Without a window manager the server
// may not pass focus on a request alone, so the application is told as well; the tests share
// one display, so another test's window may take the focus meanwhile: then it asks again.
bool makeActive(QWidget *window)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        if (QTest::qWaitForWindowActive(window))
            return true;
    }
    return false;
}

// What one pass of a stand-in neighbourhood tool was given.
struct KelvTestPassCall
{
    QString suffix;
    KelvGLTexture2D *target;
    KelvGLTexture2D *source;
    unsigned targetFormat;
    unsigned sourceFormat; // 0 without a source
    QRectF rect;
    bool withFramebuffer;
};

// A neighbourhood tool that copies its input unchanged and records each pass; the
// develop's plumbing is what is tested, not a filter.
class KelvTestNeighborTool : public KelvRawToolNeighborSenstive
{
public:
    KelvTestNeighborTool(const char *suffix, QList<KelvTestPassCall> *calls)
        : KelvRawToolNeighborSenstive(QString::fromLatin1(suffix), KelvRawToolManager::guidFor(suffix), nullptr)
        , m_suffix(QString::fromLatin1(suffix).right(2))
        , m_calls(calls)
    {
    }

    bool on = false;

    bool isEnabled() override { return on; }
    bool renderPass(KelvGLTexture2D *target, KelvGLTexture2D *source, KelvRawData *data, const QRectF &rect,
                    KelvGLFramebufferObject *fbo) override
    {
        *m_calls << KelvTestPassCall{m_suffix, target, source, target->getFormat(), source ? source->getFormat() : 0u,
                                     rect, fbo != nullptr};
        KelvGLTexture2D *input = m_suffix == QLatin1String("S1") ? data->getTexture() : source;
        KelvToolUtil::copyTextureToTexture(target, input, QRectF(0, 0, target->getWidth(), target->getHeight()), rect);
        return true;
    }

private:
    QString m_suffix;
    QList<KelvTestPassCall> *m_calls;
};

} // namespace

// The raw facade and its develop dialog: opening a DNG with and without the dialog, the
// hand-over of the developed picture, its thumbnail, failures, the full-size develop read
// back against the CPU mapping, and the dialog driven from the keyboard.
class TestKelvRawDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_temp; // the system temporary folder of this test
    QString m_dng;
    QSize m_developed; // the size the engine develops the file to
    QList<KelvMessageSink::Message> m_messages;
    // What the develop dialog does when run; counts the runs.
    std::function<int(KelvRawUI *)> m_onDialog;
    int m_dialogRuns = 0;

    static KelvRaw *raw() { return KelvRaw::getInstance(); }
    static KelvRawContext *rawContext() { return KelvRawContextManager::getInstance()->getCurrentContext(); }

    static int pressOpen(KelvRawUI *ui)
    {
        ui->onOpenBtnClicked();
        return QDialog::Accepted;
    }

    QStringList temporaryEntries() const
    {
        return QDir(m_temp->path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KELV_REQUIRE_GL();
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        qputenv("TMPDIR", QFile::encodeName(m_temp->path()));
        QCOMPARE(QDir::temp().absolutePath(), QDir(m_temp->path()).absolutePath());

        KelvTestDngWriter writer;
        writer.width = 64;
        writer.height = 48;
        writer.layout = KelvTestDngWriter::Linear;
        writer.sample = [](int row, int col, int plane) {
            const int base = plane == 0 ? col * 900 : plane == 1 ? row * 1200 : (row + col) * 500;
            return uint16_t(base % 60000 + 1500);
        };
        m_dng = m_dir.filePath(QStringLiteral("shot.dng"));
        QVERIFY(writer.write(m_dng));
        const KelvRawData reference(QFile::encodeName(m_dng).constData(), QStringLiteral("hphd"),
                                    QStringLiteral("(embedded)"));
        m_developed = QSize(reference.getWidth(), reference.getHeight());
        QVERIFY(!m_developed.isEmpty());

        KelvMessageSink *sink = KelvMessageSink::getInstance();
        sink->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message;
            return QMessageBox::Ok;
        });
        sink->setDialogHandler([this](QDialog *dialog) {
            ++m_dialogRuns;
            auto *ui = qobject_cast<KelvRawUI *>(dialog);
            return ui && m_onDialog ? m_onDialog(ui) : int(QDialog::Rejected);
        });
        KelvGlobalSettings::getInstance()->setRawDirectOpen(false);
    }

    void cleanupTestCase()
    {
        KelvMessageSink::getInstance()->setMessageHandler({});
        KelvMessageSink::getInstance()->setDialogHandler({});
        KelvGpuManager::getInstance()->setVendorOverride(QString());
    }

    void init()
    {
        m_messages.clear();
        m_dialogRuns = 0;
        m_onDialog = pressOpen;
        KelvGlobalSettings::getInstance()->setRawDirectOpen(false);
    }

    void dialogOrDirect_data()
    {
        QTest::addColumn<bool>("showDialog");
        QTest::addColumn<bool>("directlyOpen");
        QTest::addColumn<int>("dialogRuns");
        QTest::newRow("no dialog asked") << false << false << 0;
        QTest::newRow("no dialog asked, direct") << false << true << 0;
        QTest::newRow("dialog") << true << false << 1;
        QTest::newRow("dialog asked, direct") << true << true << 0;
    }

    // The dialog runs only when asked for and not switched off; either way the picture is
    // developed and taken once.
    void dialogOrDirect()
    {
        QFETCH(bool, showDialog);
        QFETCH(bool, directlyOpen);
        QFETCH(int, dialogRuns);
        KelvGlobalSettings::getInstance()->setRawDirectOpen(directlyOpen);
        QVERIFY(raw()->activate(m_dng, nullptr, showDialog));
        QCOMPARE(m_dialogRuns, dialogRuns);
        QVERIFY(raw()->getUi()->isHidden());
        const std::unique_ptr<QImage> picture = raw()->grabConvertedPicture();
        QVERIFY(picture);
        QCOMPARE(picture->size(), m_developed);
        QCOMPARE(picture->format(), QImage::Format_ARGB32);
        QVERIFY(!raw()->grabConvertedPicture());
        QVERIFY(!raw()->grabConvertedHost());
        // The develop state went with the hand-over: the placeholder is current.
        QCOMPARE(rawContext()->getRawData()->getWidth(), 4);
        QVERIFY(temporaryEntries().isEmpty());
    }

    // Ticking the box and cancelling keeps the new setting, and the next opening skips the
    // dialog.
    void tickAndCancel()
    {
        m_onDialog = [](KelvRawUI *ui) {
            ui->getOpenWidget()->directlyOpenCheck()->click();
            ui->reject();
            return int(QDialog::Rejected);
        };
        QVERIFY(raw()->activate(m_dng, nullptr, true));
        QCOMPARE(m_dialogRuns, 1);
        QVERIFY(KelvGlobalSettings::getInstance()->isRawDirectOpen());
        QVERIFY(!raw()->hasConvertedPicture());
        QCOMPARE(rawContext()->getRawData()->getWidth(), 4);

        QVERIFY(raw()->activate(m_dng, nullptr, true));
        QCOMPARE(m_dialogRuns, 1);
        QVERIFY(raw()->grabConvertedHost());
    }

    // Closing the window drops the develop state, not a picture waiting.
    void closeKeepsWaitingPicture()
    {
        QVERIFY(raw()->activate(m_dng, nullptr, false));
        QVERIFY(raw()->hasConvertedPicture());
        auto *data = new KelvRawData(new uint[8 * 8 * 2](), 8, 8, nullptr, nullptr);
        raw()->getUi()->installContext(new KelvRawContext(data, nullptr));
        QVERIFY(raw()->getUi()->close());
        QCOMPARE(rawContext()->getRawData()->getWidth(), 4);
        QVERIFY(raw()->hasConvertedPicture());
        raw()->cleanUp();
        QVERIFY(!raw()->hasConvertedPicture());
    }

    void thumbnail_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("6000 x 4000") << QSize(6000, 4000) << QSize(160, 106);
        QTest::newRow("portrait") << QSize(300, 400) << QSize(90, 120);
        QTest::newRow("one column too wide") << QSize(161, 120) << QSize(160, 119);
        QTest::newRow("160 x 120, as it is") << QSize(160, 120) << QSize(160, 120);
        QTest::newRow("small, as it is") << QSize(64, 48) << QSize(64, 48);
    }

    // A developed picture tells the current document of its thumbnail; none without one.
    void thumbnail()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, thumbnail);
        QVERIFY(raw()->activate(m_dng, nullptr, false)); // names the file
        raw()->cleanUp();
        KelvContext document;
        KelvContextManager *documents = KelvContextManager::getInstance();
        documents->addContext(&document);
        documents->setCurrentContext(documents->indexOfContext(&document));
        QSignalSpy saved(&document, &KelvContext::fileSaved);

        const qint64 bytes = qint64(picture.width()) * picture.height() * 4;
        unsigned char *pixels = KelvMemory::getInstance()->alloc(bytes);
        QVERIFY(pixels);
        // A developed picture is opaque: a grey one keeps its colour in the thumbnail.
        QImage(pixels, picture.width(), picture.height(), QImage::Format_ARGB32).fill(qRgb(0x80, 0x80, 0x80));
        raw()->onRawImageConverted(new QImage(pixels, picture.width(), picture.height(), QImage::Format_ARGB32));
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), m_dng);
        const QImage sent = saved.at(0).at(1).value<QImage>();
        QCOMPARE(sent.size(), thumbnail);
        QCOMPARE(sent.pixel(0, 0), qRgb(0x80, 0x80, 0x80));

        documents->removeContext(&document);
        unsigned char *again = KelvMemory::getInstance()->alloc(bytes);
        raw()->onRawImageConverted(new QImage(again, picture.width(), picture.height(), QImage::Format_ARGB32));
        QCOMPARE(saved.count(), 1);
        const std::unique_ptr<KelvPictureHost> host = raw()->grabConvertedHost();
        QVERIFY(host);
        QCOMPARE(host->getData(), again); // the same buffer, not a copy
        QCOMPARE(host->getWidth(), picture.width());
    }

    void unreadable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("truncated") << QStringLiteral("cut.dng") << QStringLiteral("Alert")
                                   << QStringLiteral(" cannot be recognized as a supported RAW format.");
        QTest::newRow("missing") << QStringLiteral("gone.dng") << QStringLiteral("Alert")
                                 << QStringLiteral(" cannot be copied to the temporary folder.");
    }

    // A file that cannot be developed is reported, nothing waits, and the temporary folder
    // is as it was.
    void unreadable()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, sentence);
        const QString path = m_dir.filePath(name);
        if (name == QLatin1String("cut.dng")) {
            KelvTestDngWriter writer;
            writer.width = 64;
            writer.height = 48;
            writer.storedSamples = 100;
            QVERIFY(writer.write(path));
        }
        const QString foreign = m_temp->filePath(QStringLiteral("kelvari_temp_7_8.tmp"));
        QFile other(foreign);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("not ours");
        other.close();
        const QStringList before = temporaryEntries();

        QVERIFY(!raw()->activate(path, nullptr, true));
        QCOMPARE(m_dialogRuns, 0);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, title);
        QCOMPARE(m_messages[0].text, path + sentence);
        QVERIFY(!raw()->grabConvertedPicture());
        QCOMPARE(temporaryEntries(), before);
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), QByteArray("not ours"));
        other.close();
        QVERIFY(QFile::remove(foreign));
    }

    // Without neighbourhood tools the full-size develop is the picture through the final
    // tables, as set in the dialog at the time.
    void developMatchesMapping()
    {
        std::vector<std::array<double, 3>> expected;
        QSize size;
        m_onDialog = [&](KelvRawUI *ui) {
            KelvRawContext *context = rawContext();
            KelvRawParamHandler *params = context->getParamHandler();
            params->exposure.exposure = 0.4;
            params->exposure.gamma = 0.8;
            params->usm.enabled = false; // the mapping alone
            KelvRawRenderControl *control = KelvRawRenderControl::existingInstance();
            control->updateTables(nullptr, true);
            const KelvRawData *data = context->getRawData();
            size = QSize(data->getWidth(), data->getHeight());
            const quint16 *pixels = data->getData();
            for (int i = 0; i < size.width() * size.height(); ++i) {
                const quint16 *p = pixels + size_t(i) * 4;
                expected.push_back(KelvTestRawMapping::mapOnCpu(*control->getFinalTable(), control->getChangeFlag(),
                                                                {p[2], p[1], p[0]}));
            }
            return pressOpen(ui);
        };
        QVERIFY(raw()->activate(m_dng, nullptr, true));
        const std::unique_ptr<QImage> picture = raw()->grabConvertedPicture();
        QVERIFY(picture);
        QCOMPARE(picture->size(), size);
        QCOMPARE(size, m_developed);
        double worst = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb got = picture->pixel(x, y);
                const std::array<double, 3> &want = expected[size_t(y) * size.width() + x];
                const int channels[3] = {qRed(got), qGreen(got), qBlue(got)};
                for (int c = 0; c < 3; ++c)
                    worst = std::max(worst, std::fabs(channels[c] - want[c] * 255.0));
                QCOMPARE(qAlpha(got), 255);
            }
        }
        QVERIFY2(worst <= 1.0, qPrintable(QString::number(worst)));
        const QImage copy = *picture; // the buffer goes with the last copy
        QCOMPARE(copy.constBits(), picture->constBits());
    }

    void precision_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<bool>("sixteenBit");
        QTest::newRow("4000 x 3000") << QSize(4000, 3000) << QString() << true;
        QTest::newRow("4096 x 3072") << QSize(4096, 3072) << QString() << true;
        QTest::newRow("one pixel more") << QSize(12582913, 1) << QString() << false;
        QTest::newRow("4097 x 3072") << QSize(4097, 3072) << QString() << false;
        QTest::newRow("Intel") << QSize(64, 48) << QStringLiteral("Intel Open Source Technology Center") << false;
        QTest::newRow("NVIDIA") << QSize(64, 48) << QStringLiteral("NVIDIA Corporation") << true;
    }

    void precision()
    {
        QFETCH(QSize, size);
        QFETCH(QString, vendor);
        QFETCH(bool, sixteenBit);
        KelvGpuManager::getInstance()->setVendorOverride(vendor);
        const unsigned expected = sixteenBit ? GL_RGBA16 : GL_RGBA;
        QCOMPARE(KelvRawOutputRender::intermediateFormat(size.width(), size.height()), expected);
        KelvGpuManager::getInstance()->setVendorOverride(QString());
    }

    // Every way out of an activation gives the developed buffer back.
    void memoryBalance()
    {
        KelvMemory *memory = KelvMemory::getInstance();
        const qint64 before = memory->getUsed();
        for (int i = 0; i < 20; ++i) {
            const int way = i % 4;
            m_onDialog = [way](KelvRawUI *ui) {
                if (way == 3) {
                    ui->reject();
                    return int(QDialog::Rejected);
                }
                return pressOpen(ui);
            };
            QVERIFY(raw()->activate(m_dng, nullptr, true));
            if (way == 0)
                QVERIFY(raw()->grabConvertedPicture());
            else if (way == 1)
                QVERIFY(raw()->grabConvertedHost());
            // way 2: left waiting, released by the next activation
        }
        raw()->cleanUp();
        QCOMPARE(memory->getUsed(), before);
    }

    // The dialog as a user drives it: Ctrl+Z and Ctrl+Y step the history only while the
    // dialog is the active window, and Escape cancels.
    void keyboard()
    {
        // The history's current step after each key, and the exposure after the undo.
        QList<int> steps;
        double undoneExposure = -1;
        bool active = true;
        bool hiddenByEscape = false;
        m_onDialog = [&](KelvRawUI *ui) {
            ui->show();
            active = active && makeActive(ui);
            KelvRawHistory *history = rawContext()->getHistory();
            rawContext()->getParamHandler()->exposure.exposure = 0.5;
            history->addMemo(QStringLiteral("Exposure: 0.5"), nullptr);
            steps << history->getCurrentIndex();
            QTest::keyClick(ui, Qt::Key_Z, Qt::ControlModifier);
            steps << history->getCurrentIndex();
            undoneExposure = rawContext()->getParamHandler()->exposure.exposure;
            QTest::keyClick(ui, Qt::Key_Y, Qt::ControlModifier);
            steps << history->getCurrentIndex();

            const QByteArray shot = qgetenv("KELV_RAWUI_SHOT");
            if (!shot.isEmpty()) {
                ui->grab().save(QString::fromLocal8Bit(shot));
                // One more picture per tab, named after the tab.
                QTabWidget *tabs = ui->getTabWidget();
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    ui->grab().save(QString::fromLocal8Bit(shot) + QLatin1Char('.') + tabs->tabText(i) + QStringLiteral(".png"));
                }
                tabs->setCurrentIndex(0);
            }

            QWidget elsewhere;
            elsewhere.show();
            active = active && makeActive(&elsewhere);
            QTest::keyClick(&elsewhere, Qt::Key_Z, Qt::ControlModifier);
            steps << history->getCurrentIndex();
            elsewhere.hide();

            active = active && makeActive(ui);
            QTest::keyClick(ui, Qt::Key_Escape);
            hiddenByEscape = ui->isHidden();
            return int(QDialog::Rejected);
        };
        // A picture large enough to look at in the screenshot.
        KelvTestDngWriter writer;
        writer.width = 600;
        writer.height = 400;
        writer.layout = KelvTestDngWriter::Linear;
        writer.sample = [](int row, int col, int plane) {
            const int base = plane == 0 ? col * 100 : plane == 1 ? row * 150 : (600 - col + row) * 60;
            return uint16_t(base % 60000 + 1500);
        };
        const QString scene = m_dir.filePath(QStringLiteral("scene.dng"));
        QVERIFY(writer.write(scene));
        QVERIFY(raw()->activate(scene, nullptr, true));
        QVERIFY(active);
        QCOMPARE(steps, QList<int>({1, 0, 1, 1}));
        QCOMPARE(undoneExposure, 0.0);
        QVERIFY(hiddenByEscape);
        KelvRawUI *ui = raw()->getUi();
        QVERIFY(!raw()->hasConvertedPicture());
        QCOMPARE(rawContext()->getRawData()->getWidth(), 4);
        QCOMPARE(rawContext()->getHistory()->getMemos().size(), 0);
        QCOMPARE(ui->getTabWidget()->tabText(ui->getTabWidget()->count() - 2), QStringLiteral("Undo"));
        QCOMPARE(ui->getTabWidget()->tabText(ui->getTabWidget()->count() - 1), QStringLiteral("Presets"));
    }

    void neighborhoodPasses_data()
    {
        QTest::addColumn<QString>("enabled"); // the tools on: S1 unsharp mask, D2 colour, D1 luminance denoise
        QTest::addColumn<QString>("passes");  // the passes run, in order
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("unsharp mask") << QStringLiteral("S1") << QStringLiteral("S1");
        QTest::newRow("colour denoising") << QStringLiteral("D2") << QStringLiteral("D2");
        QTest::newRow("both") << QStringLiteral("S1 D2") << QStringLiteral("S1 D2");
        QTest::newRow("luminance denoising") << QStringLiteral("D1") << QStringLiteral("D1");
        QTest::newRow("all three") << QStringLiteral("S1 D2 D1") << QStringLiteral("S1 D2 D1");
    }

    // The neighbourhood tools that are on run in their order, at full size, with the
    // intermediate precision; their result becomes the picture's source, and luminance
    // denoising filters the mapped picture into the output. Passes that copy leave the
    // develop equal to the mapping.
    void neighborhoodPasses()
    {
        QFETCH(QString, enabled);
        QFETCH(QString, passes);
        static QList<KelvTestPassCall> calls;
        static QHash<QString, KelvTestNeighborTool *> tools;
        KelvRawToolManager *manager = KelvRawToolManager::getInstance();
        if (tools.isEmpty()) {
            KelvRawToolCategory *detail = manager->getCategories().at(2);
            for (const char *suffix : {"20S1", "20D2", "20D1"}) {
                auto *tool = new KelvTestNeighborTool(suffix, &calls);
                tool->setParent(manager);
                manager->addTool(detail, tool);
                tools.insert(QString::fromLatin1(suffix).right(2), tool);
            }
        }
        for (auto it = tools.begin(); it != tools.end(); ++it)
            it.value()->on = enabled.contains(it.key());
        calls.clear();

        KelvGLTexture2D *sourceBefore = nullptr;
        QImage mapped;
        m_onDialog = [&](KelvRawUI *ui) {
            KelvRawData *data = rawContext()->getRawData();
            sourceBefore = data->getTexture();
            KelvGLTexture2D whole(data->getWidth(), data->getHeight(), GL_RGBA8, true);
            ui->getCanvas()->renderToTexture(&whole);
            mapped = whole.toQImage();
            calls.clear(); // the preview's passes: only the develop's count here
            return pressOpen(ui);
        };
        QVERIFY(raw()->activate(m_dng, nullptr, true));
        for (KelvTestNeighborTool *tool : std::as_const(tools))
            tool->on = false;
        const std::unique_ptr<QImage> picture = raw()->grabConvertedPicture();
        QVERIFY(picture);
        QVERIFY(KelvGLTest::maxDifference(*picture, mapped) <= 1);

        QStringList order;
        for (const KelvTestPassCall &call : std::as_const(calls)) {
            order << call.suffix;
            QCOMPARE(call.rect, QRectF(QPointF(0, 0), QSizeF(m_developed)));
            // 8-bit textures keep GL_BGRA as their format.
            QCOMPARE(call.targetFormat, call.suffix == QLatin1String("D1") ? unsigned(GL_BGRA) : unsigned(GL_RGBA16));
            QCOMPARE(call.withFramebuffer, call.suffix != QLatin1String("D1"));
            if (call.suffix == QLatin1String("D1"))
                QCOMPARE(call.sourceFormat, unsigned(GL_RGBA16));
        }
        QCOMPARE(order.join(QLatin1Char(' ')), passes);
        // Colour denoising reads what the unsharp mask drew.
        if (enabled.startsWith(QLatin1String("S1 D2")))
            QCOMPARE(calls.at(1).source, calls.at(0).target);
        if (enabled == QLatin1String("D2"))
            QVERIFY(calls.at(0).source != sourceBefore);
    }
};

KELV_SHARED_GL_TEST_MAIN(TestKelvRawDialog)
#include "tst_kelvrawdialog.moc"
