/*
 * Changes the active layer by one batch action after another and brings the canvas into line with
 * it. An entry point first looks up the document, layer and canvas, then hands them to a helper
 * for the action's kind; the entry points differ in how they fit the view, place logos, announce
 * and treat kinds they do not handle. Sizes and positions come from static functions that touch no
 * layer. Logos are blended into the layer's texture while texts are painted in host memory, so the
 * layer's latest place must be checked before drawing and set afterwards, or one step would work
 * on stale pixels.
 */
#include "KelvBatchControl.h"

#include "KelvActionManager.h"
#include "KelvBatchAction.h"
#include "KelvBatchActionFilter.h"
#include "KelvBatchActionLogo.h"
#include "KelvBatchActionResize.h"
#include "KelvBatchActionRotation.h"
#include "KelvBatchActionText.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTexture2D.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvPictureHost.h"
#include "KelvToolBase.h"
#include "KelvToolManager.h"
#include "KelvToolUtil.h"

#include <QAction>
#include <QDataStream>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>

#include <algorithm>

namespace {

// The toolkit's alignment codes as batch actions store them.
constexpr int kBatchAlignLeft = 1;
constexpr int kBatchAlignRight = 2;
constexpr int kBatchAlignTop = 32;
constexpr int kBatchAlignBottom = 64;

// Cuts the fraction off instead of rounding, so 66.9 becomes 66.
int truncatedBatchLength(double value)
{
    return int(value);
}

} // namespace

KelvBatchControl::KelvBatchControl(QObject *parent)
    : QObject(parent)
{
}

// Modes 1 and 2 keep the proportions by fixing one side: mode 1 sets the longer side to first,
// mode 2 the shorter side to second. For a 4000 by 3000 layer, mode 1 with first 1000 gives 1000
// by 750, and mode 2 with second 600 gives 800 by 600. An unknown mode keeps the size.
QSize KelvBatchControl::resizedSize(int mode, int first, int second, int width, int height)
{
    // Doubles keep the products below from overflowing int and the divisions from dropping their
    // fraction early.
    const double w = width, h = height;
    QSize size(width, height);
    switch (mode) {
    case 0:
        size = QSize(truncatedBatchLength(first * w / 100), truncatedBatchLength(first * h / 100));
        break;
    case 1:
        size = h >= w ? QSize(truncatedBatchLength(w * first / h), first) : QSize(first, truncatedBatchLength(h * first / w));
        break;
    case 2:
        size = w >= h ? QSize(truncatedBatchLength(w * second / h), second) : QSize(second, truncatedBatchLength(h * second / w));
        break;
    case 3:
        size = QSize(first, truncatedBatchLength(h * first / w));
        break;
    case 4:
        size = QSize(truncatedBatchLength(w * second / h), second);
        break;
    // Both sides are taken as given, so the proportions may change.
    case 5:
        size = QSize(first, second);
        break;
    case 6:
        size = QSize(truncatedBatchLength(w * first / 100), truncatedBatchLength(h * second / 100));
        break;
    default:
        break;
    }
    // A thin layer can truncate to nothing: 3000 by 1 at 10 percent gives 300 by 0, which becomes
    // 300 by 1 here.
    return size.expandedTo(QSize(1, 1));
}

// An axis whose code is neither of its two edges is centred, and its margin is then ignored. For
// an 800 by 600 picture, a 100 by 50 logo and margins 10 and 20, right and bottom give (690, 530)
// and centring gives (350, 275). Nothing is clamped, so a logo larger than the picture can start
// at a negative position.
QPoint KelvBatchControl::logoPlaceByAlignment(const KelvBatchActionLogo *logo, QSize logoSize, QSize picture)
{
    const QPoint margin = logo->getMargin();
    int x = (picture.width() - logoSize.width()) / 2;
    if (logo->getHAlignMent() == kBatchAlignLeft)
        x = margin.x();
    else if (logo->getHAlignMent() == kBatchAlignRight)
        x = picture.width() - margin.x() - logoSize.width();
    int y = (picture.height() - logoSize.height()) / 2;
    if (logo->getVAlignMent() == kBatchAlignTop)
        y = margin.y();
    else if (logo->getVAlignMent() == kBatchAlignBottom)
        y = picture.height() - margin.y() - logoSize.height();
    return QPoint(x, y);
}

// There is no centring here: a flag that is not set means the opposite edge. Only the corner is
// clamped, so the logo may still reach past the right or bottom edge. With a picture 50 wide, a
// logo 100 wide and a right margin of 10, x would be -60 and becomes 0. The inner max keeps the
// upper bound from falling below 0, which std::clamp requires.
QPoint KelvBatchControl::logoPlaceByFlags(const KelvBatchActionLogo *logo, QSize logoSize, QSize picture)
{
    const QPoint margin = logo->getMargin();
    const int x = logo->isAccordingToLeft() ? margin.x() : picture.width() - margin.x() - logoSize.width();
    const int y = logo->isAccordingToTop() ? margin.y() : picture.height() - margin.y() - logoSize.height();
    return QPoint(std::clamp(x, 0, std::max(0, picture.width() - 1)),
                  std::clamp(y, 0, std::max(0, picture.height() - 1)));
}

// A margin moves only the edge the text is aligned to; the opposite edge stays at the picture's
// border, and a centred axis spans the whole picture.
QRect KelvBatchControl::textRect(const KelvBatchActionText *text, QSize picture)
{
    const QPoint margin = text->getMargin();
    int left = 0, right = picture.width(), top = 0, bottom = picture.height();
    if (text->getHAlignMent() == kBatchAlignLeft)
        left = margin.x();
    else if (text->getHAlignMent() == kBatchAlignRight)
        right = picture.width() - margin.x();
    if (text->getVAlignMent() == kBatchAlignTop)
        top = margin.y();
    else if (text->getVAlignMent() == kBatchAlignBottom)
        bottom = picture.height() - margin.y();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool KelvBatchControl::findTarget(Target *target)
{
    target->document = KelvContextManager::getInstance()->getCurrentContext();
    if (!target->document || !target->document->getLayerManager())
        return false;
    // The cast gives null for an active layer of another class as well as for no layer, so both
    // end as false below.
    target->layer = qobject_cast<KelvLayer *>(target->document->getLayerManager()->getActiveLayer());
    target->canvas = target->document->getCanvas();
    return target->layer && target->canvas;
}

// Null covers three cases: no tool manager set, no tool under that guid, or a tool that is not a
// KelvToolBase.
KelvToolBase *KelvBatchControl::filterTool(const KelvBatchActionFilter *action) const
{
    if (!m_toolManager)
        return nullptr;
    return dynamic_cast<KelvToolBase *>(m_toolManager->getTool(action->getGuid()));
}

void KelvBatchControl::runFilter(KelvToolBase *tool, const KelvBatchActionFilter *action)
{
    // The stream only reads the stored bytes and starts at their beginning, so one action can be
    // run on many pictures.
    QDataStream stream(*action->getParamByteArray());
    // Fixes the format Qt types are decoded with, so stored parameters do not depend on the
    // default of the Qt in use. It must come before the first read.
    stream.setVersion(QDataStream::Qt_4_7);
    tool->deserializeParams(stream);
    tool->applyEntire(true);
}

void KelvBatchControl::resizeLayer(const Target &target, const KelvBatchActionResize *action, QSize *size)
{
    const int width = target.layer->getWidth(), height = target.layer->getHeight();
    int first = 0, second = 0;
    action->getParam(first, second);
    *size = resizedSize(action->getReference(), first, second, width, height);
    // The layer takes factors, not pixels: going from 4000 to 1000 wide passes 0.25. Without the
    // casts, integer division would make any reduction 0.
    target.layer->resize(double(size->width()) / width, double(size->height()) / height);
}

void KelvBatchControl::rotateLayer(const Target &target, const KelvBatchActionRotation *action, bool recalcScale)
{
    // Read before the turn, because the canvas needs the old sides swapped afterwards.
    const int width = target.layer->getWidth(), height = target.layer->getHeight();
    switch (action->getRotationType()) {
    case 0:
        target.layer->rotate(-90);
        break;
    case 1:
        target.layer->rotate(180);
        break;
    case 2:
        target.layer->rotate(90);
        break;
    case 3:
        target.layer->flip(true);
        break;
    case 4:
        target.layer->flip(false);
        break;
    default:
        // An unknown type leaves before the canvas or view is touched.
        return;
    }
    // Only the quarter turns swap the sides, so an 800 by 600 layer needs a 600 by 800 canvas; the
    // half turn and the flips keep the size.
    const bool quarter = action->getRotationType() == 0 || action->getRotationType() == 2;
    if (quarter)
        target.canvas->reSizeCanvas(height, width, true);
    render(target);
    target.canvas->moveToCenter(true);
    target.canvas->setScale(target.canvas->getScale(), recalcScale);
    if (!quarter) {
        // Zooming in and out again redraws the view at its scale.
        target.canvas->zoomIn(true);
        target.canvas->zoomOut(true);
    }
}

// Needs a current OpenGL context. previewAction makes the canvas's own current first; the other
// callers rely on one being current already.
void KelvBatchControl::blendLogo(const Target &target, const KelvBatchActionLogo *logo, QPoint place)
{
    // The blend goes into the full-size texture: bring it up to the newest pixels first.
    if (target.layer->getLatestPlace() == 0) {
        target.layer->refresh();
        target.layer->setLatestPlace(2);
    } else if (target.layer->getLatestPlace() == 1) {
        target.layer->fboTextureToHost(true);
    }
    // The logo goes up as it is; its opacity weighs once, in the blend.
    const QImage image = logo->getImage().convertToFormat(QImage::Format_ARGB32);
    KelvGLTexture2D texture(image, GL_RGBA8, false);
    const QSizeF size = image.size();
    // The blend would also mix the logo into the layer's alpha, leaving a translucent
    // patch in an opaque picture: the layer keeps its own alpha.
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    gl->glEnable(GL_BLEND);
    gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    // Source and target rectangles have the same size, so the logo is drawn pixel for pixel,
    // without scaling.
    KelvToolUtil::blendTextureToTexture(target.layer->getEntireTexture(), &texture, QRectF(place, size),
                                        QRectF(QPointF(0, 0), size), logo->getOpacity());
    // The colour mask is state of the whole context; left as it was, later drawing would not write
    // alpha either.
    gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Records that the newest pixels are now in the texture. drawText and the next blendLogo test
    // for this value and copy them to host memory first.
    target.layer->setLatestPlace(1);
    // The view's thumbnail is drawn from the reduced copies when zoomed out: they take
    // the logo first, or the canvas shows it only after the next change.
    target.layer->updateMipmaps();
    target.layer->updateThumb();
}

void KelvBatchControl::drawText(const Target &target, const KelvBatchActionText *text)
{
    // The action's opacity replaces any alpha the colour has; the two are not multiplied.
    QColor colour = text->getColor();
    colour.setAlphaF(text->getOpacity());
    // The painter works on host memory. Without this copy, a logo blended just before would be
    // missing there, and the refresh below would overwrite it in the texture.
    if (target.layer->getLatestPlace() == 1)
        target.layer->fboTextureToHost(true);
    KelvPictureHost *host = target.layer->getPictureHost();
    const QSize picture(target.layer->getWidth(), target.layer->getHeight());
    {
        // The image is laid over the host's buffer rather than a copy of it, so the text lands in
        // the layer's own pixels.
        QImage image(host->getData(), picture.width(), picture.height(), QImage::Format_ARGB32);
        // The enclosing block ends the painter, and then the image, before refresh reads the
        // buffer.
        QPainter painter(&image);
        painter.setFont(text->getFont());
        painter.setPen(colour);
        // The stored alignment codes go to Qt unchanged as its flags, so centring works although
        // textRect knows only the four edges.
        painter.drawText(textRect(text, picture), text->getHAlignMent() | text->getVAlignMent(), text->getText());
    }
    target.layer->refresh();
    target.layer->setLatestPlace(2);
}

// The canvas takes the resized layer's size, centred at the kept scale.
void KelvBatchControl::fitCanvas(const Target &target, QSize size)
{
    target.canvas->reSizeCanvas(size.width(), size.height(), true);
    render(target);
    target.canvas->moveToCenter(true);
    target.canvas->setScale(target.canvas->getScale(), true);
}

void KelvBatchControl::render(const Target &target)
{
    target.canvas->Render(target.document);
}

bool KelvBatchControl::applyActions(QList<KelvBatchAction *> *actions, bool announce)
{
    Target target;
    if (!actions || !findTarget(&target))
        return false;
    // The const view keeps the loop from detaching a shared list.
    for (KelvBatchAction *action : std::as_const(*actions)) {
        switch (action->getType()) {
        case KelvBatchAction::Filter: {
            const auto *filter = static_cast<const KelvBatchActionFilter *>(action);
            KelvToolBase *tool = filterTool(filter);
            if (!tool) {
                emit showInfo(tr("Tool not found: ") + filter->getName());
                // Actions before this one stay applied to the layer; nothing is rolled back.
                return false;
            }
            runFilter(tool, filter);
            if (announce)
                emit showInfo(tr("Apply:") + filter->getName());
            render(target);
            target.canvas->update();
            break;
        }
        case KelvBatchAction::Resize: {
            QSize size;
            // The size is worked out from the layer as earlier actions left it, so percentages
            // compound: 50 percent twice takes 800 by 600 to 400 by 300 and then to 200 by 150.
            resizeLayer(target, static_cast<const KelvBatchActionResize *>(action), &size);
            target.canvas->reSizeCanvas(size.width(), size.height(), true);
            target.canvas->moveToCenter(true);
            target.canvas->setScale(target.canvas->getScale(), false);
            target.canvas->update();
            emit showInfo(action->getName());
            break;
        }
        case KelvBatchAction::Rotation:
            rotateLayer(target, static_cast<const KelvBatchActionRotation *>(action), false);
            target.canvas->update();
            emit showInfo(action->getName());
            break;
        case KelvBatchAction::Logo: {
            const auto *logo = static_cast<const KelvBatchActionLogo *>(action);
            // A logo without an image is skipped and the list goes on, so the result can still be
            // true.
            if (logo->getImage().isNull())
                break;
            const QSize picture(target.layer->getWidth(), target.layer->getHeight());
            blendLogo(target, logo, logoPlaceByAlignment(logo, logo->getImage().size(), picture));
            render(target);
            target.canvas->update();
            break;
        }
        case KelvBatchAction::Text:
            drawText(target, static_cast<const KelvBatchActionText *>(action));
            render(target);
            target.canvas->update();
            break;
        default:
            break;
        }
    }
    return true;
}

void KelvBatchControl::applyAction(KelvBatchAction *action, bool render)
{
    Target target;
    if (!action || !findTarget(&target))
        return;
    switch (action->getType()) {
    case KelvBatchAction::Filter: {
        const auto *filter = static_cast<const KelvBatchActionFilter *>(action);
        KelvToolBase *tool = filterTool(filter);
        if (!tool)
            return;
        runFilter(tool, filter);
        // Prefers the text of the registered action and falls back on the tool's own name when
        // none is registered.
        QAction *registered = KelvActionManager::getInstance()->getAction(filter->getGuid());
        const QString name = registered ? registered->text() : tool->getName();
        // The pixels have changed by now; render decides only whether the change is announced and
        // drawn.
        if (render) {
            emit showInfo(tr("Apply:") + name);
            // The qualified name is needed because the parameter render hides the method.
            KelvBatchControl::render(target);
            target.canvas->update();
        }
        break;
    }
    case KelvBatchAction::Resize: {
        QSize size;
        resizeLayer(target, static_cast<const KelvBatchActionResize *>(action), &size);
        // Without render only the layer is resized; the canvas keeps its size.
        if (!render)
            return;
        fitCanvas(target, size);
        target.canvas->update();
        emit showInfo(action->getName());
        break;
    }
    case KelvBatchAction::Rotation:
        // rotateLayer fits and renders the canvas by itself, so render governs only the repaint
        // and the message here.
        rotateLayer(target, static_cast<const KelvBatchActionRotation *>(action), true);
        if (render) {
            target.canvas->update();
            emit showInfo(action->getName());
        }
        break;
    case KelvBatchAction::Logo: {
        const auto *logo = static_cast<const KelvBatchActionLogo *>(action);
        if (logo->getImage().isNull())
            return;
        const QSize picture(target.layer->getWidth(), target.layer->getHeight());
        // Places by the flags, unlike applyActions and previewAction, so a logo centred there goes
        // to an edge here.
        blendLogo(target, logo, logoPlaceByFlags(logo, logo->getImage().size(), picture));
        if (render) {
            KelvBatchControl::render(target);
            target.canvas->update();
        }
        break;
    }
    default:
        break;
    }
}

bool KelvBatchControl::previewAction(KelvBatchAction *action)
{
    Target target;
    if (!action || !findTarget(&target))
        return false;
    target.canvas->makeCurrent(); // a panel's button may come after another view drew
    switch (action->getType()) {
    case KelvBatchAction::Rotation:
        rotateLayer(target, static_cast<const KelvBatchActionRotation *>(action), true);
        break;
    case KelvBatchAction::Resize: {
        QSize size;
        resizeLayer(target, static_cast<const KelvBatchActionResize *>(action), &size);
        fitCanvas(target, size);
        render(target);
        break;
    }
    case KelvBatchAction::Logo: {
        const auto *logo = static_cast<const KelvBatchActionLogo *>(action);
        if (logo->getImage().isNull())
            return false;
        const QSize picture(target.layer->getWidth(), target.layer->getHeight());
        blendLogo(target, logo, logoPlaceByAlignment(logo, logo->getImage().size(), picture));
        render(target);
        break;
    }
    // Filters and texts end here with the layer unchanged; the caller has to show them another
    // way.
    default:
        return false;
    }
    target.canvas->update();
    return true;
}
