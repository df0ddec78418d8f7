#ifndef KELVBATCHACTIONPLACEMENTWIDGET_H
#define KELVBATCHACTIONPLACEMENTWIDGET_H

#include <QPoint>
#include <QWidget>

class QLayout;
class QSlider;
class QSpinBox;

// What the logo and text editors have in common: where the mark goes (an edge or the
// centre in each direction, with a margin from a chosen edge) and its opacity.
// Alignments are the toolkit's codes: 1 left, 2 right, 4 centre; 32 top, 64 bottom,
// 128 centre.
class KelvBatchActionPlacementWidget : public QWidget
{
    Q_OBJECT

public:
    QPoint getMargin() const;
    int getHAlignment() const { return m_hAlignment; }
    int getVAlignment() const { return m_vAlignment; }
    // The opacity slider's value over 100.
    float getOpacity() const;

public slots:
    void on_leftRadio_toggled(bool on);
    void on_rightRadio_toggled(bool on);
    void on_horizontalCenterRadio_toggled(bool on);
    void on_topRadio_toggled(bool on);
    void on_bottomRadio_toggled(bool on);
    void on_verticalCenterRadio_toggled(bool on);

protected:
    explicit KelvBatchActionPlacementWidget(QWidget *parent = nullptr);
    // The two position groups side by side.
    QLayout *buildPositionGroups();
    // "Opacity:" with its slider and spin box, each following the other.
    QLayout *buildOpacityRow();
    // The "Ok" and "Cancel" buttons (okBtn, cancelBtn) between spacers, for the editor to connect.
    QLayout *buildButtonRow();

private:
    void setHorizontal(int alignment);
    void setVertical(int alignment);

    int m_hAlignment = 4;
    int m_vAlignment = 128;
    QSpinBox *m_horSpin = nullptr;
    QSpinBox *m_verSpin = nullptr;
    QSlider *m_opacitySlider = nullptr;
};

#endif // KELVBATCHACTIONPLACEMENTWIDGET_H
