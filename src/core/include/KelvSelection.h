#ifndef KELVSELECTION_H
#define KELVSELECTION_H

#include "KelvChannel.h"

#include <QDataStream>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QVector>
#include <QVectorIterator>

#include <functional>
#include <memory>
#include <vector>

class KelvCompressedSelection;
class KelvMaskFilter;
class KelvSelectionPath;
class QImage;
class QOpenGLFramebufferObject;
class QOpenGLShader;
class QOpenGLShaderProgram;

// What the marching ants are drawn into: the view's selection framebuffer (the size of
// its main framebuffer), the view's scale in document pixels per screen pixel, and the
// part of the document it shows.
struct KelvSelectionView {
    QOpenGLFramebufferObject *framebuffer = nullptr;
    float scale = 1.0f;
    QRectF visibleRect;
};

// A document's selection: a channel whose bytes say how strongly each pixel is
// selected. Outlines and grown regions combine with it by `mode`; every change records
// a compressed copy of the new state, and undo switches between states by index with
// decompress(). A state stays while an undo step may come back to it: the document's
// history releases the others, whose entries stay in the list as null (ignored), so
// indices never move. GUI thread, with the process's GL context current.
class KELVCORE_EXPORT KelvSelection : public KelvChannel
{
    Q_OBJECT

public:
    enum Mode { New = 0, Add = 1, Subtract = 2, Intersect = 3 };
    // 2: a mask of its own; 3: the whole picture (Select All with display full, else
    // nothing selected); 4: empty, the inverse of type 3.
    enum Type { Mask = 2, Whole = 3, Empty = 4 };

    // Called after each change recorded as a new state with the index that was current
    // before, so that the undo history can add its step. Not called for the states of
    // construction, initMasks() or reading.
    using StateRecordedHook = std::function<void(KelvSelection *selection, int previousState)>;
    // Redraws a selection on the current document's view (applyTranslation uses it).
    using CanvasRenderHook = std::function<void(KelvSelection *selection)>;

    KelvSelection(QObject *parent, int width, int height);
    ~KelvSelection() override;

    // How the next outline or mask combines with the current one; the selection tools
    // write it directly.
    int mode = New;

    QRectF getTexCoord(QRectF rect) override;
    // All 255 at the new size, bounding box the whole picture; the states stay.
    void resize(int width, int height, bool keep) override;

    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    unsigned char *getMask() { return getData(); }
    unsigned getTextureHandle();
    void hostToTexture() { update(); }
    int getPositiveCount() const { return m_positiveCount; }
    int getVisibleCount() const { return m_visibleCount; }
    bool getDisplayMask() const { return m_displayMask; }
    void setDisplayMask(bool on) { m_displayMask = on; }
    bool getDisplayMarchingAnts() const { return m_displayMarchingAnts; }
    void setDisplayMarchingAnts(bool on) { m_displayMarchingAnts = on; }
    void setDisplayFull(bool on) { m_displayFull = on; }
    bool displayFull() const { return m_displayFull; }
    QPointF getTranslation() const { return m_translation; }
    void setTranslation(QPointF translation) { m_translation = translation; }
    bool hasSelection() const;
    QRectF boundBox() const { return m_boundBox; }
    void setBoundBox(QRectF box) { m_boundBox = box; }
    // The bounding box grown to whole pixels and clipped to the picture.
    std::unique_ptr<QRectF> getBoundBox() const;

    // The paths added so far, owned by the selection until clear().
    KelvSelectionPath *getPath(int index) const;
    int getPathCount() const { return int(m_paths.size()); }
    QVectorIterator<KelvSelectionPath *> getIterator() const;
    void drawPaths();

    KelvCompressedSelection *getCompressedSelection(int index) const;
    int getCompressedSelectionCount() const { return int(m_states.size()); }
    int getCurrentCompressedSelection() const { return m_currentState; }

    // Takes the path over, turns it into mask values by `mode` (feathered by radius)
    // and records the state. A null path is ignored.
    void addPath(KelvSelectionPath *path, float radius);
    // Combines the outline with the mask, feathers it and sets the bounding box; no state.
    void pathToSelection(KelvSelectionPath *path, float radius);
    // Combines maskWidth x maskHeight packed bytes placed at (x, y) by `mode`.
    void addMask(const unsigned char *mask, int maskWidth, int maskHeight, int x, int y);
    // Takes a whole buffer (height rows of the padded width) and measures its box.
    void copyMask(const unsigned char *source);
    void clear();
    void deselect();
    void selectAll();
    void inverse();
    // Moves the mask by the pending translation; uncovered pixels become 0.
    void applyTranslation();
    void calcBoundBox(QRect rect);
    // Drops every state, then records the cleared selection as the first one.
    void initMasks();
    // The canvas took a new size: all 255 at that size, nothing selected, recorded as a
    // new state. The earlier states stay for the undo steps that name them.
    void resizeAndClear(int width, int height);
    // Drops every state but the current one and those listed (the ones undo steps still
    // name); their indices stay.
    void releaseStatesExcept(const QSet<int> &kept);
    // Restores a recorded state; the current index, an index outside the list and a
    // dropped entry are ignored.
    void decompress(int index);

    // Feathering and filtering of the host buffer. Radii of 0 or less do nothing.
    static std::vector<float> gaussianKernel(float radius);
    unsigned char gaussianConvHorizontal1D(int x, int y, const float *kernel, int size, int step);
    unsigned char gaussianConvVertical1D(int x, int y, const float *kernel, int size, int step);
    unsigned char gaussianConv2D(int x, int y, const float *kernel, int size, int step);
    void feather2way(QRect inner, QRect outer, float radius);
    void featherRepeatMethod(QRect inner, QRect outer, float radius);
    void featherRectangle(KelvSelectionPath *path, float radius);
    void featherEllipse(KelvSelectionPath *path, float radius);
    void featherPolygon(KelvSelectionPath *path, float radius);
    void feather(KelvSelectionPath *path, float radius);
    // The Feather command: records a state and rebuilds the texture.
    void feather(float radius);
    void medianFilter(int radius, QRect rect);

    void initShader();
    // Draws the marching ants (and the mask overlay when shown) into the view's
    // selection framebuffer; each call moves the ants one of 8 steps on.
    void render(const KelvSelectionView &view);
    // The dash phase shared by every selection, 0 to 7.
    static int getAntsPhase() { return s_antsPhase; }

    static void setStateRecordedHook(StateRecordedHook hook);
    static void setCanvasRenderHook(CanvasRenderHook hook);

    friend KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvSelection *&selection);

private:
    // Appends a state of the current type, box and bytes and makes it current.
    void compress();
    // compress(), then the hook.
    void recordState();
    void dropStates();
    void resetMask();
    void fillMask(unsigned char value);
    // `mode` as it applies to the current type.
    int combiningMode() const;
    void combineOutline(const QImage &outline);
    QRectF outlineBox(KelvSelectionPath *path) const;
    void combineBoundBox(const QRectF &outline);
    KelvMaskFilter maskFilter();
    static void enableActions(bool selectionCommands, bool clipboard);

    std::vector<std::unique_ptr<KelvSelectionPath>> m_paths;
    QRectF m_boundBox;
    std::unique_ptr<QOpenGLShader> m_shader;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    QString m_shaderResource;
    std::vector<std::unique_ptr<KelvCompressedSelection>> m_states;
    int m_type = Whole;
    int m_currentState = -1;
    bool m_displayMask = false;
    bool m_displayMarchingAnts = true;
    QPointF m_translation;
    int m_positiveCount = 0;
    int m_visibleCount = 0;
    bool m_displayFull = false;

    static int s_antsPhase;
    static StateRecordedHook s_stateRecorded;
    static CanvasRenderHook s_canvasRender;
};

KELVCORE_EXPORT QDataStream &operator<<(QDataStream &stream, KelvSelection *selection);
// Reads a selection with the read mask as its one state and its texture rebuilt.
// Refuses sizes the stream cannot hold: the stream's status is set and selection stays null.
KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvSelection *&selection);

#endif // KELVSELECTION_H
