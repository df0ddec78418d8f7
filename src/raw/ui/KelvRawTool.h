#ifndef KELVRAWTOOL_H
#define KELVRAWTOOL_H

#include "KelvRawGlobal.h"

#include <QObject>
#include <QPointer>
#include <QString>

class KelvRawParamHandler;
class KelvRawToolWidget;
class QWidget;

// A develop tool of the raw dialog. Tools hold no values of their own: every value lives in
// the parameter block of the current raw context, so switching the context switches every
// tool at once. Colour-mapping tools (kind 0) transform the lookup tables; neighbourhood
// tools (kind 1) run passes of their own. The tool manager owns the tools; a panel belongs
// to the category widget that shows it, or to its tool until then.
class KELVRAW_EXPORT KelvRawTool : public QObject
{
    Q_OBJECT

public:
    enum Kind { ColorMapping = 0, NeighborSensitive = 1 };

    ~KelvRawTool() override;

    QString getName() const { return m_name; }
    QString getGuid() const { return m_guid; }
    int getToolKind() const { return m_toolKind; }

    // The option panel; null for the base.
    virtual QWidget *getWidget();
    // Whether the tool changes the picture with the current parameters; false for the base.
    virtual bool isEnabled();
    // Asks the render control for a preview render for this tool.
    virtual void requestRender();
    // Loads the panel from the parameter block; nothing for the base.
    virtual void updateWidget();

    // The parameter block of the current raw context, null without one.
    static KelvRawParamHandler *currentParams();

    KelvRawTool(const KelvRawTool &) = delete;
    KelvRawTool &operator=(const KelvRawTool &) = delete;

protected:
    KelvRawTool(const QString &name, const QString &guid, int toolKind, QObject *parent);
    // Takes the panel, which stays the tool's until a category widget adopts it.
    void setPanel(KelvRawToolWidget *panel);
    KelvRawToolWidget *getPanel() const;

private:
    QString m_name;
    QString m_guid;
    int m_toolKind;
    QPointer<KelvRawToolWidget> m_panel;
};

#endif // KELVRAWTOOL_H
