/*
 * Gives layers neutral defaults: empty operations, zero sizes and null pictures or textures. Name,
 * position and opacity are plain state; renaming emits layerChanged, while moving or fading a
 * layer is silent. Whether a layer needs a blending program depends on its place in the current
 * document's layer list.
 */
#include "KelvLayerBase.h"

#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvLayerManager.h"

#include <QtGui/qopengl.h>

KelvLayerBase::KelvLayerBase(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

KelvLayerBase::~KelvLayerBase() = default;

void KelvLayerBase::active()
{
}

void KelvLayerBase::disactive(bool)
{
}

KelvPictureHost *KelvLayerBase::getPictureHost()
{
    return nullptr;
}

int KelvLayerBase::getWidth()
{
    return 0;
}

int KelvLayerBase::getHeight()
{
    return 0;
}

void KelvLayerBase::renderToImage(QImage *, KelvContext *)
{
}

KelvGLTexture2D *KelvLayerBase::getThumbTexture()
{
    return nullptr;
}

QPolygonF KelvLayerBase::getThumbQuadOnFbo(QPointF, float)
{
    // A null rectangle still yields a closed polygon of five points at the origin, so isEmpty() is
    // false on the result.
    return QPolygonF(QRectF());
}

void KelvLayerBase::resize(double, double)
{
}

void KelvLayerBase::rotate(int)
{
}

void KelvLayerBase::flip(bool)
{
}

bool KelvLayerBase::needShaderBlending()
{
    return needsBlendingProgram();
}

bool KelvLayerBase::needsBlendingProgram()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    if (!document || !document->getLayerManager())
        return false;
    // The layer at index 0 has nothing beneath it to blend with. A layer absent from the list has
    // index -1 and so passes this test.
    return m_blendMode != 0 && document->getLayerManager()->getLayerIndex(this) != 0;
}

void KelvLayerBase::setLayerName(const QString &name)
{
    m_name = name;
    emit layerChanged();
}

void KelvLayerBase::setPosition(const QPointF &position)
{
    m_position = position.toPoint();
}

void KelvLayerBase::setAlpha(float opacity)
{
    m_opacity = qBound(0.0f, opacity, 1.0f);
}

void KelvLayerBase::getGLBlendMode(unsigned &source, unsigned &destination) const
{
    source = GL_SRC_ALPHA;
    destination = GL_ONE_MINUS_SRC_ALPHA;
}

QMap<int, QString> KelvLayerBase::getBlendModeList()
{
    static const char *const names[] = {
        QT_TR_NOOP("Normal"),       QT_TR_NOOP("Dissolve"),     QT_TR_NOOP("Darken"),
        QT_TR_NOOP("Multiply"),     QT_TR_NOOP("Color Burn"),   QT_TR_NOOP("Linear Burn"),
        QT_TR_NOOP("Darker Color"), QT_TR_NOOP("Lighten"),      QT_TR_NOOP("Screen"),
        QT_TR_NOOP("Color Dodge"),  QT_TR_NOOP("Linear Dodge"), QT_TR_NOOP("Lighter Color"),
        QT_TR_NOOP("Overlay"),      QT_TR_NOOP("Soft Light"),   QT_TR_NOOP("Hard Light"),
        QT_TR_NOOP("Vivid Light"),  QT_TR_NOOP("Linear Light"), QT_TR_NOOP("Pin Light"),
        QT_TR_NOOP("Hard Mix"),     QT_TR_NOOP("Difference"),   QT_TR_NOOP("Exclusion"),
        QT_TR_NOOP("Hue"),          QT_TR_NOOP("Saturation"),   QT_TR_NOOP("Color"),
        QT_TR_NOOP("Luminosity"),
    };
    QMap<int, QString> modes;
    // The position in the table fixes the key: Multiply, at 3, gets 30, and the last key is 240.
    // Inserting a name midway would shift the later keys; isBlendMode() rejects values between
    // them, such as 35.
    for (int i = 0; i < 25; ++i)
        modes.insert(i * 10, tr(names[i]));
    return modes;
}

bool KelvLayerBase::isBlendMode(int key)
{
    return getBlendModeList().contains(key);
}
