#ifndef KELVCHANNELSWIDGET_H
#define KELVCHANNELSWIDGET_H

#include <QWidget>

// The channels panel of the side bar. For now an empty page that the main window can
// lock and unlock; the channel table itself is not built yet.
class KelvChannelsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvChannelsWidget(QWidget *parent = nullptr);
};

#endif // KELVCHANNELSWIDGET_H
