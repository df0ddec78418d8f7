#ifndef KELVCOLORBUTTONDIALOG_H
#define KELVCOLORBUTTONDIALOG_H

#include <QColor>
#include <QColorDialog>
#include <QObject>

#include <functional>
#include <memory>

class QPushButton;

// A panel's push button that shows a colour and opens its own colour dialog (created
// once, without a parent). While the dialog is open every change of its colour goes to
// `change` (which stores it in the tool and previews) and onto the button; OK keeps the
// dialog's colour, Cancel puts back the colour from before and hands that on again.
class KelvColorButtonDialog : public QObject
{
    Q_OBJECT

public:
    using Getter = std::function<QColor()>;
    using Change = std::function<void(const QColor &)>;

    KelvColorButtonDialog(QPushButton *button, QColor initial, Getter current, Change change,
                          QObject *parent = nullptr);
    ~KelvColorButtonDialog() override;

    // Paints the button in the colour ("background:#rrggbb").
    void showColor(const QColor &color);
    // The button's click: the dialog runs modally through the message sink.
    void run();

    QColorDialog *dialog() const { return m_dialog.get(); }
    QPushButton *button() const { return m_button; }
    // The colour the button kept after its last dialog.
    QColor color() const { return m_color; }

signals:
    // The dialog's colour as it changes, after it reached the tool.
    void colorSelected(const QColor &color);

private:
    void dialogColorChanged(const QColor &color);

    QPushButton *m_button;
    QColor m_color;
    Getter m_current;
    Change m_change;
    std::unique_ptr<QColorDialog> m_dialog;
};

#endif // KELVCOLORBUTTONDIALOG_H
