#ifndef IKELVTOOL2_H
#define IKELVTOOL2_H

#include "IKelvTool.h"

class IKelvWidgetRegisterAble;

// A tool that the main window starts with itself as the widget registrar.
class KELVCORE_EXPORT IKelvTool2 : public IKelvTool
{
    Q_OBJECT

public:
    explicit IKelvTool2(QObject *parent);

    using IKelvTool::active;
    virtual void active(KelvContext *context, IKelvWidgetRegisterAble *registrar) = 0;
};

#endif // IKELVTOOL2_H
