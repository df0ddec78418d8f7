/*
 * Runs the liquify brush from activation to undo. Activation copies the layer and builds one
 * source coordinate pair per pixel, then lends both to the liquify painter, which must lose those
 * pointers before the buffers are freed. A press starts a stroke in layer coordinates; end()
 * compares layer and copy inside the painter's dirty rectangle, records the old pixels for undo
 * and brings copy and coordinates up to date for the next stroke. After an undo the copy is taken
 * from the layer again.
 */
#include "KelvToolLiquifyBrush.h"

#include "KelvBrush.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvCoordPixel.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLiquifyPainter.h"
#include "KelvLiquifyStroke.h"
#include "KelvPictureHost.h"
#include "KelvSparseModifyMemo.h"
#include "KelvSparsePicture.h"
#include "KelvStrokeSegment.h"
#include "KelvToolLiquifyBrushWidget.h"

#include <QSlider>
#include <QtGui/qopengl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kLiquifyLargestDiameter = 999;
constexpr int kLiquifyActiveDiameter = 99;
constexpr float kLiquifyStartSpacing = 0.1f;
constexpr float kLiquifyActiveSpacing = 1.0f;
constexpr float kLiquifyFullTurn = 6.283185f;

} // namespace

KelvToolLiquifyBrush::KelvToolLiquifyBrush(QObject *parent)
    : KelvToolPaintBase(parent)
{
    // Virtual calls made in a constructor reach this class's own versions, here and for
    // initParamWidget below.
    setToolInfo();
    m_spacing = kLiquifyStartSpacing;
    m_maxDiameter = kLiquifyLargestDiameter;
    m_liquifyPainter = std::make_unique<KelvLiquifyPainter>();
    // The base class's pointer only borrows the painter; m_liquifyPainter owns it.
    m_painter = m_liquifyPainter.get();
    m_painter->setTool(this);
    if (!getBrushList().isEmpty())
        setBrush(getBrushList().first());
    initParamWidget();
}

// The stroke goes before the painter its segment points at.
KelvToolLiquifyBrush::~KelvToolLiquifyBrush()
{
    m_stroke.reset();
    // The QPointer is null if the bar has already been deleted elsewhere, and deleting null does
    // nothing.
    delete m_bar;
    // The owned painter is destroyed before the base class's destructor runs, so no dangling
    // pointer may be left there.
    m_painter = nullptr;
}

void KelvToolLiquifyBrush::setToolInfo()
{
    m_name = QStringLiteral("Liquify Brush Tool");
    m_toolType = QStringLiteral("Tools");
    m_GUID = QStringLiteral("3112F478-741C-4c3e-8A7D-A24E30154231");
    m_version = QStringLiteral("1.0");
}

void KelvToolLiquifyBrush::setStrengthPercent(float percent)
{
    m_liquifyPainter->setWarpStrength(percent);
}

// Panel -------------------------------------------------------------------------------------

void KelvToolLiquifyBrush::initParamWidget()
{
    if (!m_bar) {
        m_bar = new KelvToolLiquifyBrushWidget;
        m_bar->bindTool(this);
    }
    m_bar->hide();
}

QWidget *KelvToolLiquifyBrush::getWidget()
{
    return m_bar;
}

void KelvToolLiquifyBrush::showWidget()
{
    if (m_bar)
        m_bar->show();
}

void KelvToolLiquifyBrush::hideWidget()
{
    if (m_bar)
        m_bar->hide();
}

// Activation --------------------------------------------------------------------------------

void KelvToolLiquifyBrush::active(KelvContext *context)
{
    if (m_active)
        return;
    KelvToolPaintBase::active(context);
    canvas()->setFocus();
    // Base activation can leave the tool inactive or without a layer; there is then nothing to
    // copy.
    if (!m_active || !m_layer || !m_layer->getPictureHost())
        return;
    m_original = std::make_unique<KelvPictureHost>(m_layer->getPictureHost());
    m_originalValid = false;
    refreshOriginal();
    // refreshOriginal may have called disActive, which frees the copy needed below.
    if (!m_active)
        return;
    resetSourceCoordinates();
    m_liquifyPainter->setOriginalPicture(m_original.get());
    // Lent only after the vector has its size, since growing it could move the data. During
    // strokes the values are changed in place.
    m_liquifyPainter->setSourceCoordinates(m_coordinates.data());
    // Through the slider, as the user would; the tip follows even when the slider
    // already shows 99.
    if (m_bar)
        m_bar->getDiameterSlider()->setValue(kLiquifyActiveDiameter);
    setDiameter(kLiquifyActiveDiameter);
    // Replaces the constructor's 0.1; start() hands this value to each stroke.
    m_spacing = kLiquifyActiveSpacing;
}

void KelvToolLiquifyBrush::disActive()
{
    if (!m_active)
        return;
    KelvToolPaintBase::disActive();
    // The painter lets go of both buffers before they are freed below.
    m_liquifyPainter->setOriginalPicture(nullptr);
    m_liquifyPainter->setSourceCoordinates(nullptr);
    m_original.reset();
    m_coordinates.clear();
    // clear() alone keeps the capacity: two floats a pixel, or 96 MB for a layer of 4000 by 3000.
    m_coordinates.shrink_to_fit();
}

void KelvToolLiquifyBrush::afterUndo()
{
    // An undo can change the layer's pixels without touching the copy, so the copy has to be
    // marked stale or refreshOriginal would return at once.
    m_originalValid = false;
    refreshOriginal();
}

void KelvToolLiquifyBrush::refreshOriginal()
{
    if (m_originalValid || !m_original)
        return;
    KelvPictureHost *host = m_layer ? m_layer->getPictureHost() : nullptr;
    // The memcpy below takes its length from the layer, so the copy must have the same width,
    // height and bytes per pixel.
    if (!host || host->getWidth() != m_original->getWidth() || host->getHeight() != m_original->getHeight()
        || host->getPixelWidth() != m_original->getPixelWidth()) {
        disActive();
        return;
    }
    memcpy(m_original->getData(), host->getData(), size_t(host->byteSize()));
    m_originalValid = true;
}

// Makes every pixel its own source. In a layer 100 wide, pixel (3, 2) has its pair at floats (2 *
// 100 + 3) * 2 = 406 and 407. Without a copy the field becomes empty.
void KelvToolLiquifyBrush::resetSourceCoordinates()
{
    const int width = m_original ? m_original->getWidth() : 0, height = m_original ? m_original->getHeight() : 0;
    m_coordinates.assign(size_t(width) * size_t(height) * 2, 0.0f);
    for (int y = 0; y < height; ++y) {
        float *row = m_coordinates.data() + size_t(y) * size_t(width) * 2;
        for (int x = 0; x < width; ++x) {
            row[2 * x] = float(x);
            row[2 * x + 1] = float(y);
        }
    }
}

// Strokes -----------------------------------------------------------------------------------

void KelvToolLiquifyBrush::onMousePressed(int x, int y)
{
    if (isColorPickerMode() || m_pressed || !m_layer)
        return;
    m_liquifyPainter->resetStroke();
    const QPointF point = documentPoint(x, y);
    m_strokeAnchor = point;
    // The stroke works in layer coordinates: a press at (120, 80) on a layer placed at (20, 30)
    // starts at (100, 50).
    start(point - m_layer->getPosition());
    m_pressed = true;
    onMouseMoved(x, y);
    if (m_context)
        m_context->setSaveAble(true);
}

void KelvToolLiquifyBrush::start(QPointF point)
{
    if (!m_layer || !m_context)
        return;
    m_layer->setLatestPlace(0);
    // An existing stroke object is used again, so the start point, segment settings and spacing
    // are set anew below.
    if (!m_stroke)
        m_stroke = std::make_unique<KelvLiquifyStroke>(m_layer);
    // Both points start at the press, so no distance is carried over from the stroke before.
    m_previousPoint = m_lastPoint = point;
    m_stroke->begin(point);
    m_stroke->getSegment()->setCurveMode(false);
    m_stroke->getSegment()->setPainter(m_painter);
    m_stroke->setSpacing(m_spacing);
}

// The undo step holds the copy's value of every pixel the stroke changed; the copy takes
// the new values and the coordinates are the identity again.
void KelvToolLiquifyBrush::end()
{
    if (!m_stroke || !m_context || !m_layer || !m_original)
        return;
    KelvSparsePicture *picture = m_stroke->getPicture();
    KelvPictureHost *host = m_layer->getPictureHost();
    const int width = host->getWidth(), height = host->getHeight(), depth = host->getPixelWidth();
    // Clipping keeps the offsets below inside the buffers; an empty rectangle has its bottom above
    // its top, and the loops don't run.
    const QRect dirty = m_liquifyPainter->getDirtyRect() & QRect(0, 0, width, height);
    if (host->getWidth() == m_original->getWidth() && host->getHeight() == m_original->getHeight()
        && depth == m_original->getPixelWidth() && size_t(width) * size_t(height) * 2 == m_coordinates.size()) {
        for (int y = dirty.top(); y <= dirty.bottom(); ++y) {
            for (int x = dirty.left(); x <= dirty.right(); ++x) {
                // Computed in 64 bits, as a layer of 30000 by 30000 at 4 bytes a pixel passes the
                // range of int.
                const qint64 offset = (qint64(y) * width + x) * depth;
                unsigned char *now = host->getData() + offset;
                unsigned char *was = m_original->getData() + offset;
                // The dirty rectangle also holds pixels that came out unchanged; those take no
                // room in the undo step.
                if (memcmp(now, was, size_t(depth)) != 0) {
                    if (depth == 4) {
                        CoordPixel8bit saved;
                        saved.position = packPosition(x, y);
                        memcpy(&saved.pixel, was, 4);
                        picture->getData8bit()->push_back(saved);
                    } else {
                        CoordPixel16bit saved;
                        saved.position = packPosition(x, y);
                        memcpy(saved.pixel, was, 8);
                        picture->getData16bit()->push_back(saved);
                    }
                    // Only after the old value has been saved, because this overwrites it.
                    memcpy(was, now, size_t(depth));
                }
                // Reset for unchanged pixels too: a source can have moved between equal colours,
                // and the next stroke expects the identity.
                float *coordinate = m_coordinates.data() + (qint64(y) * width + x) * 2;
                coordinate[0] = float(x);
                coordinate[1] = float(y);
            }
        }
    }
    // Built once the picture holds all the old pixels, and before the stroke is finished.
    auto *memo = new KelvSparseModifyMemo(m_context, picture, m_layer->getPermanentIndex());
    m_memo = memo;
    m_context->getHistory()->pushNewMemo(memo);
    m_stroke->finish();
    m_layer->refresh();
}

// Feedback ----------------------------------------------------------------------------------

// The tip's outline with a cross and four arrow heads, in canvas pixels.
void KelvToolLiquifyBrush::onDrawFeedback()
{
    if (!m_brush || isColorPickerMode())
        return;
    const float x = float(m_feedbackCentre.x()), y = float(m_feedbackCentre.y());
    const float r = m_brush->getDiameter() * 0.5f;
    // The arrow heads grow with the zoom but stay within the radius: at scale 1 a diameter of 99
    // gives 10, a diameter of 12 gives 6.
    const float a = std::min(r, 10.0f * float(canvas()->getScale()));
    glColor4f(1, 1, 1, 1);
    glBegin(GL_LINE_STRIP);
    for (float angle = 0; angle < kLiquifyFullTurn; angle += 0.01f)
        glVertex2f(x + r * std::sin(angle), y + r * std::cos(angle));
    glEnd();
    glLineWidth(3);
    glBegin(GL_LINES);
    glVertex2f(x - r, y);
    glVertex2f(x + r, y);
    glVertex2f(x, y - r);
    glVertex2f(x, y + r);
    glEnd();
    // Each row is one head as three points: arm, tip, arm. With the centre at (100, 100), r = 50
    // and a = 10, the left head runs (60, 110), (50, 100), (60, 90).
    const float heads[4][6] = {{x - r + a, y + a, x - r, y, x - r + a, y - a},
                               {x + r - a, y + a, x + r, y, x + r - a, y - a},
                               {x + a, y - r + a, x, y - r, x - a, y - r + a},
                               {x + a, y + r - a, x, y + r, x - a, y + r - a}};
    for (const auto &head : heads) {
        glBegin(GL_LINE_STRIP);
        for (int k = 0; k < 3; ++k)
            glVertex2f(head[2 * k], head[2 * k + 1]);
        glEnd();
    }
    // Line width is OpenGL state that outlasts this call, so it is put back to 1 for whatever is
    // drawn next.
    glLineWidth(1);
    glColor4f(1, 1, 1, 1);
}
