/*
 * Paints a colour ramp along a dragged line onto the active image layer, or onto its mask while
 * that is being edited. The mouse handlers keep the line's two ends in canvas coordinates, and
 * releasing the button starts applyToLayer(). For each pixel gradientPosition() turns the place
 * into a position in the colour list, and colourAt() or lightnessAt() turns that into a value,
 * blended in by selection and opacity. The colours come from presets built on the first activation
 * and rebuilt when the foreground or background colour changes. Undo data is saved before the
 * first pixel changes.
 */
#include "KelvToolGradient.h"

#include "KelvCanvas.h"
#include "KelvCompositeOver.h"
#include "KelvContext.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLayerMask.h"
#include "KelvLayerMaskFullMemo.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvToolGradientWidget.h"

#include <QGuiApplication>
#include <QVector2D>
#include <QVector3D>
#include <QtGui/qopengl.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.1415926f;

// Interpolates one component between two list entries and keeps it to a byte.
int mixed(int a, int b, float f)
{
    // The cast truncates: halfway between 0 and 255 is 127.5 and gives 127.
    return int(std::clamp(a * (1 - f) + b * f, 0.0f, 255.0f));
}

} // namespace

KelvToolGradient::KelvToolGradient(QObject *parent)
    : KelvToolPaintBase(parent)
    , m_cursor(Qt::CrossCursor)
{
    setToolInfo();
    initParamWidget();
    // No brush painter is used: paintRows() and applyToMask() write the pixels themselves.
    m_painter = nullptr;
}

KelvToolGradient::~KelvToolGradient()
{
    // The option bar is created without a parent widget, so the tool deletes it.
    delete m_bar;
}

void KelvToolGradient::setToolInfo()
{
    m_name = QStringLiteral("Gradient Tool");
    m_toolType = QStringLiteral("Tools");
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B463N9A");
    m_info = tr("Set the threshold in the sidebar");
    m_version = QStringLiteral("1.0");
}

void KelvToolGradient::active(KelvContext *context)
{
    KelvToolPaintBase::active(context);
    // Needs the context, so it follows the base's activation.
    if (m_presets.isEmpty())
        buildPresets();
    // Connected only if the base accepted the activation; the unique connections keep a repeated
    // one from doubling the calls.
    if (isActive() && context) {
        KelvCanvas *view = canvas();
        connect(view, &KelvCanvas::FgColorChange, this, &KelvToolGradient::onFgBgColorChanged, Qt::UniqueConnection);
        connect(view, &KelvCanvas::BgColorChange, this, &KelvToolGradient::onFgBgColorChanged, Qt::UniqueConnection);
    }
    canvas()->setCursor(m_cursor);
}

void KelvToolGradient::disActive()
{
    KelvToolPaintBase::disActive();
    // A drag cut short by deactivation is forgotten, so a later release paints nothing.
    m_dragging = false;
    if (!isActive() && m_context) {
        KelvCanvas *view = canvas();
        disconnect(view, &KelvCanvas::FgColorChange, this, &KelvToolGradient::onFgBgColorChanged);
        disconnect(view, &KelvCanvas::BgColorChange, this, &KelvToolGradient::onFgBgColorChanged);
    }
}

QWidget *KelvToolGradient::getWidget()
{
    return m_bar;
}

KelvToolGradientWidget *KelvToolGradient::getOptionBar() const
{
    return m_bar;
}

void KelvToolGradient::initParamWidget()
{
    if (!m_bar) {
        m_bar = new KelvToolGradientWidget;
        m_bar->bindTool(this);
    }
    m_bar->hide();
}

void KelvToolGradient::showWidget()
{
    if (m_bar)
        m_bar->show();
    canvas()->setCursor(m_cursor);
}

void KelvToolGradient::hideWidget()
{
    if (m_bar)
        m_bar->hide();
    canvas()->unsetCursor();
}

// Presets ---------------------------------------------------------------------------------

void KelvToolGradient::buildPresets()
{
    if (!m_context)
        return;
    const QColor fore = canvas()->getFgColor();
    const QColor back = canvas()->getBgColor();
    // Keeps the foreground's red, green and blue and clears only alpha, so the ramp fades out
    // without drifting towards another colour.
    QColor clear = fore;
    clear.setAlpha(0);
    m_presets = {{fore, back}, {fore, clear}, {QColor("#000000"), QColor("#ffffff")},
                 {QColor("#ff0000"), QColor("#00ff00")}};
    m_presetNames = {tr("Foreground to Background"), tr("Foreground to Transparent"), tr("Black to White"),
                     tr("Red to Green")};
    // Falls back to the first preset, which is why onFgBgColorChanged() selects its preset again
    // after the rebuild.
    m_currentColors = m_presets.first();
    if (m_bar)
        m_bar->refreshPresetList();
}

void KelvToolGradient::selectPreset(int index)
{
    if (m_presets.isEmpty())
        return;
    // An index outside the list takes the nearest end: with four presets, -1 gives the first and 4
    // the last.
    m_currentColors = m_presets[std::clamp(index, 0, int(m_presets.size()) - 1)];
}

// The chosen preset stays chosen across the rebuild; a list that matched none (it cannot,
// as it is always a copy of one) falls back to the first.
void KelvToolGradient::onFgBgColorChanged()
{
    // Looked up before the rebuild, because afterwards the old colours may no longer be in the
    // list.
    const int found = std::max(0, int(m_presets.indexOf(m_currentColors)));
    buildPresets();
    selectPreset(found);
    if (m_bar)
        m_bar->setCurrentPreset(found);
}

// Mouse -----------------------------------------------------------------------------------

void KelvToolGradient::onMousePressed(int x, int y)
{
    if (isColorPickerMode())
        return;
    m_dragging = true;
    // Both ends start at the same point, so a click without movement has length 0 and paints
    // nothing.
    m_startPoint = m_endPoint = canvas()->uiToCanvasCoord(x, y, false);
    canvas()->update();
}

void KelvToolGradient::onMouseMoved(int x, int y)
{
    if (isColorPickerMode())
        return;
    QPointF point = canvas()->uiToCanvasCoord(x, y, false);
    // Shift on its own locks the line to an axis; together with another modifier it does not. From
    // (10, 10), a pointer at (40, 25) moves further sideways than down and becomes (40, 10).
    if (QGuiApplication::keyboardModifiers() == Qt::ShiftModifier) {
        // Ties go to the vertical axis.
        if (float(std::abs(point.x() - m_startPoint.x())) > float(std::abs(point.y() - m_startPoint.y())))
            point.setY(m_startPoint.y());
        else
            point.setX(m_startPoint.x());
    }
    m_endPoint = point;
    canvas()->update();
}

void KelvToolGradient::onMouseReleased(int, int)
{
    if (isColorPickerMode())
        return;
    const bool wasDragging = m_dragging;
    // Cleared before painting, so the redraws that follow no longer show the drag line.
    m_dragging = false;
    // Lines of one canvas pixel or less count as clicks.
    if (wasDragging && QLineF(m_startPoint, m_endPoint).length() > 1)
        applyToLayer();
    canvas()->update();
}

void KelvToolGradient::onDrawFeedback()
{
    if (!m_dragging)
        return;
    glBegin(GL_LINES);
    glVertex3d(m_startPoint.x(), m_startPoint.y(), 0);
    glVertex3d(m_endPoint.x(), m_endPoint.y(), 0);
    glEnd();
}

void KelvToolGradient::onMouseEntered()
{
    canvas()->setCursor(m_cursor);
}

void KelvToolGradient::onMouseWheeled(int)
{
}

// The timer tick has no work here, since the ramp is painted once on release.
void KelvToolGradient::onTimeout()
{
}

// Ramp ------------------------------------------------------------------------------------

float KelvToolGradient::gradientPosition(QPointF point) const
{
    // The result runs from 0 to the last index: its whole part picks a colour, its fraction the
    // mix with the next. With two colours, a drag from (0, 0) to (100, 0) and a point at (25, 50),
    // the linear style gives 0.25 and the radial one about 0.56.
    const int last = int(m_currentColors.size()) - 1;
    if (last < 1)
        return 0;
    const QVector2D v(m_endPoint - m_startPoint);
    QVector2D w(point - m_startPoint);
    const float length = v.length();
    // A line without length has no direction and would divide by zero below.
    if (length <= 0)
        return 0;
    float t = 0;
    switch (m_style) {
    case Radial:
        // Not limited to 1: beyond the drag's length the position passes the last index, and
        // colourAt() stays on the last colour.
        t = w.length() / length;
        break;
    case Angular: {
        const float cross = QVector3D::crossProduct(QVector3D(v), QVector3D(w)).z();
        // atan2 gives the signed angle from the drag to the point, shifted from -pi..pi to 0..1.
        // Points straight along the drag get 0.5, a quarter turn 0.25 or 0.75, and the seam where
        // the ramp restarts lies opposite the drag.
        t = (std::atan2(cross, QVector2D::dotProduct(v, w)) + kPi) / (2 * kPi);
        break;
    }
    case Diamond: {
        float d = 0;
        if (!w.isNull())
            d = std::clamp(QVector2D::dotProduct(v.normalized(), w.normalized()), -1.0f, 1.0f);
        const float k = std::sqrt(0.5f);
        // d is the cosine of the angle to the drag; taking the larger of cosine and sine folds the
        // angle into the 45 degrees around the nearest axis. reach is then the distance from the
        // start to the diamond's edge in that direction. For a drag of 100 and a point 30 along
        // and 40 across, m is 0.8, reach is 100 / 1.4, about 71.4, and t is 50 / 71.4 = 0.7, the
        // same as (30 + 40) / 100.
        const float m = std::max(std::abs(d), std::sqrt(1 - std::min(1.0f, d * d)));
        const float reach = length * k / (std::sqrt(1 - m * m) * k + k * m);
        t = w.length() / reach;
        break;
    }
    case Reflected:
        // Points behind the start are mirrored to the front, then treated as linear: 30 behind on
        // a drag of 100 gives 0.3, just as 30 ahead does.
        if (QVector2D::dotProduct(v, w) < 0)
            w = -w;
        Q_FALLTHROUGH();
    default:
        // The projection onto the drag is held between its ends, so the area before the start
        // takes one end colour and the area past the end the other.
        t = std::clamp(QVector2D::dotProduct(v, w) / length, 0.0f, length) / length;
        break;
    }
    // Inverse radial or diamond ramps run below zero beyond the drag: they take the
    // first colour.
    const float position = (m_inverse ? 1 - t : t) * last;
    return std::max(0.0f, position);
}

// Position 1.25 mixes three quarters of colour 1 with one quarter of colour 2. Past the end both
// indexes stop at the last entry, which gives the last colour unmixed. The list must not be empty;
// the callers require at least two colours. The bytes come out in the order blue, green, red,
// alpha.
void KelvToolGradient::colourAt(float position, unsigned char bgra[4]) const
{
    const int last = int(m_currentColors.size()) - 1;
    const int k = int(std::max(0.0f, position));
    const float f = std::max(0.0f, position) - k;
    const QColor &a = m_currentColors[std::min(k, last)];
    const QColor &b = m_currentColors[std::min(k + 1, last)];
    bgra[0] = uchar(mixed(a.blue(), b.blue(), f));
    bgra[1] = uchar(mixed(a.green(), b.green(), f));
    bgra[2] = uchar(mixed(a.red(), b.red(), f));
    bgra[3] = uchar(mixed(a.alpha(), b.alpha(), f));
}

// Walks the list as colourAt() does, but mixes HSL lightness and ignores alpha. Pure red and pure
// green have equal lightness, so that preset puts one flat grey on a mask.
unsigned char KelvToolGradient::lightnessAt(float position) const
{
    const int last = int(m_currentColors.size()) - 1;
    const int k = int(std::max(0.0f, position));
    const float f = std::max(0.0f, position) - k;
    return uchar(mixed(m_currentColors[std::min(k, last)].lightness(),
                       m_currentColors[std::min(k + 1, last)].lightness(), f));
}

// Apply -----------------------------------------------------------------------------------

QRect KelvToolGradient::canvasRect(KelvLayer *layer) const
{
    const QPointF position = layer->getPosition();
    const QRect layerRect(QPoint(qRound(position.x()), qRound(position.y())),
                          QSize(layer->getWidth(), layer->getHeight()));
    // Without a selection the rectangle is empty, and both callers stop before they use the
    // selection's mask.
    KelvSelection *selection = m_context->getSelection();
    if (!selection)
        return {};
    return layerRect & selection->getBoundBox()->toRect();
}

void KelvToolGradient::applyToLayer()
{
    if (!m_context)
        return;
    auto *layer = qobject_cast<KelvLayer *>(m_context->getLayerManager()->getActiveLayer());
    if (!layer || layer->getType() != 0 || !layer->getPictureHost())
        return;
    // A layer whose mask is being edited keeps its own pixels; the ramp goes to the mask instead.
    if (layer->isEdittingMask()) {
        applyToMask(layer);
        return;
    }
    if (m_currentColors.size() < 2)
        return;
    // The tile textures are newer than the host here, so they are read back first; painting on the
    // old host pixels would lose what they hold.
    if (layer->getLatestPlace() == 1) {
        layer->fboTextureToHost(true);
        layer->setLatestPlace(2);
    }
    const int channels = m_context->getCurrentChannel();
    // The channel bits count from red, the pixel from blue, hence the reversed order: channel 1,
    // red alone, sets only the last entry.
    m_writeMask[0] = channels & 4;
    m_writeMask[1] = channels & 2;
    m_writeMask[2] = channels & 1;

    KelvPictureHost *host = layer->getPictureHost();
    const QRect rect = canvasRect(layer);
    const QPoint origin(qRound(layer->getPosition().x()), qRound(layer->getPosition().y()));
    // Clipped in layer coordinates, which is what the undo step takes; paintRows() gets the
    // rectangle moved back to the canvas. For a layer at (20, 10), canvas point (25, 10) is layer
    // point (5, 0).
    const QRect work = rect.translated(-origin) & QRect(0, 0, host->getWidth(), host->getHeight());
    // Leaves before the undo step, so a ramp that touches nothing records nothing.
    if (work.isEmpty())
        return;
    saveRectForUndo(layer, work);
    // Four bytes a pixel means four 8-bit components; the other case is handled as 16-bit.
    if (host->getPixelWidth() == 4)
        paintRows<unsigned char>(host, work.translated(origin), origin, 255);
    else
        paintRows<quint16>(host, work.translated(origin), origin, 65535);

    // Marks the host as newest before the refresh, as its pixels have just changed.
    layer->setLatestPlace(0);
    layer->refresh();
    canvas()->Render(m_context);
    canvas()->update();
}

// Rows of the canvas rectangle in static blocks, one per thread; each pixel takes the
// ramp's colour over it, the colour's alpha folded into the coverage. 16-bit layers take
// the same bytes widened.
template <class T>
void KelvToolGradient::paintRows(KelvPictureHost *host, QRect rect, QPoint origin, float top)
{
    KelvSelection *selection = m_context->getSelection();
    const unsigned char *selected = selection->getMask();
    // Mask rows are padded, so the index uses the padded width, not the selection's own.
    const int stride = selection->getPaddedWidth();
    const int width = host->getWidth();
    T *pixels = reinterpret_cast<T *>(host->getData());
    const float opacity = m_opacity;
    // 1 for 8-bit layers and 257 for 16-bit ones, where 255 becomes 65535 and 128 becomes 32896.
    const float scale = top / 255;
#pragma omp parallel for schedule(static)
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // What the loop writes is either local or a pixel of its own row, so the threads need
            // no lock.
            unsigned char bgra[4];
            colourAt(gradientPosition(QPointF(x, y)), bgra);
            const float s = selected[qint64(y) * stride + x] / 255.0f;
            // A selection byte of 128, opacity 0.5 and an opaque colour give a coverage of about
            // 0.25.
            const float c = s * opacity * bgra[3] / 255.0f;
            const T colour[3] = {T(bgra[0] * scale), T(bgra[1] * scale), T(bgra[2] * scale)};
            // The selection is indexed in canvas coordinates, the layer from its own corner, hence
            // the origin taken off here. The 64-bit product keeps large pictures from overflowing
            // int.
            T *pixel = pixels + (qint64(y - origin.y()) * width + (x - origin.x())) * 4;
            kelvCompositeOver(pixel, colour, c, top, m_writeMask);
        }
    }
}

void KelvToolGradient::applyToMask(KelvLayer *layer)
{
    KelvLayerMask *mask = layer->getLayerMask();
    if (m_currentColors.size() < 2 || !mask)
        return;
    const QPoint origin(qRound(layer->getPosition().x()), qRound(layer->getPosition().y()));
    // The mask starts at the layer's corner but is clipped to its own size.
    const QRect rect = canvasRect(layer) & QRect(origin, QSize(mask->getWidth(), mask->getHeight()));
    if (rect.isEmpty())
        return;
    // Recorded before the first byte changes, and only once there is something to paint.
    m_context->getHistory()->pushNewMemo(new KelvLayerMaskFullMemo(m_context, layer->getPermanentIndex()));

    KelvSelection *selection = m_context->getSelection();
    const unsigned char *selected = selection->getMask();
    const int stride = selection->getPaddedWidth();
    unsigned char *bytes = mask->getData();
    const int maskStride = mask->getPaddedWidth();
    const float opacity = m_opacity;
#pragma omp parallel for schedule(static)
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const float value = lightnessAt(gradientPosition(QPointF(x, y)));
            // Colour alpha plays no part on a mask. With an old byte of 200, a value of 0 and v at
            // 0.5, the new byte is 100.
            const float v = selected[qint64(y) * stride + x] / 255.0f * opacity;
            unsigned char *old = bytes + qint64(y - origin.y()) * maskStride + (x - origin.x());
            *old = uchar(std::min(255.0f, *old * (1 - v) + value * v));
        }
    }
    mask->update();
    canvas()->Render(m_context);
    canvas()->update();
}
