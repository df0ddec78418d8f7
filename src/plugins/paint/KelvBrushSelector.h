#ifndef KELVBRUSHSELECTOR_H
#define KELVBRUSHSELECTOR_H

#include <QDialog>

#include <functional>
#include <memory>

class KelvBrushPicker;
class QListWidget;
class QListWidgetItem;
class QSlider;
class QSpinBox;
namespace Ui {
class KelvBrushSelectorClass;
}

// The popup of a brush picker: every shared tip as a 64 x 64 icon and the hardness of
// round tips as a slider with a spin box. A clicked tip and every hardness change go to
// the picker, which relays them to its option bar.
//
// It hides itself when it stops being the active window, on "Ok" and on Escape; while
// it is shown the current document's canvas view emits no mouse presses or releases, so
// the tool under it does not paint.
class KelvBrushSelector : public QDialog
{
    Q_OBJECT

public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    KelvBrushSelector(KelvBrushPicker *picker, QWidget *parent = nullptr);
    ~KelvBrushSelector() override;

    // Milliseconds since the popup was last hidden; a very large value before that.
    qint64 msecsSinceHidden() const;
    // The clock that times the hiding; the process's monotonic clock unless set.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    QListWidget *brushList() const;
    QSlider *hardnessSlider() const;
    QSpinBox *hardnessSpinBox() const;

public slots:
    void on_listWidgetBrushes_itemClicked(QListWidgetItem *item);
    void setHardnessSliderValue(int value);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void fillBrushList();
    qint64 now() const;

    std::unique_ptr<Ui::KelvBrushSelectorClass> m_ui;
    KelvBrushPicker *m_picker;
    Clock m_clock;
    qint64 m_hiddenAt = 0;
    bool m_everHidden = false;
};

#endif // KELVBRUSHSELECTOR_H
