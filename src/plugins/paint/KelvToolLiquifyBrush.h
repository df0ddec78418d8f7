#ifndef KELVTOOLLIQUIFYBRUSH_H
#define KELVTOOLLIQUIFYBRUSH_H

#include "KelvToolLiquifyBrushWidget.h"
#include "KelvToolPaintBase.h"

#include <QPointer>

#include <memory>
#include <vector>

class KelvLiquifyPainter;
class KelvPictureHost;

// The liquify brush: pushes the pixels of the active image layer along the stroke. While
// active it keeps a copy of the layer (the picture every dab resamples) and a field of
// source coordinates, the identity between strokes. Each stroke is one undo step holding
// only the pixels it changed; its end writes them into the copy and sets their
// coordinates back. The tip only gives the size of the warp: the diameter is 99 at every
// activation and may go up to 999. The stroke always works on the layer's own pixels.
class KelvToolLiquifyBrush : public KelvToolPaintBase
{
    Q_OBJECT

public:
    explicit KelvToolLiquifyBrush(QObject *parent);
    ~KelvToolLiquifyBrush() override;

    void active(KelvContext *context) override;
    void disActive() override;
    QWidget *getWidget() override;
    void afterUndo() override;
    void initParamWidget() override;
    void showWidget() override;
    void hideWidget() override;
    void setToolInfo() override;
    void start(QPointF point) override;
    void end() override;

    // The weight of a dab's middle, in percent of a full push.
    void setStrengthPercent(float percent);
    // The copy takes the layer's pixels again unless it holds them already; a layer of
    // another size stops the tool.
    void refreshOriginal();
    void resetSourceCoordinates();

    KelvLiquifyPainter *getLiquifyPainter() const { return m_liquifyPainter.get(); }
    KelvToolLiquifyBrushWidget *getOptionBar() const { return m_bar; }
    KelvPictureHost *getOriginalPicture() const { return m_original.get(); }
    const std::vector<float> &getSourceCoordinates() const { return m_coordinates; }

public slots:
    void onMousePressed(int x, int y) override;
    void onDrawFeedback() override;

private:
    std::unique_ptr<KelvLiquifyPainter> m_liquifyPainter;
    // The main window may adopt the bar: the tool never deletes it twice.
    QPointer<KelvToolLiquifyBrushWidget> m_bar;
    std::unique_ptr<KelvPictureHost> m_original;
    bool m_originalValid = false;
    std::vector<float> m_coordinates; // (x, y) a layer pixel, row after row
};

#endif // KELVTOOLLIQUIFYBRUSH_H
