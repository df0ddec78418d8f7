#ifndef KELVTOOLREDEYE_H
#define KELVTOOLREDEYE_H

#include "KelvToolPaintBase.h"

#include <QPointer>

#include <memory>

class KelvRedEyePainter;
class KelvToolRedEyeWidget;

// The red-eye tool: painting over a red cast pulls the red channel towards a value made
// of green and blue, so saturated reds turn dark and neutral. It has a hard round tip of
// its own (diameter 30) and an option bar that exists from construction until
// deleteWidget.
class KelvToolRedEye : public KelvToolPaintBase
{
    Q_OBJECT

public:
    explicit KelvToolRedEye(QObject *parent);
    ~KelvToolRedEye() override;

    QWidget *getWidget() override;
    void showWidget() override;
    void hideWidget() override;
    void deleteWidget() override;
    void setToolInfo() override;

    KelvToolRedEyeWidget *getOptionBar() const;
    KelvRedEyePainter *getRedEyePainter() const { return m_ownPainter.get(); }

private:
    std::unique_ptr<KelvRedEyePainter> m_ownPainter;
    // The main window may adopt the bar: the tool never deletes it twice.
    QPointer<KelvToolRedEyeWidget> m_bar;
};

#endif // KELVTOOLREDEYE_H
