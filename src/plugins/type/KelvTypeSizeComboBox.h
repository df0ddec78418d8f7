#ifndef KELVTYPESIZECOMBOBOX_H
#define KELVTYPESIZECOMBOBOX_H

#include <QComboBox>
#include <QElapsedTimer>

// The font-size box of the text tool's bar. It reports Esc and remembers when a key was
// last pressed in it, so the bar can tell a size picked with the mouse from a typed one.
class KelvTypeSizeComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit KelvTypeSizeComboBox(QWidget *parent = nullptr);

    // Milliseconds since the last key press in the box; very large before the first.
    qint64 msecsSinceLastKey() const;

signals:
    void escPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void noteKey(QKeyEvent *event);

    QElapsedTimer m_lastKey;
};

#endif // KELVTYPESIZECOMBOBOX_H
