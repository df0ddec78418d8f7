#ifndef KELVCHANNELLEVELSWIDGET_H
#define KELVCHANNELLEVELSWIDGET_H

#include "KelvFilterWidget.h"
#include "KelvLevelsParameter.h"

#include <memory>

class KelvChannelLevels;
class QLineEdit;

namespace Ui {
class KelvChannelLevelsWidgetClass;
}

// The Mask Levels panel: the picture's histogram, the input slider (black, gray and
// white pointers) and the output slider (black and white), each mirrored by edits. It
// edits the tool's record of its channel list's entry, always "RGB" since the list is
// hidden; each accepted change rebuilds the tool's table and previews. Levels typed out
// of their range are corrected with a message, slider moves silently.
class KelvChannelLevelsWidget : public KelvFilterWidget
{
    Q_OBJECT

public:
    explicit KelvChannelLevelsWidget(QWidget *parent = nullptr);
    ~KelvChannelLevelsWidget() override;

    void setTool(KelvChannelLevels *tool) { m_tool = tool; }
    // The tool's four records, in the channel list's order.
    void setParameters(KelvLevelsParameter *records) { m_records = records; }
    // After the tool reset its records: edits, validators, sliders, "RGB", histogram.
    void initPanel();
    // The edited record into the five edits.
    void refreshEdits();
    // The pointers from the edits.
    void refreshSliders();

private slots:
    void on_channelCBox_currentIndexChanged(int index);
    void on_inputColorWidget_valueChanged(int pointer, float value);
    void on_outputColorWidget_valueChanged(int pointer, float value);
    void on_inputLowEdit_editingFinished();
    void on_inputHighEdit_editingFinished();
    void on_outputLowEdit_editingFinished();
    void on_outputHighEdit_editingFinished();
    void on_inputMidEdit_textEdited(const QString &text);
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    KelvLevelsParameter &record();
    // Stores the edit's number into `level` of the record, kept within the range its
    // partner leaves; a corrected value is announced with the limits and written back
    // into the edit. Then the update step.
    void storeTyped(QLineEdit *edit, KelvLevelsParameter::Level level);
    // The sliders, then the tool's table and a preview.
    void applyChange();

    std::unique_ptr<Ui::KelvChannelLevelsWidgetClass> m_ui;
    KelvChannelLevels *m_tool = nullptr;
    KelvLevelsParameter *m_records = nullptr;
};

#endif // KELVCHANNELLEVELSWIDGET_H
