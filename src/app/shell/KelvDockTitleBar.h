#ifndef KELVDOCKTITLEBAR_H
#define KELVDOCKTITLEBAR_H

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolBar;

// The title bar of the main window's docks: a close button, the title, an information
// text and a tool bar for the owner's buttons. Pressing and dragging it does not move
// or float its dock.
class KelvDockTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit KelvDockTitleBar(QWidget *parent = nullptr);

    // The owner's buttons go here.
    QToolBar *getToolBar() const { return m_toolBar; }
    void hideCloseButton();

    // A double click collapses or expands the dock (or emits doubleClicked() when the
    // bar is not on a KelvDockWidget).
    bool doubleClickToggles = false;

signals:
    void doubleClicked();
    // The close button hid the dock.
    void closeDock();
    // Shows the text in the information label.
    void updateInfo(QString text);

public slots:
    void on_closeBtn_clicked();

protected:
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QHBoxLayout *m_layout = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_infoLabel = nullptr;
    QToolBar *m_toolBar = nullptr;
    QToolBar *m_closeBar = nullptr;
};

#endif // KELVDOCKTITLEBAR_H
