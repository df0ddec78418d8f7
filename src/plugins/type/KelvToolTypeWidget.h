#ifndef KELVTOOLTYPEWIDGET_H
#define KELVTOOLTYPEWIDGET_H

#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <QWidget>

#include <memory>

class KelvToolType;
class KelvTypeSizeComboBox;
class QFontComboBox;
class QPushButton;
class QToolButton;

namespace Ui {
class KelvToolTypeWidgetClass;
}

// The text tool's option bar: font family, bold, italic, underline, size, colour and Ok.
// Every change formats the edited text at once (the selection or the word under the
// caret); the bar follows the format at the caret and supplies the look of new text.
class KelvToolTypeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolTypeWidget(QWidget *parent = nullptr);
    ~KelvToolTypeWidget() override;

    void setTool(KelvToolType *tool);
    QTextCharFormat currentCharFormat() const;
    QFont currentFont() const { return m_font; }
    QColor currentColor() const { return m_color; }
    // Shows the family, size and styles of the font at the caret.
    void updateFontControls(const QFont &font);

    QFontComboBox *fontSelect() const;
    KelvTypeSizeComboBox *sizeSelect() const;
    QPushButton *boldButton() const;
    QPushButton *italicButton() const;
    QPushButton *underlineButton() const;
    QToolButton *colorButton() const;
    QPushButton *okButton() const;

public slots:
    void setColorButton(QColor color);
    void on_sizeSelect_currentIndexChanged(int index);
    void on_sizeSelect_editTextChanged(QString text);
    void on_sizeSelect_escPressed();
    void on_underlineBtn_clicked(bool);
    void on_italicBtn_clicked(bool);
    void on_boldBtn_clicked(bool);
    void on_fontSelect_textActivated(QString family);
    void on_colorBtn_clicked(bool);
    void on_okBtn_clicked(bool);
    // The foreground colour of the main window, while the tool is active.
    void onForegroundColorChanged(QColor color);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyFormat(QTextCharFormat format);
    void applyColor(const QColor &color);
    void applyPointSize(int size);
    static void focusCanvas();

    std::unique_ptr<Ui::KelvToolTypeWidgetClass> m_ui;
    QFont m_font;
    QColor m_color{Qt::black};
    KelvToolType *m_tool = nullptr;
};

#endif // KELVTOOLTYPEWIDGET_H
