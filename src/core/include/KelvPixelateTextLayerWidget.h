#ifndef KELVPIXELATETEXTLAYERWIDGET_H
#define KELVPIXELATETEXTLAYERWIDGET_H

#include "KelvCoreGlobal.h"

#include <QDialog>
#include <QMargins>

class QCheckBox;
class QLineEdit;

// Asks how far the raster layer made from a text layer reaches beyond the text (0 to
// 200 pixels a side), or whether it covers the whole canvas.
class KELVCORE_EXPORT KelvPixelateTextLayerWidget : public QDialog
{
    Q_OBJECT

public:
    KelvPixelateTextLayerWidget();
    ~KelvPixelateTextLayerWidget() override;

    bool expandsToCanvas() const;
    // The four margins as typed, each 0 to 200; an empty edit counts as 0.
    QMargins margins() const;

private slots:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    void buildForm();

    QLineEdit *m_leftEdit = nullptr;
    QLineEdit *m_rightEdit = nullptr;
    QLineEdit *m_topEdit = nullptr;
    QLineEdit *m_bottomEdit = nullptr;
    QCheckBox *m_expandCanvasCheck = nullptr;
};

#endif // KELVPIXELATETEXTLAYERWIDGET_H
