#ifndef KELVINSIDETOOLIMAGESIZEWIDGET_H
#define KELVINSIDETOOLIMAGESIZEWIDGET_H

#include <QWidget>

#include <memory>

class KelvInsideToolImageSize;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QValidator;

// The form of "Image Size": the new size in pixels (or percent of the current size) and
// as a document size in physical units at a resolution, kept consistent while the user
// types. OK checks the size against the limits and calls the command back.
// The unit mode, the proportion lock and the resampling algorithm persist between
// openings; everything else is set again by setImageSize.
class KelvInsideToolImageSizeWidget : public QWidget
{
    Q_OBJECT

public:
    // Inches per centimetre.
    static constexpr double k = 0.3937007874;

    explicit KelvInsideToolImageSizeWidget(QWidget *parent = nullptr);
    ~KelvInsideToolImageSizeWidget() override;

    void setTool(KelvInsideToolImageSize *tool) { m_tool = tool; }
    // The canvas size at opening; fills every field.
    void setImageSize(int width, int height);
    // The new size in whole pixels, halves up.
    int getNewWidth() const;
    int getNewHeight() const;
    int getResizeFilter() const { return m_filter; }

    // value × 10^decimals, plus 0.5, truncated, divided by 10^decimals.
    static double roundTo(double value, int decimals);
    // The new width or height in a document unit (0 percent, 1 inches, 2 cm, 3 mm).
    double documentWidthIn(int unit) const;
    double documentHeightIn(int unit) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_pixelRadio_toggled(bool checked);
    void on_percentRadio_toggled(bool checked);
    void on_constrainProportionCheck_stateChanged(int state);
    void on_cancelBtn_clicked();
    void on_okBtn_clicked();
    void on_heightEdit_textChanged(const QString &text);
    void on_widthEdit_textChanged(const QString &text);
    void on_algorithmSelect_currentIndexChanged(int index);
    void on_sWidthEdit_textChanged(const QString &text);
    void on_sHeightEdit_textChanged(const QString &text);
    void on_sResolutionEdit_textChanged(const QString &text);
    void on_sWidthUnit_currentIndexChanged(int index);
    void on_sHeightUnit_currentIndexChanged(int index);
    void on_sResolutionUnit_currentIndexChanged(int index);

private:
    // One side of the picture: its fields and values, so that width and height share
    // the handlers.
    struct Side {
        QLineEdit *pixels = nullptr;
        QLabel *measure = nullptr;
        QLineEdit *document = nullptr;
        QComboBox *unit = nullptr;
        double oldValue = 0;
        double newValue = 0;
    };

    void buildForm();
    void initDocumentFields();
    void updatePixelFields();
    void pixelsEdited(Side &side, Side &other, const QString &text);
    void documentEdited(Side &side, Side &other, const QString &text);
    void unitChanged(Side &side, Side &other, int index);
    double documentIn(const Side &side, int unit) const;
    double pixelsFrom(const Side &side, double value, int unit) const;
    void showDocumentSize(Side &side, int digits);
    void hideDialog();

    Side m_width;
    Side m_height;
    double m_resolution = 72;
    int m_filter = 2;
    bool m_constrain = true;
    bool m_percent = false;
    bool m_updating = true;
    KelvInsideToolImageSize *m_tool = nullptr;

    QRadioButton *m_pixelRadio = nullptr;
    QRadioButton *m_percentRadio = nullptr;
    QLineEdit *m_resolutionEdit = nullptr;
    QComboBox *m_resolutionUnit = nullptr;
    QComboBox *m_algorithm = nullptr;
    QCheckBox *m_constrainCheck = nullptr;
    // Made anew at each update of the pixel fields.
    std::unique_ptr<QValidator> m_widthValidator;
    std::unique_ptr<QValidator> m_heightValidator;
    std::unique_ptr<QValidator> m_documentValidator;
};

#endif // KELVINSIDETOOLIMAGESIZEWIDGET_H
