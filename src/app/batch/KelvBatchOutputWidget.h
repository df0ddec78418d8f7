#ifndef KELVBATCHOUTPUTWIDGET_H
#define KELVBATCHOUTPUTWIDGET_H

#include <QString>
#include <QStringList>
#include "KelvBatchPanel.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QSpinBox;

// Step 3 of the batch dialog: where the outputs go (next to each input with a prefix or
// a suffix, or into another folder with the names unchanged), their format and the JPEG
// quality; turns each input path into its output path for a run.
class KelvBatchOutputWidget : public KelvBatchPanel
{
    Q_OBJECT

public:
    explicit KelvBatchOutputWidget(QWidget *parent = nullptr);

    // True when the outputs have a folder; otherwise the user is told and false.
    bool checkOutputFolder();
    // True when no output of the run is one of its inputs or the output of an earlier
    // input; otherwise the user is told which files meet, and false.
    bool checkOutputPaths(const QStringList &inputs);
    QString outputPathFor(const QString &input) const;
    QStringList outputPathsFor(const QStringList &inputs) const;
    int getQuality() const { return m_quality; }
    QString getFormat() const { return m_format; }

public slots:
    void on_folderBtn_clicked();
    void on_formatSelect_currentIndexChanged(const QString &text);
    void on_qualitySlider_valueChanged(int value);
    void on_prefixEdit_textChanged(const QString &text);
    void on_suffixEdit_textChanged(const QString &text);
    void on_prefixRadio_toggled(bool on);
    void on_suffixRadio_toggled(bool on);
    void on_sameFolderGroup_toggled(bool on);
    void on_differentFolderGroup_toggled(bool on);
    // Preselects the format of the demo picture when it is one of the output formats.
    void onDemoPictureLoaded(const QString &path);

private:
    void buildForm();
    void connectForm();

    bool m_sameFolder = true;
    bool m_usePrefix = true;
    QString m_prefix;
    QString m_suffix;
    QString m_format = QStringLiteral("jpg");
    QString m_folder;
    int m_quality = 100;

    QGroupBox *m_sameFolderGroup;
    QGroupBox *m_differentFolderGroup;
    QRadioButton *m_prefixRadio;
    QRadioButton *m_suffixRadio;
    QLineEdit *m_prefixEdit;
    QLineEdit *m_suffixEdit;
    QLineEdit *m_folderEdit;
    QComboBox *m_formatSelect;
    QLabel *m_qualityLabel;
    QSlider *m_qualitySlider;
    QSpinBox *m_qualitySpin;
};

#endif // KELVBATCHOUTPUTWIDGET_H
