#ifndef KELVBATCHCONTROL_H
#define KELVBATCHCONTROL_H

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class KelvBatchAction;
class KelvBatchActionLogo;
class KelvBatchActionResize;
class KelvBatchActionRotation;
class KelvBatchActionText;
class KelvBatchActionFilter;
class KelvCanvas;
class KelvContext;
class KelvLayer;
class KelvToolBase;
class KelvToolManager;

// Applies batch actions (filters, resizing, turns and flips, logos and texts) to the
// active raster layer of the current document, on the GPU where it can, and tells what
// it did through showInfo. The batch run and its preview apply whole lists; the
// benchmark and the real-time demo apply one action at a time.
class KelvBatchControl : public QObject
{
    Q_OBJECT

public:
    explicit KelvBatchControl(QObject *parent = nullptr);

    void setToolManager(KelvToolManager *toolManager) { m_toolManager = toolManager; }
    KelvToolManager *getToolManager() const { return m_toolManager; }

    // Applies the list in order; announce adds the "Apply:" lines of filters. A filter
    // whose tool is not loaded ends the list there: it is reported and the result is
    // false. False too when there is no document, raster layer or canvas to work on.
    bool applyActions(QList<KelvBatchAction *> *actions, bool announce);
    // Applies one filter, resize, rotation or logo action; render also redraws the view
    // and announces. Texts and filters of tools not loaded are passed over.
    void applyAction(KelvBatchAction *action, bool render);
    // Shows a rotation, resize or logo the set-up adds on the demo picture at once, as a
    // run will apply it, and fits the view to it. False when there is no document,
    // raster layer or canvas (nothing changes then) or for any other kind.
    bool previewAction(KelvBatchAction *action);

    // The size a resize action of that mode and those parameters gives a width by height
    // layer; never smaller than 1 by 1.
    static QSize resizedSize(int mode, int first, int second, int width, int height);
    // Top-left corner of a logo by its alignments, and by its two according-to flags
    // (clamped into the picture).
    static QPoint logoPlaceByAlignment(const KelvBatchActionLogo *logo, QSize logoSize, QSize picture);
    static QPoint logoPlaceByFlags(const KelvBatchActionLogo *logo, QSize logoSize, QSize picture);
    // The rectangle a text is drawn into.
    static QRect textRect(const KelvBatchActionText *text, QSize picture);

signals:
    void showInfo(QString text);

private:
    // The document, its raster active layer and its canvas; false when one is missing.
    struct Target {
        KelvContext *document = nullptr;
        KelvLayer *layer = nullptr;
        KelvCanvas *canvas = nullptr;
    };
    static bool findTarget(Target *target);

    KelvToolBase *filterTool(const KelvBatchActionFilter *action) const;
    static void runFilter(KelvToolBase *tool, const KelvBatchActionFilter *action);
    static void resizeLayer(const Target &target, const KelvBatchActionResize *action, QSize *size);
    // Turns or flips the layer and fits the canvas and the view to it.
    static void rotateLayer(const Target &target, const KelvBatchActionRotation *action, bool recalcScale);
    static void blendLogo(const Target &target, const KelvBatchActionLogo *logo, QPoint place);
    static void drawText(const Target &target, const KelvBatchActionText *text);
    static void render(const Target &target);
    static void fitCanvas(const Target &target, QSize size);

    KelvToolManager *m_toolManager = nullptr;
};

#endif // KELVBATCHCONTROL_H
