#ifndef KELVTOOLREPAIR_H
#define KELVTOOLREPAIR_H

#include "KelvToolSnapshotPaintBase.h"

#include <QPointer>

#include <memory>

class KelvRepairPainter;
class KelvToolRepairWidget;

// The repair tool: painting over a small blemish replaces it by a blend of the pixels just
// outside the brush. Pixels come from a snapshot of the layer taken at activation and
// refreshed after undo steps only, so every stroke of an activation reads the layer as it
// was then.
class KelvToolRepair : public KelvToolSnapshotPaintBase
{
    Q_OBJECT

public:
    explicit KelvToolRepair(QObject *parent);
    ~KelvToolRepair() override;

    QWidget *getWidget() override;
    void initParamWidget() override;
    void showWidget() override;
    void hideWidget() override;
    void setToolInfo() override;

    // 0 to 1.
    void setRepairStrength(float strength);
    float getRepairStrength() const { return m_strength; }
    KelvToolRepairWidget *getOptionBar() const;
    KelvRepairPainter *getRepairPainter() const { return m_ownPainter.get(); }

protected:
    void setSourcePicture(KelvPictureHost *snapshot) override;

private:
    float m_strength = 0.5f;
    std::unique_ptr<KelvRepairPainter> m_ownPainter;
    // The main window may adopt the bar: the tool never deletes it twice.
    QPointer<KelvToolRepairWidget> m_bar;
};

#endif // KELVTOOLREPAIR_H
