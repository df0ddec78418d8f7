#ifndef KELVLAYERBASE_H
#define KELVLAYERBASE_H

#include "KelvCoreGlobal.h"

#include <QImage>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QString>

class KelvContext;
class KelvGLTexture2D;
class KelvPictureHost;

// What every layer of a document has (name, position, opacity, visibility, blend
// mode, permanent index, ...) and the operations through which the canvas view, the
// tools and the commands treat all layers alike. The layer manager derives from it too.
class KELVCORE_EXPORT KelvLayerBase : public QObject
{
    Q_OBJECT

public:
    enum Kind { RasterLayer = 0, TextLayer = 1 };

    explicit KelvLayerBase(const QString &name, QObject *parent = nullptr);
    ~KelvLayerBase() override;

    virtual void active();
    virtual void disactive(bool dropFullTexture);
    virtual KelvPictureHost *getPictureHost();
    virtual int getWidth();
    virtual int getHeight();
    virtual void renderToImage(QImage *image, KelvContext *document);
    virtual KelvGLTexture2D *getThumbTexture();
    virtual QPolygonF getThumbQuadOnFbo(QPointF origin, float scale);
    virtual void resize(double scaleX, double scaleY);
    virtual void rotate(int degrees);
    virtual void flip(bool horizontal);
    // Whether compositing must draw the layer through the blending program.
    virtual bool needShaderBlending();

    QString getLayerName() const { return m_name; }
    void setLayerName(const QString &name);
    QPointF getPosition() const { return m_position; }
    // Layers sit on whole pixels: each coordinate is rounded.
    void setPosition(const QPointF &position);
    float getAlpha() const { return m_opacity; }
    void setAlpha(float opacity);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    int getType() const { return m_kind; }
    void setType(int kind) { m_kind = kind; }
    int getPermanentIndex() const { return m_permanentIndex; }
    void setPermanentIndex(int index) { m_permanentIndex = index; }
    int getBlendMode() const { return m_blendMode; }
    void setBlendMode(int mode) { m_blendMode = mode; }
    int getResizeFilter() const { return m_resizeFilter; }
    void setresizefilter(int filter) { m_resizeFilter = filter; }
    bool isSkipRendering() const { return m_skipRendering; }
    void setSkipRendering(bool skip) { m_skipRendering = skip; }
    QPointF getRotationCenter() const { return m_rotationCenter; }
    void setRotationCenter(QPointF centre) { m_rotationCenter = centre; }
    float getRotationAngle() const { return m_rotationAngle; }
    void setRotationAngle(float angle) { m_rotationAngle = angle; }

    void getGLBlendMode(unsigned &source, unsigned &destination) const;
    bool needGLBlending() const { return false; }

    // The 25 blend modes by key (0, 10, ..., 240), names translated.
    static QMap<int, QString> getBlendModeList();
    // Whether key is one of those modes: stored files may hold anything.
    static bool isBlendMode(int key);

signals:
    void layerChanged();

protected:
    // The base rule: a layer above the bottom in a mode other than Normal.
    bool needsBlendingProgram();

private:
    QString m_name;
    QPointF m_position;
    int m_blendMode = 0;
    bool m_visible = true;
    float m_opacity = 1.0f;
    bool m_selected = false;
    int m_kind = RasterLayer;
    int m_permanentIndex = -1;
    int m_resizeFilter = 2;
    bool m_skipRendering = false;
    QPointF m_rotationCenter;
    float m_rotationAngle = 0;
};

#endif // KELVLAYERBASE_H
