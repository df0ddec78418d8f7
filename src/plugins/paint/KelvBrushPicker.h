#ifndef KELVBRUSHPICKER_H
#define KELVBRUSHPICKER_H

#include <QIcon>
#include <QWidget>

class KelvBrush;
class KelvBrushSelector;
class QHBoxLayout;
class QLabel;
class QListWidgetItem;
class QPushButton;

// The "Brush:" button of a brush tool's option bar: it shows the current tip and opens
// the brush selector below itself. The selector's choices come out of the two signals,
// which the option bar hands to its tool.
class KelvBrushPicker : public QWidget
{
    Q_OBJECT

public:
    // A click this soon after the popup closed does not open it again: the click that
    // closed it by taking the activation would otherwise reopen it at once.
    static constexpr int kReopenPause = 300;

    explicit KelvBrushPicker(QWidget *parent = nullptr);
    ~KelvBrushPicker() override;

    KelvBrushSelector *getSelector() const { return m_selector; }
    QPushButton *getButton() const { return m_button; }
    int getCurrentIndex() const { return m_currentIndex; }
    // The hardness last sent, in percent.
    int getHardness() const { return m_hardness; }

    // The tip's icon drawn centred into the box of a transparent image of the size.
    static QIcon tipIcon(const KelvBrush *tip, QSize size, QRect box);
    // The shared tip an item of the selector's list stands for, or null.
    static KelvBrush *tipOf(const QListWidgetItem *item);
    // A 0..1 value as a whole percentage.
    static int percent(float value);

public slots:
    void setHardness(int hardness);
    void setHardnessSliderValue(int hardness);
    void setBrush(QListWidgetItem *item);
    // Opens the popup, or closes it when it is open.
    void on_brushSelectButton_clicked();

signals:
    void currentBrushChanged(int index);
    void hardnessValueChanged(int hardness);

private:
    KelvBrushSelector *m_selector;
    QHBoxLayout *m_layout;
    QLabel *m_label;
    QPushButton *m_button;
    int m_currentIndex = 0;
    int m_hardness = 70;
};

#endif // KELVBRUSHPICKER_H
