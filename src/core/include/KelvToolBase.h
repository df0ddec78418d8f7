#ifndef KELVTOOLBASE_H
#define KELVTOOLBASE_H

#include "IKelvTool.h"
#include "KelvContext.h" // the guarded pointers need the whole classes where they are read
#include "KelvLayer.h"

#include <QByteArray>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <functional>

class KelvGLFramebufferObject;
class KelvGLTexture2D;
class KelvLayerBase;
class QDataStream;
class QImage;
class QOpenGLShader;
class QOpenGLShaderProgram;
class QTimer;

// The base of every GPU filter tool: a fragment program from an enciphered resource
// plus the filter's parameters. While active it previews the active raster layer in
// the layer's view thumbnail (at most once per busy period, the rest on the canvas
// view's tick); OK renders the whole layer with an undo step, Cancel puts the
// unfiltered thumbnail back. Plug-ins derive from it, so the order of its virtual
// operations is part of the binary contract: never reorder, insert or remove one.
//
// The program receives "image" (unit 0, the layer's pixels), "selection" (unit 1, the
// selection mask at the selection coordinates), "channelMask" (1 for each colour
// channel the result may change, w = 1) and the filter's own uniforms.
// GUI thread only, with the process's GL context.
class KELVCORE_EXPORT KelvToolBase : public IKelvTool
{
    Q_OBJECT

public:
    explicit KelvToolBase(QObject *parent);
    ~KelvToolBase() override;

    // Apply-lock events are preview requests; every other event goes on to QObject.
    bool event(QEvent *event) override;

    void active(KelvContext *context) override;
    void disActive() override;
    void init() override;
    void release() override;
    QWidget *getWidget() override;

    virtual void initShader();
    virtual void initParamWidget();
    virtual void initParams();
    virtual void showWidget();
    virtual void hideWidget();
    virtual void deleteWidget();
    virtual void setToolInfo();
    virtual void passTextures();
    virtual void passParamsToShader();
    virtual void preApply();
    // A preview request, throttled to one render per busy period.
    virtual void apply();
    virtual void actuallyApply();
    virtual void postApply();
    virtual void preApplyEntire();
    // Renders the filter over the whole active layer. With replay (undo of a parameter
    // step, batch playback) no undo step is recorded and the view is left alone.
    virtual void applyEntire(bool replay);
    virtual void postApplyEntire();
    // Puts the unfiltered picture back into the view thumbnail.
    virtual void restoreData();
    virtual void ok();
    virtual void reset();
    virtual void resetDefault();
    // Also invoked by name by the tool manager before another tool starts.
    Q_INVOKABLE virtual void cancel();
    // The tool parameter bytes: written and read by the filter, nothing in the base.
    virtual void serializeParams(QDataStream &stream);
    virtual void deserializeParams(QDataStream &stream);
    virtual bool isSupportWheel();
    virtual bool isChannelSupported();
    virtual void setChannelSupported(bool supported);
    // A new image, owned by the caller, showing the filter on `source`; null in the base.
    virtual QImage *getPreview(QImage *source);
    virtual void initBusyTimer();
    // Records the undo step (or the batch action) of a full application; false when the
    // memory for it could not be had (the allocator has told the user) and the
    // application must not go on.
    virtual bool processUndo(bool replay);
    // Preset hooks, filled in by the preset panel's work.
    virtual void updatePresetThumbs(KelvLayer *layer);
    virtual QImage getPresetPreview(KelvLayer *layer, KelvGLTexture2D *source);
    virtual int getPresetCount();
    virtual QStringList getPresetNames();
    virtual void loadPreset(QString name);
    virtual void loadPreset(int index);
    virtual void saveCurrentPreset();
    virtual void initAllPresets();
    virtual QString getPresetsPath();
    // The parameter stack: snapshots of the tool parameter bytes.
    virtual void pushParam();
    virtual void popParam();
    virtual void clearParamBuffers();

    // The preset panel (null until the tool builds one); the tool owns it.
    QWidget *getPresetsWidget() const { return m_presetsWidget; }
    static QString presetPath();
    // Preset files are a filter's few parameters: a larger one is no preset and is refused.
    static constexpr qint64 kMaxPresetBytes = 64 * 1024;
    // Whether `name` can name a preset file of the tool's folder: not empty, no path
    // separator, neither "." nor ".." nor any other name with a leading dot, and not a
    // ".name" companion.
    static bool isPresetFileName(const QString &name);
    // Reads the preset `name` of this tool into the parameters. A missing, unreadable,
    // short or oversized file, or a name that is no preset file name, changes nothing and
    // gives false.
    bool readPreset(const QString &name);

    // The bytes serializeParams writes (stream settings of stored bytes).
    QByteArray paramBytes();
    // Reads bytes that serializeParams wrote.
    void readParamBytes(const QByteArray &bytes);

public slots:
    void onTimeout();
    void onApplyAcquired(bool acquired);
    void onBusyTimeout();

protected:
    // Both are forgotten when their object is deleted (a closed document takes its
    // layers with it), so a tool never reads them after that.
    QPointer<KelvContext> m_document;
    QPointer<KelvLayer> m_layer;
    QRectF m_thumbRegion;
    QRectF m_selectionCoord;
    QRectF m_layerCoord;
    QOpenGLShader *m_shader = nullptr;
    QOpenGLShaderProgram *m_program = nullptr;
    float m_previewWidth = 0;
    float m_previewHeight = 0;
    bool m_previewUpToDate = false;
    bool m_applyingEntire = false;
    bool m_supportWheel = true;
    bool m_channelSupported = true;
    bool m_paramWidgetBuilt = false;
    QString m_shaderResource;
    QVector<QByteArray> m_paramStack;
    QStringList m_presetNames;
    bool m_cropPresetThumbs = false;
    bool m_presetsEnabled = true;
    QWidget *m_presetsWidget = nullptr; // owned
    QRectF m_presetPreviewRegion;
    QTimer *m_busyTimer = nullptr;
    bool m_busy = false;
    // When set, renders also give unit 2 the unit 0 coordinates scaled by it (blurred
    // copies of the layer in padded textures).
    QSizeF m_unit2Scale;
    // When valid, full applications draw each part in blocks of at most this size, top
    // row first, waiting for the graphics processor after each and then calling
    // m_blockDrawn.
    QSize m_blockSize;
    std::function<void()> m_blockDrawn;
    // Set by a tool whose program reads "image" and "selection" only at the fragment's
    // own texel (gl_TexCoord[0] and [1] as given): full applications of an 8-bit layer,
    // which draw each layer texel onto one target texel, then sample both at their
    // nearest texel. The bytes are the same and a software rasteriser is spared the
    // filtering.
    bool m_readsOwnTexel = false;

protected:
    // The current document's active raster layer (layer 0 made active when none is);
    // refuses text layers with the message. Null when there is none to filter.
    KelvLayer *filterableLayer(bool refuseText);
    // The same, a text layer refused with `refusal` when it is not empty.
    KelvLayer *filterableLayer(const QString &refusal);
    // The active raster layer of `document` (layer 0 made active when none is), leaving
    // m_document alone; a text layer is refused with `refusal` when it is not empty.
    static KelvLayer *filterableLayerOf(KelvContext *document, const QString &refusal);
    // Refuses a text layer at activation with the message; true when refused.
    bool refuseTextLayer(KelvLayerBase *layer);
    // Refuses m_layer while it edits its mask, or `context` while it edits its selection,
    // with the message; true when refused.
    bool refuseMaskOrSelection(KelvContext *context);
    // The thumbnail geometry of `layer` a preview renders with: preview size, thumbnail
    // region and the layer coordinates, and the coordinates of `document`'s selection.
    void takePreviewGeometry(KelvLayer *layer, KelvContext *document);
    // The preview of `layer` in its view thumbnail, and with `histogramThumb` over the
    // histogram thumbnail too when the histogram follows previews.
    void renderPreview(KelvLayer *layer, bool histogramThumb);
    // The layer's unfiltered pixels back into its view thumbnail; false without them.
    bool copyLayerToThumb();
    // Shows the parameter panel, activating its window and locking the rest of the UI.
    void showPanel();
    // Starts a pass into the texture `target`: no blending, cleared to opaque black (and
    // the depth buffer cleared when asked), the framebuffer's pixels as coordinates from
    // the origin.
    static void beginPass(KelvGLFramebufferObject &fbo, unsigned target, bool clearDepth = true);
    // Unbinds units 1 and 0, releases the program and ends the pass.
    void endPass(KelvGLFramebufferObject &fbo);
    // One pass of the program into `target` (width x height texels): the layer's pixels
    // at `imageCoord` and the selection at `selectionCoord`, both normalised.
    // The framebuffer has the target's size; the quad covers `quad` from the origin.
    // `image` replaces the layer's pixels when given.
    void renderPass(KelvGLTexture2D *target, QSize framebuffer, QSizeF quad, const QRectF &imageCoord,
                    const QRectF &selectionCoord, KelvGLTexture2D *image = nullptr);
    // One quad over `quad` (framebuffer pixels) with the layer's pixels at `imageCoord`
    // and the selection at `selectionCoord`, both normalised.
    void drawQuad(const QRectF &quad, const QRectF &imageCoord, const QRectF &selectionCoord);
    void drawInBlocks(const QRectF &quad, const QRectF &imageCoord, const QRectF &selectionCoord);
    // The full-size render of every render-target part of m_layer.
    void renderEntireParts();
    void renderHistogramThumb();
    void refreshHistogram();
    // The preset's parameter file at `path` and its ".name" companion.
    bool writePresetFiles(const QString &path, const QString &displayName);
    void renderView();
    QString actionName() const;
};

#endif // KELVTOOLBASE_H
