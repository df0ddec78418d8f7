#ifndef KELVTOOLDEFOGBASE_H
#define KELVTOOLDEFOGBASE_H

#include "KelvGLTexture2D.h"
#include "KelvToolBase.h"

#include <memory>

class QImage;

// The base of filters that first process the layer's pixels on the CPU (foo) and hand
// the result to their program as "newimage" on unit 2. Every render reads the layer
// back, processes it and uploads it again; a 16-bit layer is handed to foo as a 16-bit
// image. Plug-ins derive from it: never reorder, insert or remove a virtual operation.
class KELVCORE_EXPORT KelvToolDefogBase : public KelvToolBase
{
    Q_OBJECT

public:
    explicit KelvToolDefogBase(QObject *parent);
    ~KelvToolDefogBase() override;

    void passTextures() override;
    void passParamsToShader() override;
    void preApply() override;
    void postApply() override;
    // The full application reads the processed pixels too.
    void preApplyEntire() override;
    void postApplyEntire() override;
    // The subclass's processing of the layer's pixels, in place.
    virtual void foo(QImage &image);

private:
    std::unique_ptr<KelvGLTexture2D> m_processed;
};

#endif // KELVTOOLDEFOGBASE_H
