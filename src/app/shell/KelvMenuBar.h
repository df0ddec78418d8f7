#ifndef KELVMENUBAR_H
#define KELVMENUBAR_H

#include <QMenuBar>

// The main window's menu bar, built from menu_design.xml and shown in the outer frame's
// title bar.
class KelvMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit KelvMenuBar(QWidget *parent = nullptr);

public slots:
    // Opens the file that the triggering recent-file action names.
    void onRecentFileOpen();
};

#endif // KELVMENUBAR_H
