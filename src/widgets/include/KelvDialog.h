#ifndef KELVDIALOG_H
#define KELVDIALOG_H

#include "KelvTitleWidget.h"
#include "KelvUILibGlobal.h"

#include <QDialog>
#include <QRect>

#include <optional>

class QMainWindow;
class QVBoxLayout;

// A frameless tool dialog: a KelvTitleWidget above a content widget. The dialog goes
// when its content hides or ends (a content dialog's Escape, Close or Cancel): an empty
// frame, modal at that, would be left with no button to take it away.
class KELVUILIB_EXPORT KelvDialog : public QDialog
{
    Q_OBJECT

public:
    KelvDialog(QWidget *content, KelvTitleWidget::TitleButtonFlag buttons, bool modal,
               QWidget *parent = nullptr, bool maximisable = false);

    using QDialog::show;
    // Shows the dialog; with atCursor it is activated and placed beside the pointer.
    // Otherwise it opens centred over the window it belongs to (its parent's, else the
    // main window's), held on the screen, each time it is shown, unless its owner moved
    // it while hidden, or the user moved it once (by dragging its title bar, say): it
    // opens where the user left it from then on.
    void show(bool atCursor);
    void setWindowTitle(const QString &title);
    // A dialog that goes while it has the keyboard hands it back to the window it
    // belongs to, so that window's menu keys work at once.
    void setVisible(bool visible) override;
    KelvTitleWidget *getTitleWidget() const { return m_titleWidget; }
    bool isMaxed() const { return m_maxed; }
    void moveToCenter();

    // Where a dialog of the given size opens beside the pointer within the available
    // area; a negative coordinate means it does not fit and is centred instead.
    static QPoint placeBesidePointer(const QPoint &pointer, const QSize &size,
                                     const QRect &available);
    // The first top-level main window of the application, or null.
    static QMainWindow *getKelvUI();

signals:
    void maxed(bool maximised);

public slots:
    void showMax();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QVBoxLayout *mainLayout() const { return m_layout; }

private:
    // The window that gets the keyboard back when the dialog goes: its parent's, else
    // the main window's.
    QWidget *keyboardOwner() const;
    // Centres the dialog over that window, within the available area of its screen.
    void placeOverOwner();
    // Moves the shown dialog back onto the available area of its screen where it passes
    // an edge.
    void keepOnScreen();
    // Once the window is on the screen: the toolkit's window stands where the dialog was
    // put, else that place is asked of the window system again.
    void holdPlace();

    bool m_maxed = false;
    QRect m_normalGeometry;
    QVBoxLayout *m_layout = nullptr;
    KelvTitleWidget *m_titleWidget = nullptr;
    QWidget *m_content = nullptr;
    bool m_maximisable = false;
    // Set while the dialog closes its content itself.
    bool m_closingContent = false;
    // Where the user last moved it; none yet.
    std::optional<QPoint> m_userPlace;
    // Where the program last moved it; nowhere yet.
    std::optional<QPoint> m_askedAt;
    // Moved by its owner while hidden, for the next showing.
    bool m_ownerPlaced = false;
};

#endif // KELVDIALOG_H
