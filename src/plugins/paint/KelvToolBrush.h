#ifndef KELVTOOLBRUSH_H
#define KELVTOOLBRUSH_H

#include "KelvToolPaintBase.h"

#include <QPointer>

#include <memory>

class KelvToolBrushWidget;

// The brush and the pencil: the foreground colour through the plain dab painter, on the
// layer's pixels, its mask or the edited selection. The brush samples its tip between
// pixels; the pencil's edge is hard (every pixel the tip reaches gets the full opacity)
// except while Shift is held and in an axis-locked stroke.
class KelvToolBrush : public KelvToolPaintBase
{
    Q_OBJECT

public:
    KelvToolBrush(QObject *parent, bool pencil);
    ~KelvToolBrush() override;

    QWidget *getWidget() override;
    void initParamWidget() override;
    void showWidget() override;
    void hideWidget() override;
    void setToolInfo() override;

    bool isPencil() const { return m_pencil; }
    KelvToolBrushWidget *getOptionBar() const;

private:
    bool m_pencil;
    std::unique_ptr<KelvBrushPainter> m_ownPainter;
    // The main window may adopt the bar into its tool bar: whoever deletes it first,
    // the tool never deletes it twice.
    QPointer<KelvToolBrushWidget> m_bar;
};

#endif // KELVTOOLBRUSH_H
