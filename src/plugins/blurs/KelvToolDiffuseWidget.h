#ifndef KELVTOOLDIFFUSEWIDGET_H
#define KELVTOOLDIFFUSEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolDiffuse;

namespace Ui {
class KelvToolDiffuseWidgetClass;
}

// The diffuse mode as three radio buttons, "Normal", "Darken" and "Lighten". A click
// stores its mode (again, for the checked one) and previews while the panel is updating.
class KelvToolDiffuseWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolDiffuseWidget(QWidget *parent = nullptr);
    ~KelvToolDiffuseWidget() override;

    // Clicks the button of the tool's mode ("Normal" for a mode outside 1 to 3, which
    // the click then stores), then previews once.
    void updateWidget() override;

private slots:
    void on_normalBtn_clicked();
    void on_darkenBtn_clicked();
    void on_lightenBtn_clicked();

private:
    KelvToolDiffuse *tool() const;
    void setMode(int mode);

    std::unique_ptr<Ui::KelvToolDiffuseWidgetClass> m_ui;
};

#endif // KELVTOOLDIFFUSEWIDGET_H
