#ifndef KELVTOOLBACKGROUNDMONOBRUSH_H
#define KELVTOOLBACKGROUNDMONOBRUSH_H

#include "KelvToolGlslPaintBase.h"

#include <QPointer>

#include <memory>

class KelvBackgroundMonoPainter;
class KelvHistoryMemo;
class KelvToolBackgroundMonoWidget;

// The background mono brush: its activation turns the whole active layer monochrome (one
// undo step, recorded before the pass), and its strokes paint the layer's own colours
// back where the brush goes, so that only the painted subject keeps its colour.
//
// Leaving the tool without having painted takes the conversion back: undone when it is
// still the newest step of the history, otherwise the colours of the snapshot come back
// as a step of their own, so that no step made meanwhile is ever undone. Undoing the
// conversion before painting tells the user, leaves the tool and drops the steps to redo.
//
// The program comes from the colour tools' plug-in; without it the tool is refused and
// the layer stays as it was.
class KelvToolBackgroundMonoBrush : public KelvToolGlslPaintBase
{
    Q_OBJECT

public:
    explicit KelvToolBackgroundMonoBrush(QObject *parent);
    ~KelvToolBackgroundMonoBrush() override;

    void active(KelvContext *context) override;
    void disActive() override;
    QWidget *getWidget() override;
    void afterUndo() override;
    void initParamWidget() override;
    void showWidget() override;
    void hideWidget() override;
    void deleteWidget() override;
    void setToolInfo() override;
    void passParamsToShader() override;

    // Changes of the layer list that leave the converted layer active (an undo step
    // announces one) keep the brush as it is: starting again would take the conversion
    // back and make it anew.
    void onLayerListChanged() override;

    KelvBackgroundMonoPainter *getMonoPainter() const { return m_monoPainter.get(); }
    bool isWatchingUndo() const { return m_watchUndo; }
    bool revertsOnExit() const { return m_revertOnExit; }

protected:
    // For a brush of the same kind with another program and bar: no panel of this
    // class is made.
    KelvToolBackgroundMonoBrush(QObject *parent, const QString &shaderPath);

private:
    // Whether the conversion memo has been undone (or was trimmed off the history).
    bool conversionUndone() const;
    void revertConversion();
    void restoreSnapshotColours();

    std::unique_ptr<KelvBackgroundMonoPainter> m_monoPainter;
    // The main window may adopt the bar: the tool never deletes it twice.
    QPointer<KelvToolBackgroundMonoWidget> m_bar;
    QPointer<KelvHistoryMemo> m_conversionMemo; // owned by the history
    int m_conversionLayer = -1;                 // permanent index of the converted layer
    bool m_watchUndo = true;
    bool m_revertOnExit = false;
    bool m_changedBeforeConversion = false; // whether the document had changes before it
};

#endif // KELVTOOLBACKGROUNDMONOBRUSH_H
