#ifndef KELVTOOLHDRWIDGET_H
#define KELVTOOLHDRWIDGET_H

#include "KelvHDRGlobal.h"

#include <QSize>
#include <QWidget>

class KelvToolHDR;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// The form of the HDR merge command: the list of source pictures with their thumbnails,
// the OpenCL and alignment options, and OK and Cancel.
class KELVHDR_EXPORT KelvToolHDRWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kThumbnailWidth = 160;
    static constexpr int kThumbnailHeight = 120;

    explicit KelvToolHDRWidget(QWidget *parent = nullptr);

    void setTool(KelvToolHDR *tool);
    // Lists the tool's pictures with their thumbnails; OK needs two or more.
    void updateFileList();

    // The thumbnail size of a picture: within 160 x 120, aspect kept, never enlarged.
    static QSize thumbnailSize(const QSize &picture);
    // "Image files( *.bmp *.gif ...)" over every format the image reader knows.
    static QString imageFilter();

public slots:
    void showEvent(QShowEvent *event) override;
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();
    void on_browseBtn_clicked();
    void on_removeBtn_clicked();
    void on_alignCheck_clicked();
    void on_cudaCheck_clicked();
    void on_deviceButton_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Escape acts as Cancel.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildForm();
    void retranslateUi();
    void hideDialog();
    // The selected device's name on its button, cut with "…" where the button is narrower
    // (a driver's name can be long); the whole name is the tool tip.
    void showDeviceName();

    KelvToolHDR *m_tool = nullptr;
    bool m_openCLAvailable = false;
    QGroupBox *m_sourceBox = nullptr;
    QLabel *m_label = nullptr;
    QListWidget *m_fileList = nullptr;
    QPushButton *m_browseBtn = nullptr;
    QPushButton *m_removeBtn = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QGroupBox *m_optionsBox = nullptr;
    QCheckBox *m_cudaCheck = nullptr;
    QPushButton *m_deviceButton = nullptr;
    QCheckBox *m_alignCheck = nullptr;
};

#endif // KELVTOOLHDRWIDGET_H
