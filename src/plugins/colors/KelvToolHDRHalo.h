#ifndef KELVTOOLHDRHALO_H
#define KELVTOOLHDRHALO_H

#include "KelvToolHDRBase.h"
#include "KelvToolHDRHaloWidget.h"

#include <QPointer>

#include <memory>

class KelvGLTexture2D;
class KelvLayer;

// An HDR look with halos: the program reads a half-size copy of the layer on unit 2
// ("Texture1") as the local mean. The copy is made when a render needs it and there is
// none of the layer being filtered, so a stored step replayed without activation gets
// its own; it is freed on deactivation and after such a replay.
class KelvToolHDRHalo : public KelvToolHDRBase<KelvToolHDRHaloWidget>
{
    Q_OBJECT

public:
    explicit KelvToolHDRHalo(QObject *parent);
    ~KelvToolHDRHalo() override;

    void active(KelvContext *context) override;
    void disActive() override;
    void setToolInfo() override;
    void preApply() override;
    void preApplyEntire() override;
    void passTextures() override;
    void passParamsToShader() override;
    void applyEntire(bool replay) override;

    // The half-size copy, null while there is none.
    KelvGLTexture2D *getHalfTexture() const { return m_halfTexture.get(); }

private:
    // Makes the copy of m_layer unless it exists already; false without a layer.
    bool prepareHalfTexture();

    std::unique_ptr<KelvGLTexture2D> m_halfTexture;
    QPointer<KelvLayer> m_halfOf;
};

#endif // KELVTOOLHDRHALO_H
