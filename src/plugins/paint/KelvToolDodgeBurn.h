#ifndef KELVTOOLDODGEBURN_H
#define KELVTOOLDODGEBURN_H

#include "KelvToolSnapshotPaintBase.h"

#include <QPointer>

#include <memory>

class KelvDodgeBurnPainter;
class KelvToolDodgeBurnWidget;

// The dodge tool (lightens) and the burn tool (darkens), one class told apart by the
// dodge flag: each tones the shadows, the midtones or the highlights under the brush by
// an exposure from 0 to 1. The tone curve is applied to a snapshot of the layer, which
// is refreshed after every stroke and undo step: one stroke tones a place once, a second
// stroke tones it again.
class KelvToolDodgeBurn : public KelvToolSnapshotPaintBase
{
    Q_OBJECT

public:
    KelvToolDodgeBurn(QObject *parent, bool dodge);
    ~KelvToolDodgeBurn() override;

    QWidget *getWidget() override;
    void initParamWidget() override;
    void showWidget() override;
    void hideWidget() override;
    void setToolInfo() override;

    // 0 to 1.
    void setExposure(float exposure);
    // 0 shadows, 1 midtones, 2 highlights.
    void setToneRange(int range);

    bool isDodge() const { return m_dodge; }
    float getExposure() const { return m_exposure; }
    int getToneRange() const { return m_toneRange; }
    KelvToolDodgeBurnWidget *getOptionBar() const;
    KelvDodgeBurnPainter *getDodgeBurnPainter() const { return m_ownPainter.get(); }

protected:
    void setSourcePicture(KelvPictureHost *snapshot) override;

private:
    bool m_dodge;
    float m_exposure = 1.0f;
    int m_toneRange = 0;
    std::unique_ptr<KelvDodgeBurnPainter> m_ownPainter;
    // The main window may adopt the bar: the tool never deletes it twice.
    QPointer<KelvToolDodgeBurnWidget> m_bar;
};

#endif // KELVTOOLDODGEBURN_H
