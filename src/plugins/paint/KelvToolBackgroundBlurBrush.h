#ifndef KELVTOOLBACKGROUNDBLURBRUSH_H
#define KELVTOOLBACKGROUNDBLURBRUSH_H

#include "KelvToolBackgroundBlurWidget.h"
#include "KelvToolBackgroundMonoBrush.h"

#include <QPointer>

// The background blur brush: as the background mono brush, with a blur in place of the
// monochrome conversion. Its activation blurs the whole layer (one undo step), and its
// round tip paints the unblurred pixels back. No action of the application starts it.
class KelvToolBackgroundBlurBrush : public KelvToolBackgroundMonoBrush
{
    Q_OBJECT

public:
    explicit KelvToolBackgroundBlurBrush(QObject *parent);
    ~KelvToolBackgroundBlurBrush() override;

    QWidget *getWidget() override;
    void initParamWidget() override;
    void showWidget() override;
    void hideWidget() override;
    void deleteWidget() override;
    void setToolInfo() override;
    // The blur reads its neighbours two texels apart.
    void passParamsToShader() override;

    KelvToolBackgroundBlurWidget *getOptionBar() const { return m_blurBar; }

private:
    QPointer<KelvToolBackgroundBlurWidget> m_blurBar;
};

#endif // KELVTOOLBACKGROUNDBLURBRUSH_H
