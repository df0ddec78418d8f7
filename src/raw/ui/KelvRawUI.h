#ifndef KELVRAWUI_H
#define KELVRAWUI_H

#include "KelvRawGlobal.h"

#include <QDialog>

class KelvRawCanvas;
class KelvRawContext;
class KelvRawHistogramWidget;
class KelvRawHistoryWidget;
class KelvRawOpenWidget;
class KelvRawPresetsWidget;
class QImage;
class QTabWidget;

// The modal develop dialog of camera-raw pictures: the GPU preview on the left; on the
// right the histogram, a tab per tool category, the history and presets tabs, and the
// open/cancel panel. Made once by the raw facade and reused; between pictures it holds a
// 4 x 4 placeholder context, so the canvas always has one. Open develops the picture at
// full size and hands it over through rawImageConverted; cancel and close drop the
// picture's develop state. GUI thread only.
class KELVRAW_EXPORT KelvRawUI : public QDialog
{
    Q_OBJECT

public:
    explicit KelvRawUI(QWidget *parent = nullptr);
    ~KelvRawUI() override;

    // Sizes the dialog to nine tenths of the primary screen's available area (at least
    // its size hint) and centres it there.
    void prepareToShow();
    // Replaces the current raw context by a 4 x 4 placeholder and destroys the old one.
    void releaseContext();
    // Makes `context` (owned from now on) the current one, shown by the canvas, and
    // destroys the one it replaces.
    void installContext(KelvRawContext *context);

    KelvRawCanvas *getCanvas() const { return m_canvas; }
    KelvRawHistogramWidget *getHistogramWidget() const { return m_histogram; }
    KelvRawHistoryWidget *getHistoryWidget() const { return m_history; }
    KelvRawPresetsWidget *getPresetsWidget() const { return m_presets; }
    KelvRawOpenWidget *getOpenWidget() const { return m_open; }
    QTabWidget *getTabWidget() const { return m_tabs; }

signals:
    // The developed picture (ARGB32 over a KelvMemory buffer it does not own); the
    // receiver takes the image and the buffer.
    void rawImageConverted(QImage *image);

public slots:
    void undo();
    void redo();
    // Develops the current picture at full size, hands it over, releases the context and
    // hides; nothing without a current picture.
    void onOpenBtnClicked();
    // Drops the develop state and any developed picture nobody took, and hides.
    void onCancelBtnClicked();

protected:
    // Drops the develop state (a picture waiting stays) and hides.
    void closeEvent(QCloseEvent *event) override;

private:
    // The history step done: panels, tables, preview and histogram follow the parameters.
    void refreshAfterHistoryStep();
    void buildSidePanel();

    KelvRawCanvas *m_canvas = nullptr;
    QWidget *m_side = nullptr;
    QTabWidget *m_tabs = nullptr;
    KelvRawHistogramWidget *m_histogram = nullptr;
    KelvRawHistoryWidget *m_history = nullptr;
    KelvRawPresetsWidget *m_presets = nullptr;
    KelvRawOpenWidget *m_open = nullptr;
};

#endif // KELVRAWUI_H
