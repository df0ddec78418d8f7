#ifndef IKELVINSIDETOOL_H
#define IKELVINSIDETOOL_H

#include "IKelvTool.h"

class IKelvUIManager;

// A command-like tool of the main program or a feature library. It is started only
// through the second form of active, which hands it the main window's services.
class KELVCORE_EXPORT IKelvInsideTool : public IKelvTool
{
    Q_OBJECT

public:
    explicit IKelvInsideTool(QObject *parent);

    // Does nothing: an inside tool needs the main window's services to start.
    void active(KelvContext *context) override;
    virtual void active(KelvContext *context, IKelvUIManager *manager) = 0;
};

#endif // IKELVINSIDETOOL_H
