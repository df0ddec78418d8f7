#ifndef KELVTOOLSELECTIONWIDGET_H
#define KELVTOOLSELECTIONWIDGET_H

#include <QWidget>

#include <memory>

class KelvToolSelectionBase;
class QAbstractButton;
class QDoubleSpinBox;
namespace Ui {
class KelvToolSelectionWidgetClass;
}

// The mode panel of a selection tool: new, add, subtract and intersect, and the
// feather radius. The buttons choose the tool's panel mode; syncModeButtons() shows
// the selection's current mode without choosing it.
class KelvToolSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolSelectionWidget(KelvToolSelectionBase *tool, QWidget *parent = nullptr);
    ~KelvToolSelectionWidget() override;

    // Checks the button of the selection's mode (new without a document); the click
    // leaves the panel mode alone.
    void syncModeButtons();
    // The button of a mode (0 new … 3 intersect); null for other values.
    QAbstractButton *modeButton(int mode) const;
    QDoubleSpinBox *featherSpin() const;

private slots:
    void on_newBtn_clicked();
    void on_addBtn_clicked();
    void on_substractBtn_clicked();
    void on_intersectBtn_clicked();
    void on_featherSpin_valueChanged(double value);

private:
    void chooseMode(int mode);

    std::unique_ptr<Ui::KelvToolSelectionWidgetClass> m_ui;
    KelvToolSelectionBase *m_tool;
    bool m_choosing = false; // cleared while the panel clicks a button itself
};

#endif // KELVTOOLSELECTIONWIDGET_H
