#ifndef KELVRAWPRESETSWIDGET_H
#define KELVRAWPRESETSWIDGET_H

#include "KelvRawGlobal.h"

#include <QWidget>

class KelvRawPreset;
class KelvRawPresetsHandler;
class QPushButton;
class QTableWidget;

// The develop dialog's presets tab: the presets of the raw-preset folder two to a row, each
// with a preview of the current picture as it would develop it, and Load, Save Current and
// Delete. The table is rebuilt whenever the panel is shown.
class KELVRAW_EXPORT KelvRawPresetsWidget : public QWidget
{
    Q_OBJECT

public:
    // `folder` empty: the configured raw-preset folder.
    explicit KelvRawPresetsWidget(QWidget *parent = nullptr, const QString &folder = QString());

    KelvRawPresetsHandler *getHandler() const { return m_handler; }
    QTableWidget *getTable() const { return m_presetTable; }
    // The preview size for a picture: its longer side 80 pixels, neither side below 1.
    static QSize iconSizeFor(int width, int height);

public slots:
    // Rebuilds the table with previews of the current picture; nothing without one.
    void refreshTable();
    void on_loadBtn_clicked();
    void on_saveCurrentBtn_clicked();
    void on_deleteBtn_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildForm();
    // The preset of a table cell, null for an empty cell.
    KelvRawPreset *presetAt(int row, int column) const;

    KelvRawPresetsHandler *m_handler;
    QTableWidget *m_presetTable = nullptr;
};

#endif // KELVRAWPRESETSWIDGET_H
