#ifndef KELVINSIDETOOLNEWWIDGET_H
#define KELVINSIDETOOLNEWWIDGET_H

#include <QColor>
#include <QWidget>

class KelvInsideToolNew;
class QComboBox;
class QDomElement;
class QLineEdit;

// The form of "New": the new document's name, size, resolution and background, typed
// in pixels, inches, centimetres or millimetres or picked from the presets of
// doc_preset.xml (plus the size of a picture on the clipboard). OK checks the fields
// against the limits and calls the command back.
class KelvInsideToolNewWidget : public QWidget
{
    Q_OBJECT

public:
    // Inches per centimetre.
    static constexpr double k = 0.3937007874;

    explicit KelvInsideToolNewWidget(QWidget *parent = nullptr);

    void setTool(KelvInsideToolNew *tool) { m_tool = tool; }
    // Before each showing: notes the clipboard picture and applies the first preset again.
    void refresh();

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    double getResolution() const { return m_resolution; }
    QColor getBackground() const { return m_background; }
    QString getName() const;

    // The resource of the configured language when there is one, else the default.
    static QString presetFilePath(QString fileName);
    // With both names null refills the preset list; with a preset name fills its size
    // list (size name null) or applies one of its sizes.
    void loadPresets(QString path, QString presetName, QString sizeName);
    // Warns about an out-of-range field (0 width, 1 height) and puts the closest
    // allowed value in it.
    void checkSizeField(int which);
    void checkResolutionField();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();
    void on_presetBox_currentIndexChanged(int index);
    void on_sizeBox_currentIndexChanged(int index);
    void on_widthEdit_editingFinished();
    void on_heightEdit_editingFinished();
    void on_resolutionEdit_editingFinished();
    void on_widthUnit_currentIndexChanged(int index);
    void on_heightUnit_currentIndexChanged(int index);
    void on_resolutionUnit_currentIndexChanged(int index);
    void on_bgSelect_currentIndexChanged(int index);

private:
    void buildForm();
    void apply(const QDomElement &element);
    void recomputeAll();
    int pixelsFrom(QLineEdit *field, int unit) const;
    void showSideIn(QLineEdit *field, int pixels, int unit);
    void hideDialog();

    int m_width = 1024;
    int m_height = 768;
    double m_resolution = 72.0;
    QColor m_background = QColor(255, 255, 255, 255);
    KelvInsideToolNew *m_tool = nullptr;
    bool m_clipboard = false;
    int m_clipboardWidth = 0;
    int m_clipboardHeight = 0;

    QLineEdit *m_nameEdit = nullptr;
    QComboBox *m_presetBox = nullptr;
    QComboBox *m_sizeBox = nullptr;
    QLineEdit *m_widthEdit = nullptr;
    QLineEdit *m_heightEdit = nullptr;
    QLineEdit *m_resolutionEdit = nullptr;
    QComboBox *m_widthUnit = nullptr;
    QComboBox *m_heightUnit = nullptr;
    QComboBox *m_resolutionUnit = nullptr;
    QComboBox *m_bgSelect = nullptr;
};

#endif // KELVINSIDETOOLNEWWIDGET_H
