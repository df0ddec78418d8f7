#ifndef KELVTOOLERASER_H
#define KELVTOOLERASER_H

#include "KelvToolPaintBase.h"

#include <QPointer>

#include <memory>

class KelvEraserPainter;
class KelvToolEraserWidget;

// The eraser: lowers the layer's alpha, or paints the background colour into the current
// channels, the layer mask or the edited selection. The base's blend mode holds the
// eraser mode (KelvEraserPainter::Mode).
class KelvToolEraser : public KelvToolPaintBase
{
    Q_OBJECT

public:
    explicit KelvToolEraser(QObject *parent);
    ~KelvToolEraser() override;

    QWidget *getWidget() override;
    void initParamWidget() override;
    void showWidget() override;
    void hideWidget() override;
    void setToolInfo() override;

    KelvToolEraserWidget *getOptionBar() const;
    KelvEraserPainter *getEraserPainter() const { return m_ownPainter.get(); }

private:
    std::unique_ptr<KelvEraserPainter> m_ownPainter;
    // The main window may adopt the bar: the tool never deletes it twice.
    QPointer<KelvToolEraserWidget> m_bar;
};

#endif // KELVTOOLERASER_H
