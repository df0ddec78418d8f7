#ifndef KELVTOOLEXIFLABELWIDGET_H
#define KELVTOOLEXIFLABELWIDGET_H

#include <QColor>
#include <QFont>
#include <QWidget>

#include <memory>

class KelvToolExifLabel;
class QAbstractButton;
class QButtonGroup;
class QListWidgetItem;
namespace Ui {
class KelvToolExifLabelWidgetClass;
}

// The Exif text label's panel: the position (nine places), the margins, the layout (one
// line or one value a line), the font, size, colour and style, and the list of Exif tags
// to show, its first item the summary that stands for the default four. Every change
// reaches the tool, which lays the label out again. OK keeps the label; Cancel and
// closing the panel take it back.
class KelvToolExifLabelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolExifLabelWidget(QWidget *parent = nullptr);
    ~KelvToolExifLabelWidget() override;

    void bindTool(KelvToolExifLabel *tool) { m_tool = tool; }
    KelvToolExifLabel *getTool() const { return m_tool; }
    // The summary item and one item a common tag; tags the picture lacks are grey and
    // cannot be chosen. Without the Exif layer's manager the list stays as it is.
    void fillExifList();
    Ui::KelvToolExifLabelWidgetClass *form() const { return m_ui.get(); }
    QButtonGroup *getPositionGroup() const { return m_posButtonGroup; }
    QColor getColor() const { return m_colour; }

private slots:
    void on_posButtonGroup_idClicked(int id);
    void on_hMargin_valueChanged(int value);
    void on_vMargin_valueChanged(int value);
    void on_sizeSelect_editTextChanged(const QString &text);
    void on_fontSelect_activated(int index);
    void on_boldBtn_clicked(bool checked);
    void on_italicBtn_clicked(bool checked);
    void on_underlineBtn_clicked(bool checked);
    void on_layoutHoriButton_clicked();
    void on_layoutVertButton_clicked();
    void on_colorBtn_clicked(bool checked);
    void on_exifListWidget_itemClicked(QListWidgetItem *item);
    void on_exifListWidget_itemDoubleClicked(QListWidgetItem *item);
    void on_exifListWidget_itemSelectionChanged();
    void on_clearButton_clicked();
    void on_okButton_clicked();
    void on_cancelButton_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape acts as Cancel.
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initControls();
    void sendFont();
    void showColor(const QColor &colour);
    void selectSummaryOnly();
    void sendKeys();
    void refresh();

    std::unique_ptr<Ui::KelvToolExifLabelWidgetClass> m_ui;
    KelvToolExifLabel *m_tool = nullptr;
    QButtonGroup *m_posButtonGroup = nullptr;
    QFont m_font;
    QColor m_colour = QColor(QStringLiteral("#000000"));
    bool m_ready = false; // off while the panel fills its controls
    bool m_guard = false; // off while a list handler works
};

#endif // KELVTOOLEXIFLABELWIDGET_H
