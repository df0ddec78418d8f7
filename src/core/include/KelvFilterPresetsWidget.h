#ifndef KELVFILTERPRESETSWIDGET_H
#define KELVFILTERPRESETSWIDGET_H

#include "KelvCoreGlobal.h"

#include <QWidget>

class KelvFilterPresetsTable;
class KelvGLTexture2D;
class KelvLayer;
class KelvToolBase;
class QHBoxLayout;
class QKeyEvent;
class QPushButton;
class QTableWidgetItem;
class QVBoxLayout;

// The preset panel below a filter's option panel: a button that expands a grid of
// thumbnails, one per saved preset of the filter. Hovering a thumbnail previews the
// preset, clicking keeps it, leaving the grid restores what the user had; "+" saves the
// current parameters, "-" deletes the selected preset, editing a caption renames it.
class KELVCORE_EXPORT KelvFilterPresetsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvFilterPresetsWidget(QWidget *parent);

    void setFilter(KelvToolBase *filter);
    bool expanded() const { return m_expanded; }
    // Renders one thumbnail per preset of the filter from `thumbnail` and shows them.
    void updatePreviews(KelvLayer *layer, KelvGLTexture2D *thumbnail);
    // The display name of the preset for the configured language, else the preset name.
    static QString getDisplayName(QString folder, QString presetName);

signals:
    void presetHover(int presetId);
    void presetClicked(int presetId);

protected slots:
    void on_presetsButton_clicked();
    void on_saveButton_clicked();
    void on_deleteButton_clicked();
    void on_clearButton_clicked();
    void on_renameButton_clicked();
    void on_previewButton_clicked();
    void on_previewButton_entered_in();
    void on_previewButton_left_out();
    void expand();
    void collapse();
    void onItemEntered(QTableWidgetItem *item);
    void onItemClicked(QTableWidgetItem *item);
    void onItemChanged(QTableWidgetItem *item);
    void onItemDoubleClicked(QTableWidgetItem *item);
    void onEnteredIn();
    void onLeftOut();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Re-renders the grid from the current document's active raster layer.
    void refreshFromDocument();
    // The filter's option panel refreshed without previews, then one preview.
    void previewCurrentParams();
    void renamePreset(QTableWidgetItem *item);
    // What a key pressed in the window of `target` does to the presets.
    enum class PresetKey { None, Save, Delete, Toggle };
    PresetKey presetKey(const QKeyEvent *key, const QWidget *target) const;

    KelvToolBase *m_filter = nullptr;
    QPushButton *m_presetsButton;
    QPushButton *m_saveButton;
    QPushButton *m_deleteButton;
    KelvFilterPresetsTable *m_table;
    QHBoxLayout *m_buttonRow;
    QVBoxLayout *m_layout;
    bool m_expanded = false;
    bool m_renamingGuard = false;
    // The list is made again as it opens: the panel showed again, or a preset was saved while it was closed.
    bool m_needsRefresh = false;
};

#endif // KELVFILTERPRESETSWIDGET_H
