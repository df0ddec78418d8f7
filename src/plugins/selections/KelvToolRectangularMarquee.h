#ifndef KELVTOOLRECTANGULARMARQUEE_H
#define KELVTOOLRECTANGULARMARQUEE_H

#include "KelvToolBoxSelectionBase.h"

#include <QPointer>

class KelvToolRectangularMarqueeWidget;

// The rectangle selection: a dragged box, or one typed into its numeric panel as start
// point, width and height. The selection fills a rectangle up to and including the
// pixels of its corners, so the corners count as pixels: the panel shows the box as
// X, Y, W and H of whole pixels, and a typed W of 100 selects 100 columns from X.
// Ignores the mouse while the document picks colours.
class KelvToolRectangularMarquee : public KelvToolBoxSelectionBase
{
    Q_OBJECT

public:
    explicit KelvToolRectangularMarquee(QObject *parent);
    ~KelvToolRectangularMarquee() override;

    void active(KelvContext *context) override;
    void disActive() override;
    // The mode panel and the numeric panel side by side.
    QWidget *getWidget() override;
    KelvToolRectangularMarqueeWidget *getMarqueeWidget() const { return m_marqueeWidget; }

    // Shows the box in the numeric panel, each corner limited to the canvas; a changed
    // text moves the corners as if typed. Nothing without a current document.
    void updateMarqueePanel(int x1, int y1, int x2, int y2);

public slots:
    void onDrawFeedback() override;
    void on_startXEdit_textChanged(const QString &text);
    void on_startYEdit_textChanged(const QString &text);
    void on_widthEdit_textChanged(const QString &text);
    void on_heightEdit_textChanged(const QString &text);
    void on_okBtn_clicked();

protected:
    std::unique_ptr<KelvSelectionPath> makePath() const override;
    bool ignoresPointer() const override;
    void cornersChanged() override;

private:
    void panelEdited();

    QPointer<QWidget> m_container; // until a tool bar takes it over
    KelvToolRectangularMarqueeWidget *m_marqueeWidget = nullptr; // a child of the container
};

#endif // KELVTOOLRECTANGULARMARQUEE_H
