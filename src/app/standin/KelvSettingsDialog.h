#ifndef KELVSETTINGSDIALOG_H
#define KELVSETTINGSDIALOG_H

#include <QWidget>

// Stands in for the preferences dialog until it is built: an empty page.
class KelvSettingsDialog : public QWidget
{
    Q_OBJECT

public:
    explicit KelvSettingsDialog(QWidget *parent = nullptr);
};

#endif // KELVSETTINGSDIALOG_H
