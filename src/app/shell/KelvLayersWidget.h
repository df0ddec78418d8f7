#ifndef KELVLAYERSWIDGET_H
#define KELVLAYERSWIDGET_H

#include <QIcon>
#include <QWidget>

class KelvContext;
class KelvDialog;
class KelvLayerAddWidget;
class KelvLayerBase;
class KelvLayerManager;
class QAction;
class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QTableWidget;

// The layers panel of the side bar: the current document's layers as a table, top layer
// first, with visibility, pixels-or-mask editing, Ctrl-click selection, opacity and blend
// mode of the active layer, and the layer commands of its context menu and of the side
// bar's tool bar. It keeps no layer state: every command acts on the document current at
// the time, and the table is rebuilt from that document's layer manager.
class KelvLayersWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvLayersWidget(QWidget *parent = nullptr);
    ~KelvLayersWidget() override;

    // Follows the current document's layer list and rebuilds the table.
    void connectLayerManager();

    QTableWidget *layersTable() const { return m_table; }
    QDoubleSpinBox *opacitySpin() const { return m_opacitySpin; }
    QComboBox *blendModeSelect() const { return m_blendModeSelect; }
    KelvLayerAddWidget *layerAddWidget() const { return m_addForm; }
    KelvDialog *layerAddDialog() const { return m_addDialog; }

    QSize sizeHint() const override;

signals:
    // The channels panel should rebuild: the table or a mask changed.
    void requestChannelsWidgetUpdate();

public slots:
    void updateTable();
    void on_opacitySpin_valueChanged(double value);
    void on_blendModeSelect_currentIndexChanged(int index);
    void on_layersTable_cellClicked(int row, int column);

    void moveUpLayer();
    void moveDownLayer();
    void deleteCurrentLayer();
    void pixelateTextLayer();
    void duplicateLayer();
    void createLayerWithCopy();
    void createLayerMask();
    void removeLayerMask();
    void switchLayerOrMask();
    void addLayer();
    void addLayerApply();
    // Kept for hot keys that name them; they do nothing.
    void createLayerWithCut();
    void moveLayerToTop();
    void moveLayerToBottom();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Icons {
        QIcon pixels, pixelsCurrent, mask, maskCurrent, text, eye, textCurrent;
    };

    void buildForm();
    void buildContextMenu();
    void fillBlendModes();
    void showActiveLayerSettings(KelvLayerBase *active);
    void fillRow(int row, KelvLayerBase *layer, bool isActive, bool isSelected);
    void updateActions(KelvLayerManager *layers, KelvLayerBase *clicked);
    // A plain click on a name or mask cell: activates the layer, editing its mask or
    // its pixels, and gives a painting, general or text tool the new layer.
    void activateLayer(KelvContext *document, int index, bool editMask);
    void toggleSelected(KelvLayerManager *layers, KelvLayerBase *clicked);
    // Turns the current tool off and forgets it; the document when there is one.
    KelvContext *documentWithoutTool();
    bool documentCanTakeLayer(KelvContext *document);
    KelvLayerBase *newCopyOf(KelvLayerBase *source);

    Icons m_icons;
    QHBoxLayout *m_settingsRow = nullptr;
    QDoubleSpinBox *m_opacitySpin = nullptr;
    QComboBox *m_blendModeSelect = nullptr;
    QTableWidget *m_table = nullptr;
    QAction *m_moveUp = nullptr;
    QAction *m_moveDown = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_pixelate = nullptr;
    QAction *m_duplicate = nullptr;
    QAction *m_createMask = nullptr;
    QAction *m_removeMask = nullptr;
    KelvLayerAddWidget *m_addForm = nullptr;
    KelvDialog *m_addDialog = nullptr; // owned, no parent
    QMetaObject::Connection m_listConnection;
    bool m_updating = false;
};

#endif // KELVLAYERSWIDGET_H
