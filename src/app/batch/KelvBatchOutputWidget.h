#ifndef KELVBATCHOUTPUTWIDGET_H
#define KELVBATCHOUTPUTWIDGET_H

#include <QList>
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
    // Settles the run's outputs (made by outputPathsFor) before it starts. False when
    // the run must not start: an output is one of the inputs (also through a symbolic
    // link or another name of the same file) or the output of an earlier input (the user
    // is told which files meet), the user cancelled, or every output was skipped.
    // Files already at output paths are never replaced silently: the user is asked once
    // whether to replace them, skip their pictures (taken out of both lists) or write
    // under numbered names (their outputs renamed).
    bool checkOutputPaths(QStringList &inputs, QStringList &outputs);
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
    // The question about the outputs at `existing` (indices) that would replace files;
    // `identities` are those of the inputs and outputs, which numbered names avoid.
    bool settleExistingOutputs(const QList<int> &existing, QStringList &inputs, QStringList &outputs,
                               const QStringList &identities);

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
