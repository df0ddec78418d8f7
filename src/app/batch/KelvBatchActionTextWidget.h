#ifndef KELVBATCHACTIONTEXTWIDGET_H
#define KELVBATCHACTIONTEXTWIDGET_H

#include "KelvBatchActionPlacementWidget.h"

#include <QColor>
#include <QFont>
#include <QString>

class QComboBox;
class QFontComboBox;
class QPushButton;
class QTextEdit;

// The editor of a text action: the text with its font, size, style and colour, its
// placement and its opacity. The text box shows the chosen look; OK emits addTextAction().
class KelvBatchActionTextWidget : public KelvBatchActionPlacementWidget
{
    Q_OBJECT

public:
    explicit KelvBatchActionTextWidget(QWidget *parent = nullptr);

    QString getText() const;
    QColor getColor() const { return m_color; }
    QFont getFont() const { return m_font; }

signals:
    void addTextAction();
    void hideWidget();

public slots:
    void on_fontSelect_activated(const QString &family);
    void on_boldBtn_clicked(bool on);
    void on_italicBtn_clicked(bool on);
    void on_underlineBtn_clicked(bool on);
    void on_sizeSelect_activated(const QString &text);
    void on_sizeSelect_editTextChanged(const QString &text);
    void on_colorBtn_clicked(bool);
    void on_textEdit_textChanged();
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    QLayout *buildFontRows();
    QPushButton *addStyleButton(const char *name, const QString &text);
    // Gives the whole text, and what is typed next, the chosen look.
    void applyTextFormat();
    void showColor();

    QFont m_font;
    QColor m_color = QColor(0xFF, 0x66, 0x00);
    bool m_formattingReady = false;
    QFontComboBox *m_fontSelect;
    QComboBox *m_sizeSelect;
    QPushButton *m_boldBtn;
    QPushButton *m_italicBtn;
    QPushButton *m_underlineBtn;
    QPushButton *m_colorBtn;
    QTextEdit *m_textEdit;
};

#endif // KELVBATCHACTIONTEXTWIDGET_H
