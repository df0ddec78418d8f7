#ifndef KELVINSIDETOOLBASE_H
#define KELVINSIDETOOLBASE_H

#include "IKelvInsideTool.h"

// What every built-in command shares: its identity (tool type "inside", version "1.0"),
// set once by its constructor, and nothing to do on deactivation, init or release.
// A command does its whole work in active(context, ui); until a command's work is
// built, activating it does nothing.
class KelvInsideToolBase : public IKelvInsideTool
{
    Q_OBJECT

public:
    // What the constructor sets: GUID, tool name and info text.
    struct Identity {
        QString guid;
        QString name;
        QString info;
    };

    using IKelvInsideTool::active;
    void active(KelvContext *context, IKelvUIManager *ui) override;
    void disActive() override;
    void init() override;
    void release() override;

protected:
    KelvInsideToolBase(QObject *parent, const Identity &identity);
};

#endif // KELVINSIDETOOLBASE_H
