#ifndef KELVTOOLGAUSSIANBLURBASED_H
#define KELVTOOLGAUSSIANBLURBASED_H

#include "KelvGLTexture2D.h"
#include "KelvGLTextureStamps.h"
#include "KelvToolBase.h"

#include <QVector>

#include <memory>
#include <vector>

// The base of filters whose program also reads blurred copies of the layer. By default
// one blurred copy at a working size of at most 2048 texels goes to unit 2 as
// "bluredImage"; with the pyramid flag five levels blurred with steps 1, 3, 9, 27 and 81
// are built on demand and each render binds the two around the radius to units 2 and 3
// ("blurImage0", "blurImage1", weight "distToBlurImage0"). The blur program
// ("image", "stepX", "stepY") comes from the core library's resources. Blurred copies of
// a 16-bit layer are 16-bit too. The tool owns every texture it makes.
// Plug-ins derive from it: never reorder, insert or remove a virtual operation.
class KELVCORE_EXPORT KelvToolGaussianBlurBased : public KelvToolBase
{
    Q_OBJECT

public:
    explicit KelvToolGaussianBlurBased(QObject *parent);
    ~KelvToolGaussianBlurBased() override;

    void active(KelvContext *context) override;
    void disActive() override;
    void initShader() override;
    void passTextures() override;
    void passParamsToShader() override;
    void preApply() override;
    void actuallyApply() override;
    void preApplyEntire() override;
    void applyEntire(bool replay) override;
    void postApplyEntire() override;
    void updatePresetThumbs(KelvLayer *layer) override;
    QImage getPresetPreview(KelvLayer *layer, KelvGLTexture2D *source) override;

    virtual void oldActuallyApply();
    virtual void initGaussianBluredTexture(bool unused);
    virtual void gaussianBlur();
    virtual void initThumbTexture();
    virtual void setBlurRadius(float radius);

    void clearGaussianTextures();
    void initGaussianTextures();
    void prepareGaussianTexture(int index);
    // -1 the layer's full-size texture, 0 to 4 the pyramid level (built when missing).
    KelvGLTexture2D *getGaussianTexture(int index);
    // A new texture, owned by the caller: `source` blurred by `radius` texels.
    KelvGLTexture2D *calcBluredImageForPreview(KelvGLTexture2D *source, float radius);
    // Cached by source and radius; the cache keeps ownership.
    KelvGLTexture2D *getBluredImageForPreview(KelvGLTexture2D *source, float radius);
    void deleteBluredImagesForPreview();

    KelvGLTexture2D *getBluredImage() const { return m_bluredImage; }
    float getBlurRadius() const { return m_blurRadius; }
    float getWorkingScale() const { return m_scale; }
    double getWorkingWidth() const { return m_workingWidth; }
    double getWorkingHeight() const { return m_workingHeight; }
    // The steps, in texels, of the passes that blur by `radius` texels: 1, 3, 9, …
    // while three times the step is still below the radius, then radius / 3. Each pass
    // adds its step squared to the blur's spread, so the spread grows with the radius.
    QVector<float> passSteps(float radius) const;
    // The pyramid levels a render at the current radius reads, and their weight.
    struct LevelChoice {
        int lower;
        int upper;
        float weight;
    };
    LevelChoice chooseLevels() const;

protected:
    QOpenGLShader *m_blurShader = nullptr;         // owned
    QOpenGLShaderProgram *m_blurProgram = nullptr; // owned
    QString m_blurResource;
    KelvGLTexture2D *m_bluredImage = nullptr; // one of the two work textures
    std::unique_ptr<KelvGLTexture2D> m_workA;
    std::unique_ptr<KelvGLTexture2D> m_workB;
    std::unique_ptr<KelvGLTexture2D> m_thumbCopy;
    float m_blurRadius = 2.0f;
    float m_scale = 1.0f;
    int m_passFactor = 3;
    std::unique_ptr<KelvGLTexture2D> m_levels[5];
    double m_workingWidth = -1.0;
    double m_workingHeight = -1.0;
    bool m_pyramid = false;
    // Blurs made for previews, keyed by the source's serial (a GL name may be handed to
    // a new texture once its own is deleted) and the radius.
    struct PreviewBlur {
        std::unique_ptr<KelvGLTexture2D> texture;
        float radius;
        quint64 source;
    };
    std::vector<PreviewBlur> m_previewCache;
    bool m_previewingPresets = false;

private:
    // The active raster layer (layer 0 made active when none is); a text layer is
    // refused with the message. Null when there is nothing to filter.
    KelvLayer *blurTarget(bool refuseText);
    // The layer the single blurred image is made of: the one being filtered while the
    // tool is active, else the current document's.
    KelvLayer *workLayer();
    // Chooses the levels for the current radius and builds them (outside any render).
    void prepareLevels();
    void blurPass(KelvGLTexture2D *target, unsigned source, float step);
    // Passes of `radius` texels from `source` through a and b; returns the one holding
    // the result.
    KelvGLTexture2D *runPasses(unsigned source, float radius, KelvGLTexture2D *a, KelvGLTexture2D *b);
    // A preset's thumbnail in single-image mode: the region with enough of its
    // surroundings to blur it as the whole layer is blurred.
    QImage renderPresetWithSurroundings(KelvLayer *layer, KelvGLTexture2D *target, const QRectF &region,
                                        const QRectF &selectionCoord);
    // True when the single blurred image already holds `source` blurred by `radius`
    // working texels: neither the layer's texels nor the result changed since.
    bool blurIsCurrent(const KelvGLTexture2D *source, float radius) const;
    LevelChoice m_choice = {0, 1, 0.0f};
    // What the single blurred image was last made of, so that a whole-layer application
    // right after a radius change does not blur the same pixels again.
    struct BlurRecord {
        KelvGLTextureStamps::Stamp source;
        float radius = -1.0f;
        int factor = 0;
        KelvGLTexture2D *result = nullptr;
        KelvGLTextureStamps::Stamp resultStamp;
    };
    BlurRecord m_lastBlur;
    KelvGLTexture2D *m_presetBlur = nullptr; // unit 2 of a preset's single-image render
};

#endif // KELVTOOLGAUSSIANBLURBASED_H
