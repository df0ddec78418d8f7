#ifndef KELVTOOLQUICKSELECTWIDGET_H
#define KELVTOOLQUICKSELECTWIDGET_H

#include "KelvQuickSelectData.h"

#include <QMainWindow>
#include <QPoint>
#include <QRect>

#include <memory>

class KelvContext;
class KelvToolQuickSelect;
class KelvToolQuickSelectImageBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class Thread;

// The quick-select window: the document scaled to a working image, on which the user
// marks foreground, background and boundary; a worker cuts and mattes it, and OK hands
// the alpha image to the tool.
class KelvToolQuickSelectWidget : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kMaxWidth = KelvQuickSelectData::kMaxWorkingWidth;
    static constexpr int kMaxHeight = KelvQuickSelectData::kMaxWorkingHeight;

    explicit KelvToolQuickSelectWidget(QWidget *parent = nullptr);
    ~KelvToolQuickSelectWidget() override;

    void setTool(KelvToolQuickSelect *tool) { m_tool = tool; }
    QString getTitle() const { return m_title; }
    KelvQuickSelectData &getData() { return m_data; }
    KelvToolQuickSelectImageBox *getImageBox() const { return m_imageBox; }
    Thread *getWorker() const { return m_worker.get(); }
    // From the start of a phase until the window has heard that the worker ended.
    bool isWorking() const;
    // Asks a running phase to stop and waits for the worker to end.
    void stopWorker();
    // Empties the pictures, the view and the graph (the worker must have ended).
    void clearData();

public slots:
    void load(KelvContext *context);
    void mark();
    void matte();
    void reset();
    void apply();
    void line(QPoint p1, QPoint p2, bool inverse);
    void updateImageBox(QRect rect);
    void setPainting(bool on);
    void setMessage(QString text);
    void on_progress(QString text, int value);
    void updateRadius();
    void updateLambda();
    void on_closeButton_clicked();
    void on_markObjButton_clicked();
    void on_markBkgButton_clicked();
    void on_markBndButton_clicked();
    void on_markClrButton_clicked();
    void on_viewImageButton_clicked();
    void on_viewMatteButton_clicked();
    void on_viewAlphaButton_clicked();
    void on_showMarkBox_clicked();
    void selectMatteView();
    void refreshWholeView();

private:
    void buildLayout();
    void connectSignals();
    QWidget *buildMarkBox();
    QWidget *buildBoundaryBox();
    QWidget *buildPenBox();
    QWidget *buildViewBox();
    QPushButton *stepButton(const QString &text, bool checkable);
    QSlider *valueSlider();
    // Makes one mark button the only checked one, coloured; then shows the image.
    void checkMarkButton(QPushButton *button);
    // Starts a phase unless one runs; the controls that would touch the data rest meanwhile.
    void startPhase(int mode);
    void onWorkerFinished();
    void setControlsEnabled(bool on);
    QRgb markColor() const;

    KelvToolQuickSelect *m_tool = nullptr;
    // The name the user knows the tool by, that of its entry in the Select menu (the
    // tool's own name is for look-ups); also the title of the tool's message boxes.
    QString m_title;
    KelvQuickSelectData m_data;
    std::unique_ptr<Thread> m_worker;
    bool m_working = false;

    KelvToolQuickSelectImageBox *m_imageBox = nullptr;
    QPushButton *m_markObjButton = nullptr;
    QPushButton *m_markBkgButton = nullptr;
    QPushButton *m_previewButton = nullptr;
    QPushButton *m_markBndButton = nullptr;
    QPushButton *m_markClrButton = nullptr;
    QPushButton *m_matteButton = nullptr;
    QLabel *m_radiusLabel = nullptr;
    QSlider *m_radiusSlider = nullptr;
    QLabel *m_lambdaLabel = nullptr;
    QSlider *m_lambdaSlider = nullptr;
    QCheckBox *m_showMarkBox = nullptr;
    QRadioButton *m_viewImageButton = nullptr;
    QRadioButton *m_viewMatteButton = nullptr;
    QRadioButton *m_viewAlphaButton = nullptr;
    QPushButton *m_resetButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_statusLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
};

#endif // KELVTOOLQUICKSELECTWIDGET_H
