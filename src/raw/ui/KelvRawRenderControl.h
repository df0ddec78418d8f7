#ifndef KELVRAWRENDERCONTROL_H
#define KELVRAWRENDERCONTROL_H

#include "KelvRawGlobal.h"
#include "KelvRawTool.h"

#include <QObject>
#include <QPointer>

class KelvRawColorTable;
class QTimer;

// Schedules the raw preview's renders and keeps its lookup tables up to date. While a
// slider moves, the preview renders at most once per 10 ms busy period; a request that
// comes during the period is remembered and rendered by the 50 ms notifier, so the last
// value is always shown. The enabled colour tools in front of
// the tool being edited are composed once into the before table, those behind it into the
// after table; while the same tool is edited only its own transform is recomputed into the
// final table, the one that is uploaded. One instance in the process; GUI thread only.
class KELVRAW_EXPORT KelvRawRenderControl : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTableDimension = 65536;
    static constexpr int kNotifierPeriod = 50;
    static constexpr int kBusyPeriod = 10;

    // The render control, created on the first call with that parent (the raw canvas).
    static KelvRawRenderControl *getInstance(QObject *parent);
    // The render control when one exists; creates nothing.
    static KelvRawRenderControl *existingInstance();
    ~KelvRawRenderControl() override;

    // Asks for a render for the tool whose parameters changed: nothing while disabled;
    // remembered while busy; otherwise, for no tool or a colour tool the tables are
    // brought up to date first, and the canvas renders, repaints and recounts its
    // histogram.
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
    bool isBusy() const { return m_busy; }
    bool isIdle() const { return m_idle; }
    // Renders done for requests since the control was made.
    int getRenderCount() const { return m_renderCount; }

public slots:
    // Renders a remembered request.
    void onNotifierTimeout();
    // Ends the busy period.
    void onBusyTimeout();

public:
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
    QPointer<KelvRawTool> m_pendingTool;
    QTimer *m_notifier;
    QTimer *m_busyTimer;
    bool m_idle = true;
    bool m_busy = false;
    bool m_enabled = false;
    int m_renderCount = 0;
};

#endif // KELVRAWRENDERCONTROL_H
