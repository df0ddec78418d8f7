#ifndef KELVTOOLQUICKSELECT_H
#define KELVTOOLQUICKSELECT_H

#include "KelvToolSelectionBase.h"

#include <QImage>

class KelvFilterContainer;
class KelvToolQuickSelectWidget;

// Quick select: cuts the foreground out of the document in a modal window of its own
// and turns the result into the selection, deleting the background from the active layer.
class KelvToolQuickSelect : public KelvToolSelectionBase
{
    Q_OBJECT

public:
    explicit KelvToolQuickSelect(QObject *parent);
    ~KelvToolQuickSelect() override;

    void active(KelvContext *context) override;
    void disActive() override;
    // The window; null before the first activation.
    QWidget *getWidget() override;

    KelvToolQuickSelectWidget *getWindow() const { return m_window; }
    KelvFilterContainer *getContainer() const { return m_container; }

    // Makes the alpha image (white selected) the selection, stretched to the canvas,
    // lowers the alpha of the active layer outside it in one undo step, leaves the
    // foreground selected and ends the tool.
    void apply(const QImage &alpha);

    // The mask bytes of an alpha image for a canvas of width x height with rows of
    // `stride` bytes: its gray levels, stretched bilinearly when the sizes differ.
    static void alphaToMask(const QImage &alpha, int width, int height, int stride, unsigned char *mask);

private:
    void makeWindow();
    // Tells the user when the active layer's pixels are of a size Delete leaves alone.
    void checkDeletable() const;

    // Both live as long as the tool once made; the container holds the window.
    KelvToolQuickSelectWidget *m_window = nullptr;
    KelvFilterContainer *m_container = nullptr;
};

#endif // KELVTOOLQUICKSELECT_H
