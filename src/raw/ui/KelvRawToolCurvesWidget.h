#ifndef KELVRAWTOOLCURVESWIDGET_H
#define KELVRAWTOOLCURVESWIDGET_H

#include "KelvRawToolWidget.h"

#include <QPointer>

class KelvRawToolCurves;
class KelvRawToolCurvesDisplay;
class QComboBox;
class QLabel;

// The panel of the two curves tools: the tool name, a channel selector and the curve
// editor. Choosing a channel stores it and shows its curve; it records no history step
// and asks for no render.
class KELVRAW_EXPORT KelvRawToolCurvesWidget : public KelvRawToolWidget
{
    Q_OBJECT

public:
    explicit KelvRawToolCurvesWidget(QWidget *parent = nullptr);

    // Names the panel after the tool and lists its channels.
    void setTool(KelvRawToolCurves *tool);
    KelvRawTool *getTool() override;
    // Points the editor at that curve of the tool's group.
    void showChannel(int channel);

    QComboBox *channelSelector() const { return m_selectChannel; }
    KelvRawToolCurvesDisplay *display() const { return m_display; }

private:
    void onChannelSelected(int index);

    QPointer<KelvRawToolCurves> m_tool;
    QLabel *m_nameLabel;
    QComboBox *m_selectChannel;
    KelvRawToolCurvesDisplay *m_display;
};

#endif // KELVRAWTOOLCURVESWIDGET_H
