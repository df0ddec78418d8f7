#ifndef KELVFILTERWIDGET_H
#define KELVFILTERWIDGET_H

#include "KelvCoreGlobal.h"

#include <QWidget>

// The base of every filter's option panel. While a document is shown, the space bar
// held on the panel shows the unfiltered picture and a double click switches between
// it and the preview. The updating flag lets the preset panel set the controls without
// a preview per control: a panel previews after a control changed only while it is set.
class KELVCORE_EXPORT KelvFilterWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvFilterWidget(QWidget *parent);

    bool event(QEvent *event) override;
    // Sets the controls from the tool's parameters; nothing in the base.
    virtual void updateWidget();
    virtual void setUpdating(bool updating);

    bool isUpdating() const { return m_updating; }

protected:
    bool m_updating = true;
};

#endif // KELVFILTERWIDGET_H
