#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvDialog.h"
#include "KelvGLTestContext.h"
#include "KelvGLTexturePool.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLayerMask.h"
#include "KelvLayersWidget.h"
#include "KelvMainWindowFrame.h"
#include "KelvMemory.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvPictureReader.h"
#include "KelvTestDir.h"
#include "KelvTestLayers.h"
#include "KelvTitleWidget.h"
#include "KelvToolWidget.h"
#include "KelvUI.h"
#include "KelvWidget.h"

#include <QAction>
#include <QComboBox>
#include <QImageReader>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <QPainter>
#include <QRandomGenerator>
#include <QTableWidget>

#include <memory>

namespace {

KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pixel of the document's only layer as the host holds it.
QRgb layerPixel(int x, int y)
{
    return kelvLayerPixel(document(), x, y);
}


// A photo-like picture: soft gradients crossed by hard-edged shapes and fine grain.
QImage photoWithEdges(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator grain(7);
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int noise = int(grain.bounded(48));
            row[x] = qRgb((x * 200 / size.width() + noise) % 256, (y * 180 / size.height() + noise) % 256,
                          (noise * 5) % 256);
        }
    }
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        painter.setBrush(QColor::fromHsv(i * 37 % 360, 220, 60 + i * 5 % 190));
        const QRect box(int(grain.bounded(size.width())), int(grain.bounded(size.height())),
                        size.width() / 9, size.height() / 7);
        if (i % 2)
            painter.drawEllipse(box);
        else
            painter.drawRect(box);
    }
    return image;
}

// Pixels of the view that show the document away from its edges and from `stroke`
// (document pixels) and are not black.
int litOutside(const QImage &view, const QRect &stroke)
{
    KelvCanvas *canvas = document()->getCanvas();
    const QRect inner = QRect(0, 0, canvas->getCanvasWidth(), canvas->getCanvasHeight()).adjusted(16, 16, -16, -16);
    const QRect around = stroke.adjusted(-16, -16, 16, 16);
    int lit = 0;
    for (int y = 0; y < view.height(); ++y) {
        for (int x = 0; x < view.width(); ++x) {
            const QPoint at = canvas->uiToCanvasCoord(x, y, false).toPoint();
            if (inner.contains(at) && !around.contains(at) && (view.pixel(x, y) & 0xffffff) != 0)
                ++lit;
        }
    }
    return lit;
}

// The canvas as it stands on the screen.
QImage canvasShown()
{
    KelvCanvas *canvas = document()->getCanvas();
    canvas->Render(document());
    return canvas->toQimage();
}

} // namespace

// A document's life as a user leads it in the main window with the shipped menus and keys
// (Ctrl+O, Ctrl+S, Ctrl+Shift+S, Ctrl+W, ...): pictures whose files were cut short open as
// far as they read and the user is told, and Save asks before it replaces such a file;
// what a closed document held goes with it.
class TestKelvOpenSaveClose : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KelvTestDir> m_dir;
    KelvWidget *m_outer = nullptr;
    QList<KelvMessageSink::Message> m_messages;
    QMessageBox::StandardButton m_answer = QMessageBox::No;
    QString m_chosenFile;
    QString m_saveName;

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        m_outer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_outer));
        QTest::keyClick(m_outer, key, modifiers);
    }
    void triggerMenuEntry(const char *name)
    {
        QAction *action = KelvActionManager::getInstance()->getActionByName(QLatin1String(name));
        QVERIFY2(action && action->isEnabled(), name);
        action->trigger();
    }

    // The canvas fitted into the view (16.67 %) and at 100 %, as shown: black but for
    // the stroke.
    void showFittedAndFull(QList<QImage> &views, const QRect &stroke)
    {
        KelvCanvas *canvas = document()->getCanvas();
        canvas->moveToCenter(true);
        QCOMPARE(canvas->getCanvasScaleText(), 16.67);
        views << canvasShown();
        QCOMPARE(litOutside(views.last(), stroke), 0);
        press(Qt::Key_1);
        QCOMPARE(canvas->getCanvasScaleText(), 100.0);
        views << canvasShown();
        QCOMPARE(litOutside(views.last(), stroke), 0);
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_dir = std::make_unique<KelvTestDir>();
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\nStyle=Metro\n"));
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        sink->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message;
            return message.kind == KelvMessageSink::Question ? m_answer : QMessageBox::Ok;
        });
        sink->setQueryHandler([this](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            answer.accepted = true;
            answer.files << (query.kind == KelvMessageSink::SaveFile ? m_saveName : m_chosenFile);
            return answer;
        });
        // The JPEG options of a save, confirmed as they come.
        sink->setDialogHandler([](QDialog *dialog) {
            auto *frame = qobject_cast<KelvDialog *>(dialog);
            if (!frame)
                return int(QDialog::Rejected);
            frame->show();
            if (!QTest::qWaitForWindowExposed(frame))
                return int(QDialog::Rejected);
            QTest::mouseClick(frame->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
            return frame->result();
        });
        m_outer = kelvShowMainWindowFrame();
        QVERIFY(QTest::qWaitForWindowExposed(m_outer));
    }
    void init()
    {
        m_messages.clear();
        m_answer = QMessageBox::No;
    }
    void cleanupTestCase()
    {
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        sink->setMessageHandler({});
        sink->setQueryHandler({});
        sink->setDialogHandler({});
        delete m_outer;
    }

    void opensWhatWasReadAndAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QRgb>("missing");
        // A JPEG's missing blocks come out grey, a PNG's missing rows transparent.
        QTest::newRow("JPEG cut short") << "jpg" << qRgba(128, 128, 128, 255);
        QTest::newRow("PNG cut short") << "png" << qRgba(0, 0, 0, 0);
    }
    void opensWhatWasReadAndAsksBeforeReplacing()
    {
        QFETCH(QString, format);
        QFETCH(QRgb, missing);
        const QString whole = m_dir->filePath(QStringLiteral("whole.") + format);
        const QString cut = m_dir->filePath(QStringLiteral("cut.") + format);
        if (format == QLatin1String("jpg"))
            QVERIFY(writeQuadrantJpeg(whole));
        else
            QVERIFY(QImage(whole.chopped(3) + QStringLiteral("jpg")).save(whole, "PNG"));
        const QByteArray bytes = fileBytes(whole);
        QVERIFY(bytes.size() > 1000);
        QVERIFY(writeFile(cut, bytes.left(bytes.size() / 2)));

        m_messages.clear();
        m_chosenFile = cut;
        press(Qt::Key_O);
        QCOMPARE(document()->getFileName(), cut);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].kind, KelvMessageSink::Warning);
        QCOMPARE(m_messages[0].title, QStringLiteral("Damaged Picture"));
        QCOMPARE(m_messages[0].text, KelvPictureReader::damagedText(cut));
        QVERIFY(m_messages[0].text.contains(QStringLiteral("damaged and incomplete")));
        // The top came whole, the bottom is missing.
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 1);
        QVERIFY(closeTo(layerPixel(10, 10), quadrantColours()[0]));
        const QRgb bottom = layerPixel(230, 170);
        QVERIFY2(qAbs(qRed(bottom) - qRed(missing)) <= 3 && qAbs(qBlue(bottom) - qBlue(missing)) <= 3
                     && qAlpha(bottom) == qAlpha(missing),
                 qPrintable(QString::number(bottom, 16)));
        saveShot(m_outer->screen()->grabWindow(m_outer->winId()).toImage(), QStringLiteral("damaged-") + format + ".png");

        // An edit, then Save: No keeps the damaged file and the document's mark.
        QAction *rotate = KelvActionManager::getInstance()->getActionByName(QStringLiteral("Rotate 180 Degrees"));
        QVERIFY(rotate && rotate->isEnabled());
        rotate->trigger();
        QVERIFY(document()->isSaveAble());
        m_messages.clear();
        m_answer = QMessageBox::No;
        press(Qt::Key_S);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].kind, KelvMessageSink::Question);
        QCOMPARE(m_messages[0].title, QStringLiteral("Damaged Picture"));
        QVERIFY(m_messages[0].text.startsWith(cut + QStringLiteral(" was damaged and incomplete")));
        QCOMPARE(m_messages[0].defaultButton, QMessageBox::No);
        QCOMPARE(fileBytes(cut), bytes.left(bytes.size() / 2));
        QVERIFY(document()->isSaveAble());

        // Yes replaces it with a whole picture; later saves of the file ask no more.
        m_messages.clear();
        m_answer = QMessageBox::Yes;
        press(Qt::Key_S);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(!document()->isSaveAble());
        QImageReader reader(cut);
        const QImage saved = reader.read();
        QCOMPARE(saved.size(), QSize(240, 176));
        QVERIFY(closeTo(saved.pixel(230, 170), quadrantColours()[0]));
        rotate->trigger();
        m_messages.clear();
        press(Qt::Key_S);
        QVERIFY(m_messages.isEmpty());
        QVERIFY(!document()->isSaveAble());
    }

    // An intact picture opens without a word, and Save replaces its file without asking.
    void intactPicturesOpenQuietly()
    {
        const QString path = m_dir->filePath(QStringLiteral("intact.jpg"));
        QVERIFY(writeQuadrantJpeg(path));
        m_messages.clear();
        m_chosenFile = path;
        press(Qt::Key_O);
        QCOMPARE(document()->getFileName(), path);
        QVERIFY(document()->getDamagedOriginal().isEmpty());
        KelvActionManager::getInstance()->getActionByName(QStringLiteral("Rotate 180 Degrees"))->trigger();
        press(Qt::Key_S);
        QVERIFY(m_messages.isEmpty());
        QVERIFY(!document()->isSaveAble());
    }

    // What a closed document held goes with it: open-edit-save-close cycles leave the
    // allocator's booked bytes where they were before the first one, and keep neither
    // freed pixel buffers nor texture storage for a next picture that may never come.
    void closedDocumentsHoldNothing()
    {
        // Large enough (3 MB of pixels) for the allocator and the texture pool to keep.
        m_chosenFile = m_dir->filePath(QStringLiteral("photo.jpg"));
        QVERIFY(writeQuadrantJpeg(m_chosenFile, QSize(1000, 800)));
        press(Qt::Key_W); // from an empty window
        KelvMemory *memory = KelvMemory::getInstance();
        const qint64 booked = memory->getUsed();
        for (int cycle = 0; cycle < 3; ++cycle) {
            press(Qt::Key_O); // Open
            QCOMPARE(document()->getFileName(), m_chosenFile);
            triggerMenuEntry("Rotate 90 Degrees CW");
            press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier); // Open as a Layer
            QCOMPARE(document()->getLayerManager()->getLayerCount(), 2);
            press(Qt::Key_Z); // Undo
            press(Qt::Key_Y); // Redo
            QCOMPARE(document()->getLayerManager()->getLayerCount(), 2);
            for (const char *name : {"saved.png", "saved.kvd"}) {
                m_saveName = m_dir->filePath(QLatin1String(name));
                press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); // Save As
                QVERIFY2(QFileInfo(m_saveName).size() > 0, name);
            }
            QVERIFY(memory->getUsed() > booked);
            press(Qt::Key_W); // Close Current Document
            QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
            QCOMPARE(memory->getUsed(), booked);
            QCOMPARE(memory->getKeptBytes(), qint64(0));
            QCOMPARE(KelvGLTexturePool::getInstance()->keptBytes(), qint64(0));
        }
        QVERIFY(m_messages.isEmpty());
    }

    // A copy of a picture pasted over it in Difference mode cancels it to black, outside a
    // stroke on the copy's mask: so it still does when the document was saved as .kvd,
    // closed and opened again, zoomed out to fit and at 100 %.
    void reopenedDocumentLooksAsBeforeItsSave()
    {
        press(Qt::Key_W);
        KelvCanvas *canvas = document()->getCanvas();
        // Six times the view's size fits at 16.67 %.
        const QSize view(canvas->width(), canvas->height());
        m_chosenFile = m_dir->filePath(QStringLiteral("photo.png"));
        QVERIFY(photoWithEdges(view * 5.5).save(m_chosenFile));
        press(Qt::Key_O);
        QCOMPARE(document()->getFileName(), m_chosenFile);
        triggerMenuEntry("Rotate 180 Degrees");
        press(Qt::Key_A);
        press(Qt::Key_C);
        press(Qt::Key_V);
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 2);
        KelvLayersWidget *panel = KelvUI::getInstance()->sideBar()->layersWidget();
        QComboBox *modes = panel->blendModeSelect();
        modes->setCurrentIndex(modes->findText(QStringLiteral("Difference")));
        for (QAction *action : panel->layersTable()->actions()) {
            if (action->text() == QLatin1String("Create Layer Mask"))
                action->trigger();
        }
        auto *copy = qobject_cast<KelvLayer *>(document()->getLayerManager()->getLayer(1));
        QVERIFY(copy && copy->hasLayerMask() && copy->getBlendMode() == 190);
        // One stroke across the middle hides the copy there.
        KelvLayerMask *mask = copy->getLayerMask();
        const QRect stroke(mask->getWidth() / 3, mask->getHeight() / 2 - 40, mask->getWidth() / 3, 80);
        for (int y = stroke.top(); y <= stroke.bottom(); ++y)
            memset(mask->getData() + qint64(y) * mask->getPaddedWidth() + stroke.left(), 0, size_t(stroke.width()));
        mask->update(stroke);

        QList<QImage> before, after;
        showFittedAndFull(before, stroke);
        m_saveName = m_dir->filePath(QStringLiteral("difference.kvd"));
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        press(Qt::Key_W);
        m_chosenFile = m_saveName;
        press(Qt::Key_O);
        QCOMPARE(document()->getFileName(), m_saveName);
        showFittedAndFull(after, stroke);
        QCOMPARE(after.size(), 2);
        for (int i = 0; i < 2; ++i) {
            saveShot(before[i], QStringLiteral("difference-before-%1.png").arg(i));
            saveShot(after[i], QStringLiteral("difference-after-%1.png").arg(i));
        }
        QCOMPARE(after[0], before[0]);
        QCOMPARE(after[1], before[1]);
        QVERIFY(m_messages.isEmpty());
    }
};

QTEST_MAIN(TestKelvOpenSaveClose)
#include "tst_kelvopensaveclose.moc"
