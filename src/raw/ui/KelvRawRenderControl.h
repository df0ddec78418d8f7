#ifndef KELVRAWRENDERCONTROL_H
#define KELVRAWRENDERCONTROL_H

#include "KelvRawGlobal.h"
#include "KelvRawTool.h"

#include <QObject>
#include <QPointer>

class KelvRawColorTable;

// Keeps the raw preview's lookup tables up to date. The enabled colour tools in front of
// the tool being edited are composed once into the before table, those behind it into the
// after table; while the same tool is edited only its own transform is recomputed into the
// final table, the one that is uploaded. One instance in the process; GUI thread only.
class KELVRAW_EXPORT KelvRawRenderControl : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTableDimension = 65536;

    // The render control, created on the first call with that parent (the raw canvas).
    static KelvRawRenderControl *getInstance(QObject *parent);
    // The render control when one exists; creates nothing.
    static KelvRawRenderControl *existingInstance();
    ~KelvRawRenderControl() override;

    // Asks for a render for the tool whose parameters changed: nothing while disabled;
    // for no tool or a colour tool the tables are brought up to date first.
    void requestRender(KelvRawTool *tool);
    // Brings the final table up to date for the edited tool (the first tool for null):
    // rebuilds the before and after tables when the tool changed or `force` is set, then
    // composes before, the tool's own transform and after, and uploads.
    void updateTables(KelvRawTool *tool, bool force);
    // The enabled colour tools in front of `tool`, in chain order (none when it is not
    // listed).
    void buildBeforeTable(KelvRawTool *tool);
    // The enabled colour tools behind `tool` (from the second tool when it is not listed).
    void buildAfterTable(KelvRawTool *tool);

    // Render requests are dropped, and panels record no history, while disabled.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    int getTableDimension() const { return kTableDimension; }
    unsigned getRgbTableTexture() const;
    unsigned getHslTableTexture() const;
    // Uploads the final table; false without the raw canvas.
    bool uploadTables();
    // The bit pattern of the final table's flags: 1 RGB, 2 HSL.
    int getChangeFlag() const;

    KelvRawColorTable *getBeforeTable() const { return m_before; }
    KelvRawColorTable *getAfterTable() const { return m_after; }
    KelvRawColorTable *getFinalTable() const { return m_final; }
    KelvRawTool *getCurrentTool() const { return m_currentTool; }

    KelvRawRenderControl(const KelvRawRenderControl &) = delete;
    KelvRawRenderControl &operator=(const KelvRawRenderControl &) = delete;

private:
    explicit KelvRawRenderControl(QObject *parent);
    // Resets `table` and lets the enabled colour tools from `first` to before `last` of
    // the tool list apply themselves, in order.
    static void composeTools(KelvRawColorTable *table, int first, int last);

    KelvRawColorTable *m_before;
    KelvRawColorTable *m_after;
    KelvRawColorTable *m_final;
    QPointer<KelvRawTool> m_currentTool;
    bool m_enabled = false;
};

#endif // KELVRAWRENDERCONTROL_H
