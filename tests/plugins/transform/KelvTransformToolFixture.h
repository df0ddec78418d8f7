#ifndef KELVTRANSFORMTOOLFIXTURE_H
#define KELVTRANSFORMTOOLFIXTURE_H

#include "KelvFilterFixture.h"
#include "KelvHistory.h"
#include "KelvTestLayers.h"
#include "KelvUIController.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <algorithm>

// The transform tools' test case: a 300 x 300 document at 100 % with a second raster layer
// made active, the answer the tools' questions get, whether the main window is locked,
// and modifier keys held the way a user holds them.
class KelvTransformToolTestCase : public KelvFilterTestCase
{
protected:
    KelvCanvas *canvas() { return KelvFilterFixture::canvas(); }
    KelvContext *document() { return m_fixture->document(); }
    KelvLayerManager *layers() { return document()->getLayerManager(); }
    KelvHistory *history() { return document()->getHistory(); }

    // The document and its active layer of w x h at `position`.
    KelvLayer *openWithLayer(int w, int h, QPointF position, int seed = 5)
    {
        m_fixture->open(KelvGLTest::patternImage(300, 300));
        canvas()->setWindowSize(QRect(0, 0, 300, 300));
        canvas()->setScale(1, true);
        canvas()->setOrigin(QPointF(), true);
        KelvLayer *layer = kelvTestRasterLayer(QStringLiteral("edited"), w, h, seed);
        layer->setPosition(position);
        layers()->addLayer(layer, false);
        layers()->setActiveLayer(unsigned(layers()->getLayerIndex(layer)));
        canvas()->Render(document());
        return layer;
    }

    // A layer of one colour at `position` above all the others; the active layer stays.
    KelvLayer *addCover(QSize size, QPointF position, QRgb colour)
    {
        KelvLayerBase *active = layers()->getActiveLayer();
        auto *cover = new KelvLayer(QStringLiteral("cover"));
        auto *host = new KelvPictureHost(unsigned(size.width()), unsigned(size.height()), 4);
        std::fill_n(reinterpret_cast<quint32 *>(host->getData()), size.width() * size.height(), colour);
        cover->setKelvPictureHost(host);
        cover->setPosition(position);
        layers()->addLayer(cover, false);
        layers()->setActiveLayer(unsigned(layers()->getLayerIndex(active)));
        canvas()->Render(document());
        return cover;
    }
    // The view, shown at its document's size, so that mouse and key events reach it.
    void showView()
    {
        canvas()->resize(300, 300);
        canvas()->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas()));
        canvas()->setScale(1, true);
        canvas()->setOrigin(QPointF(), true);
        canvas()->Render(document());
    }
    // The largest colour difference between two snapshots at points every 10 pixels from
    // (5, 5), leaving out those within `margin` of the given lines (x = value for
    // vertical ones, y = value for horizontal ones) and of `spot`.
    static int largestDifference(const QImage &a, const QImage &b, const QList<int> &columns,
                                 const QList<int> &rows, QPoint spot, int margin)
    {
        int largest = 0;
        for (int y = 5; y < a.height() && y < b.height(); y += 10) {
            for (int x = 5; x < a.width() && x < b.width(); x += 10) {
                const auto near = [margin](int v, const QList<int> &lines) {
                    return std::any_of(lines.begin(), lines.end(), [&](int line) { return qAbs(v - line) < margin; });
                };
                if (near(x, columns) || near(y, rows) || (QPoint(x, y) - spot).manhattanLength() < 3 * margin)
                    continue;
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                    qAbs(qBlue(p) - qBlue(q))});
            }
        }
        return largest;
    }

    // Questions get `answer`; every message is listed as "title: text".
    void answerWith(QMessageBox::StandardButton answer)
    {
        KelvMessageSink::getInstance()->setMessageHandler([this, answer](const KelvMessageSink::Message &message) {
            m_fixture->messages() << message.title + QStringLiteral(": ") + message.text.section(QLatin1Char('\n'), 0, 0);
            return message.kind == KelvMessageSink::Question ? answer : QMessageBox::Ok;
        });
    }
    QStringList &messages() { return m_fixture->messages(); }

    void watchLock()
    {
        KelvUIController *controller = KelvUIController::getInstance();
        QObject::connect(controller, &KelvUIController::lockUISignal, &m_lockWatch, [this] { m_locked = true; });
        QObject::connect(controller, &KelvUIController::unlockUISignal, &m_lockWatch, [this] { m_locked = false; });
    }
    bool locked() const { return m_locked; }

    static QByteArray bytesOf(KelvLayerBase *layer)
    {
        auto *raster = qobject_cast<KelvLayer *>(layer);
        if (raster->getLatestPlace() == 1) {
            raster->fboTextureToHost(true);
            raster->setLatestPlace(2);
        }
        KelvPictureHost *host = raster->getPictureHost();
        return QByteArray(reinterpret_cast<const char *>(host->getData()), int(host->byteSize()));
    }

    // Holds exactly these modifiers (pressing and releasing keys on the view).
    void holdKeys(Qt::KeyboardModifiers modifiers)
    {
        releaseKeys();
        Qt::KeyboardModifiers held;
        for (auto [modifier, key] : {std::pair{Qt::ControlModifier, Qt::Key_Control}, std::pair{Qt::ShiftModifier, Qt::Key_Shift}}) {
            if (modifiers.testFlag(modifier)) {
                held |= modifier;
                QTest::keyPress(canvas(), key, held);
            }
        }
        QTRY_COMPARE(QGuiApplication::keyboardModifiers(), modifiers);
    }
    void releaseKeys()
    {
        Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers();
        for (auto [modifier, key] : {std::pair{Qt::ControlModifier, Qt::Key_Control}, std::pair{Qt::ShiftModifier, Qt::Key_Shift}}) {
            if (held.testFlag(modifier)) {
                held &= ~modifier;
                QTest::keyRelease(canvas(), key, held);
            }
        }
    }

    // The view's picture.
    QImage snapshot() { return canvas()->toQimage().convertToFormat(QImage::Format_ARGB32); }

private:
    QObject m_lockWatch;
    bool m_locked = false;
};

#endif // KELVTRANSFORMTOOLFIXTURE_H
