#ifndef KELVCOLORPICKER_H
#define KELVCOLORPICKER_H

#include <QColor>
#include <QCursor>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <memory>

class KelvCanvas;
class KelvColorDialog;
class QPushButton;

// The foreground and background colour panel: two overlapping colour buttons. A click
// opens the colour dialog for that colour, and while it is open a click or drag on the
// canvas samples the document's colour; Ctrl and a click samples the whole desktop. The
// colour-range tool and the swatch panel pick through it as well. One per process.
class KelvColorPicker : public QWidget
{
    Q_OBJECT

public:
    enum Target { Foreground = 0, Background = 1 };

    // The one panel, built with `parent` on the first call; later calls ignore it.
    static KelvColorPicker *getInstance(QWidget *parent = nullptr);
    // The panel when it has been built, else null.
    static KelvColorPicker *existingInstance();
    ~KelvColorPicker() override;

    KelvColorDialog *colorDialog() const { return m_dialog.get(); }
    int target() const { return m_target; }
    bool isSampling() const { return !m_canvasLinks.isEmpty(); }

public slots:
    void on_fgColorPicker_clicked();
    void on_bgColorPicker_clicked();
    void pickForegroundColor();
    void pickBackgroundColor();
    void updateButtonColor();
    void onCanvasMouseReleased(int x, int y);
    void onCanvasMouseMoved(int x, int y);
    void onCanvasMouseEntered();
    void onCanvasWheeled();
    void onColorDialogSelected(QColor color);
    void onColorDialogFinished();
    void onColorRangeToolPickStarted();
    void onColorRangeToolPickStoped();
    void hideColorDialog();

private:
    explicit KelvColorPicker(QWidget *parent);

    static KelvCanvas *currentCanvas();
    void setupUi();
    void retranslateUi();
    void pick(Target target, const QColor &current, const QString &title);
    void pickFromDesktop();
    void applyColor(const QColor &color);
    void enterSamplingMode();
    void leaveSamplingMode();
    void sample();

    QPushButton *m_bgColorPicker = nullptr;
    QPushButton *m_fgColorPicker = nullptr;
    QColor m_fgColor;
    QColor m_bgColor;
    int m_target = Foreground;
    std::unique_ptr<KelvColorDialog> m_dialog;
    QCursor m_pickerCursor;
    QColor m_savedColor;
    // The canvas sampled on and its four connections while sampling.
    QPointer<KelvCanvas> m_sampledCanvas;
    QList<QMetaObject::Connection> m_canvasLinks;
};

#endif // KELVCOLORPICKER_H
