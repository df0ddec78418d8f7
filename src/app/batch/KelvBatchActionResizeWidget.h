#ifndef KELVBATCHACTIONRESIZEWIDGET_H
#define KELVBATCHACTIONRESIZEWIDGET_H

#include <QList>
#include <QWidget>

class QRadioButton;
class QSpinBox;

// The editor of a resize action: one of seven modes with its spin boxes. OK emits the
// mode and its two parameters; the settings stay for the next use.
class KelvBatchActionResizeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvBatchActionResizeWidget(QWidget *parent = nullptr);

    // Selects the mode and checks its button.
    void setMode(int mode);
    int getMode() const { return m_mode; }

signals:
    void addResizeAction(int mode, int first, int second);
    void hideWidget();

public slots:
    void on_percentRadio_toggled(bool);
    void on_longerPixelRadio_toggled(bool);
    void on_shorterPixelRadio_toggled(bool);
    void on_widthPixelRadio_toggled(bool);
    void on_heightPixelRadio_toggled(bool);
    void on_widthHeightPixelRadio_toggled(bool);
    void on_widthHeightPercentRadio_toggled(bool);
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    // One mode's row: its button and the spin boxes it enables.
    struct ModeRow {
        QRadioButton *radio = nullptr;
        QList<QSpinBox *> spins;
    };
    QSpinBox *addSpin(const char *name, int minimum, int maximum, int value, const QString &suffix);
    void selectMode(int mode);
    int spinValue(const char *name) const;

    int m_mode = 3;
    QList<ModeRow> m_rows;
};

#endif // KELVBATCHACTIONRESIZEWIDGET_H
