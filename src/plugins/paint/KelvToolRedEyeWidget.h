#ifndef KELVTOOLREDEYEWIDGET_H
#define KELVTOOLREDEYEWIDGET_H

#include "KelvToolBrushWidget.h"

class QLabel;

// The red-eye tool's option bar: the brush tools' bar without a mode list, with the
// opacity, the diameter and a "Pixels" unit after it.
class KelvToolRedEyeWidget : public KelvToolBrushWidget
{
    Q_OBJECT

public:
    explicit KelvToolRedEyeWidget(QWidget *parent = nullptr);

protected:
    void retranslate() override;

private:
    QLabel *m_unit = nullptr;
};

#endif // KELVTOOLREDEYEWIDGET_H
