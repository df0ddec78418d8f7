#ifndef KELVFILTERFIXTURE_H
#define KELVFILTERFIXTURE_H

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvFixtureTestCase.h"
#include "KelvGLTestContext.h"
#include "KelvGLTexture2D.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvTestActions.h"
#include "KelvTestDir.h"
#include "KelvToolBase.h"
#include "KelvToolManager.h"

#include <QByteArray>
#include <QDataStream>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <cstring>
#include <memory>

// The test filters loaded from their plug-in, a current document shown on the canvas
// view, and the messages the core sink received.
class KelvFilterFixture
{
public:
    static KelvToolManager *tools()
    {
        static KelvToolManager *manager = [] {
            auto *m = new KelvToolManager;
            m->setToolsPath(QStringLiteral(KELV_TEST_FILTER_DIR));
            m->loadTools();
            return m;
        }();
        return manager;
    }
    static KelvToolBase *invert() { return qobject_cast<KelvToolBase *>(tools()->getTool("{TEST-INVERT}")); }
    static KelvToolBase *broken() { return qobject_cast<KelvToolBase *>(tools()->getTool("{TEST-BROKEN}")); }
    static KelvCanvas *canvas() { return KelvCanvas::getInstance(16, 16, nullptr); }

    KelvFilterFixture()
    {
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message.title + QStringLiteral(": ") + message.text;
            return QMessageBox::Ok;
        });
    }
    ~KelvFilterFixture()
    {
        close();
        KelvMessageSink::getInstance()->setMessageHandler({});
    }

    // A new current document of the picture's size with one raster layer holding it,
    // shown at 100 %. bytesPerPixel 8 doubles every byte into a 16-bit channel.
    KelvLayer *open(const QImage &picture, int bytesPerPixel = 4)
    {
        close();
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        m_document = std::make_unique<KelvContext>();
        KelvContextManager *manager = KelvContextManager::getInstance();
        manager->addContext(m_document.get());
        manager->setCurrentContext(manager->indexOfContext(m_document.get()));
        m_document->setCanvas(canvas());
        m_document->setSelection(new KelvSelection(nullptr, argb.width(), argb.height()));
        canvas()->reSizeCanvas(argb.width(), argb.height(), false);
        canvas()->setWindowSize(QRect(0, 0, argb.width(), argb.height()));
        auto *host = new KelvPictureHost(unsigned(argb.width()), unsigned(argb.height()), unsigned(bytesPerPixel));
        for (int y = 0; y < argb.height(); ++y) {
            const uchar *line = argb.constScanLine(y);
            for (int i = 0; i < argb.width() * 4; ++i) {
                const qint64 at = (qint64(y) * argb.width() * 4 + i);
                if (bytesPerPixel == 8)
                    reinterpret_cast<quint16 *>(host->getData())[at] = quint16(line[i] * 257 + (i % 7));
                else
                    host->getData()[at] = line[i];
            }
        }
        auto *layer = new KelvLayer(QStringLiteral("picture"));
        layer->setKelvPictureHost(host);
        m_document->getLayerManager()->addLayer(layer, false);
        canvas()->setScale(1, false);
        canvas()->setOrigin(QPointF(), true);
        canvas()->Render(nullptr);
        return layer;
    }

    void close()
    {
        if (m_document && m_document->getCurrentTool())
            m_document->getCurrentTool()->disActive();
        m_document.reset();
    }

    KelvContext *document() const { return m_document.get(); }
    KelvLayer *layer() const
    {
        return qobject_cast<KelvLayer *>(m_document->getLayerManager()->getActiveLayer());
    }
    QStringList &messages() { return m_messages; }

    // The layer's newest pixels as raw bytes (read back from the GPU when newer there).
    QByteArray pixels() const
    {
        KelvLayer *raster = layer();
        if (raster->getLatestPlace() == 1) {
            raster->fboTextureToHost(true);
            raster->setLatestPlace(2);
        }
        KelvPictureHost *host = raster->getPictureHost();
        return QByteArray(reinterpret_cast<const char *>(host->getData()), int(host->byteSize()));
    }
    // The full-size texture's texels as raw bytes.
    static QByteArray texels(KelvGLTexture2D *texture, int bytesPerPixel)
    {
        QByteArray bytes(texture->getWidth() * texture->getHeight() * bytesPerPixel, 0);
        texture->write(reinterpret_cast<unsigned *>(bytes.data()));
        return bytes;
    }

    static QByteArray amountBytes(double amount)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_7);
        stream << amount;
        return bytes;
    }
    static double amountOf(KelvToolBase *tool)
    {
        QDataStream stream(tool->paramBytes());
        stream.setVersion(QDataStream::Qt_4_7);
        double amount = -1;
        stream >> amount;
        return amount;
    }

    // What the invert filter gives with `amount` 1 over every pixel: each colour channel
    // inverted, alpha kept (raw BGRA bytes of 8 or 16 bits).
    static QByteArray inverted(const QByteArray &bytes, int bytesPerPixel)
    {
        QByteArray out = bytes;
        if (bytesPerPixel == 8) {
            auto *words = reinterpret_cast<quint16 *>(out.data());
            for (int i = 0; i < out.size() / 2; ++i) {
                if (i % 4 != 3)
                    words[i] = quint16(65535 - words[i]);
            }
        } else {
            for (int i = 0; i < out.size(); ++i) {
                if (i % 4 != 3)
                    out[i] = char(255 - uchar(out[i]));
            }
        }
        return out;
    }

private:
    std::unique_ptr<KelvContext> m_document;
    QStringList m_messages;
};

// The test case of a filter base, with a fresh fixture for each test function. It adds
// no slots, so it has no meta-object of its own: every test program including this header
// would otherwise compile the same moc output again.
class KelvFilterTestCase : public KelvFixtureTestCase
{
protected:
    std::unique_ptr<KelvFilterFixture> m_fixture;

    void makeFixture() override { m_fixture = std::make_unique<KelvFilterFixture>(); }
    void dropFixture() override { m_fixture.reset(); }
};

#endif // KELVFILTERFIXTURE_H
