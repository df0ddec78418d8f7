#ifndef KELVLAYERADDWIDGET_H
#define KELVLAYERADDWIDGET_H

#include <QColor>
#include <QWidget>

class QComboBox;
class QLineEdit;

// The form of the "Add a Layer" dialog: name, size and initial contents of a new raster
// layer. It only holds the chosen values; the layers panel creates the layer when the
// form emits onAddApply().
class KelvLayerAddWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvLayerAddWidget(QWidget *parent = nullptr);

    // Limits the width field to 1..width and the height field to 1..height and fills
    // them with those values.
    void setCanvasSize(int width, int height);

    int layerWidth() const { return m_layerWidth; }
    int layerHeight() const { return m_layerHeight; }
    QColor fillColor() const { return m_fillColor; }
    QLineEdit *nameEdit() const { return m_nameEdit; }

    QSize sizeHint() const override { return QSize(230, 300); }

signals:
    // The user accepted the dialog with a usable size.
    void onAddApply();

public slots:
    void on_widthEdit_textChanged(const QString &text);
    void on_heightEdit_textChanged(const QString &text);
    void on_colorSelect_currentIndexChanged(int index);
    void on_okBtn_clicked();
    void on_pushButton_clicked();

private:
    void buildForm();
    // Both fields hold a whole number within their limits.
    bool hasUsableSize() const;
    void hideDialog();

    int m_layerWidth = 1024;
    int m_layerHeight = 768;
    QColor m_fillColor = QColor(0, 0, 0, 0);
    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_widthEdit = nullptr;
    QLineEdit *m_heightEdit = nullptr;
    QComboBox *m_colorSelect = nullptr;
};

#endif // KELVLAYERADDWIDGET_H
