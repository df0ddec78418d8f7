/*
 * Shows the folder's presets as a two-column table of previews and lets the user load, save and
 * delete them. The constructor builds the form and scans the folder, but the table is filled when
 * the panel is shown and after a save or delete, since previews are drawn from the current
 * picture. Cells and the handler's list are tied by position alone, so a change to the list has to
 * be followed by refreshTable. Loading copies a preset's settings into the current context, then
 * updates tools, canvas and history.
 */
#include "KelvRawPresetsWidget.h"

#include "KelvMessageSink.h"
#include "KelvRawCanvas.h"
#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
#include "KelvRawData.h"
#include "KelvRawHistory.h"
#include "KelvRawParamHandler.h"
#include "KelvRawPreset.h"
#include "KelvRawPresetsHandler.h"
#include "KelvRawToolManager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyleOption>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The form's texts are translated under this context name, not under the one tr() uses in the rest
// of the class.
QString presetsFormText(const char *text)
{
    return QCoreApplication::translate("KelvRawPresetsWidgetClass", text);
}

constexpr int kPresetIconSide = 80;

} // namespace

KelvRawPresetsWidget::KelvRawPresetsWidget(QWidget *parent, const QString &folder)
    : QWidget(parent)
{
    buildForm();
    m_handler = new KelvRawPresetsHandler(this, folder);
    m_handler->rescan();
}

void KelvRawPresetsWidget::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("KelvRawPresetsWidgetClass"));
    resize(304, 259);
    setWindowTitle(presetsFormText("KelvRawPresetsWidget"));
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(6);
    column->setContentsMargins(11, 11, 11, 11);
    auto *label = new QLabel(presetsFormText("Presets:"), this);
    label->setObjectName(QStringLiteral("label"));
    m_presetTable = new QTableWidget(this);
    m_presetTable->setObjectName(QStringLiteral("presetTable"));
    m_presetTable->setColumnCount(2);
    m_presetTable->setShowGrid(false);
    m_presetTable->horizontalHeader()->setVisible(false);
    m_presetTable->verticalHeader()->setVisible(false);
    m_presetTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(6);
    const auto spacer = [] { return new QSpacerItem(2, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); };
    const auto button = [this](const char *name, const char *text) {
        auto *b = new QPushButton(presetsFormText(text), this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumWidth(80);
        return b;
    };
    buttons->addItem(spacer());
    buttons->addWidget(button("loadBtn", "Load"));
    buttons->addItem(spacer());
    buttons->addWidget(button("saveCurrentBtn", "Save Current"));
    buttons->addItem(spacer());
    buttons->addWidget(button("deleteBtn", "Delete"));
    buttons->addItem(spacer());
    column->addWidget(label);
    column->addWidget(m_presetTable);
    column->addLayout(buttons);
    // Connects on_loadBtn_clicked and its like by matching the buttons' object names, so it must
    // run after the buttons exist and are named. A renamed button would lose its slot.
    QMetaObject::connectSlotsByName(this);
}

QSize KelvRawPresetsWidget::iconSizeFor(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QSize();
    // The longer side becomes 80 and the other keeps the proportion: 6000 x 4000 gives f = 75 and
    // 80 x 53. A smaller picture is scaled up, and a very thin one, such as 8000 x 10, keeps a
    // side of 1 instead of 0.
    const double f = qMax(width / double(kPresetIconSide), height / double(kPresetIconSide));
    return QSize(qMax(1, int(width / f)), qMax(1, int(height / f)));
}

KelvRawPreset *KelvRawPresetsWidget::presetAt(int row, int column) const
{
    const QVector<KelvRawPreset *> presets = m_handler->getPresets();
    // The inverse of the i / 2, i % 2 placing in refreshTable: row 1, column 0 is preset 2. With
    // three presets the blank cell beside it gives index 3, and so null.
    const int index = 2 * row + column;
    return index >= 0 && index < presets.size() ? presets.at(index) : nullptr;
}

void KelvRawPresetsWidget::refreshTable()
{
    const KelvRawContext *context = KelvRawContextManager::getInstance()->getCurrentContext();
    const KelvRawData *picture = context ? context->getRawData() : nullptr;
    if (!picture)
        return;
    const QSize icon = iconSizeFor(picture->getWidth(), picture->getHeight());
    if (icon.isEmpty())
        return;
    m_presetTable->clear();
    m_presetTable->setIconSize(icon);
    const int columnWidth = m_presetTable->width() / 2 - 8;
    m_presetTable->setColumnWidth(0, columnWidth);
    m_presetTable->setColumnWidth(1, columnWidth);
    const QVector<KelvRawPreset *> presets = m_handler->getPresets();
    // clear() above removes the items but keeps the row count, so it is set anew, rounded up:
    // three presets take two rows.
    m_presetTable->setRowCount(int((presets.size() + 1) / 2));
    for (int i = 0; i < presets.size(); ++i) {
        m_presetTable->setRowHeight(i / 2, icon.height() + 50);
        auto *item = new QTableWidgetItem(presets.at(i)->renderIcon(picture, icon.width(), icon.height()),
                                          presets.at(i)->getName());
        // The table takes ownership of the item.
        m_presetTable->setItem(i / 2, i % 2, item);
    }
}

void KelvRawPresetsWidget::on_loadBtn_clicked()
{
    const QModelIndexList selected = m_presetTable->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        KelvMessageSink::critical(tr("Error"), tr("Please select a preset setting!"));
        return;
    }
    // With several cells selected, the first one counts.
    const KelvRawPreset *preset = presetAt(selected.first().row(), selected.first().column());
    KelvRawContext *context = KelvRawContextManager::getInstance()->getCurrentContext();
    if (!preset || !context)
        return;
    *context->getParamHandler() = *preset->getParams();
    // The assignment above emits no signal, so the tool widgets and the canvas have to be told of
    // the new values here.
    KelvRawToolManager::getInstance()->updateAllWidgets();
    if (KelvRawCanvas *canvas = KelvRawCanvas::existingInstance())
        canvas->refreshAll(); // the detail tools' values may have changed too
    // Added last, when the context already holds the preset's values.
    context->getHistory()->addMemo(tr("Apply Preset: ") + preset->getName(), context);
}

void KelvRawPresetsWidget::on_saveCurrentBtn_clicked()
{
    QStringList names;
    for (const KelvRawPreset *preset : m_handler->getPresets())
        names << preset->getName();
    // The item question runs through the message sink, which tests answer.
    QInputDialog question;
    question.setWindowTitle(tr("Save current parameters to a preset."));
    question.setLabelText(tr("Input or select the name to identify this preset setting"));
    question.setComboBoxItems(names);
    question.setComboBoxEditable(true);
    if (!names.isEmpty())
        question.setTextValue(names.first());
    if (KelvMessageSink::getInstance()->execDialog(&question) != QDialog::Accepted)
        return;
    const QString name = question.textValue();
    // Asked for before the overwrite question, so a refused name ends here with its message. An
    // empty name gets the path of "Unknow Name", so the file test below covers that case too,
    // although the list of names does not contain the empty text.
    const QString path = m_handler->presetPath(name);
    if (path.isEmpty())
        return;
    // A file of that name is overwritten only when the user agrees, listed or not.
    if (names.contains(name) || QFileInfo::exists(path)) {
        const QString question = QStringLiteral("'") + name + tr("' is already used, do you want to override it?");
        KelvMessageSink::Message warning;
        warning.kind = KelvMessageSink::Warning;
        warning.title = tr("Warning");
        warning.text = question;
        warning.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        if (KelvMessageSink::getInstance()->show(warning) != QMessageBox::Ok)
            return;
    }
    if (m_handler->saveCurrent(name))
        refreshTable();
}

void KelvRawPresetsWidget::on_deleteBtn_clicked()
{
    const QModelIndexList selected = m_presetTable->selectionModel()->selectedIndexes();
    // The loop deletes files and leaves the list alone, so the positions of the cells still to
    // come keep pointing at the right presets.
    for (const QModelIndex &cell : selected) {
        KelvRawPreset *preset = presetAt(cell.row(), cell.column());
        if (!preset)
            continue;
        // refreshTable draws nothing without a context, so deleting now would leave the table
        // showing presets that are gone.
        if (!KelvRawContextManager::getInstance()->getCurrentContext())
            return;
        preset->remove();
    }
    // rescan keeps the old list when the folder cannot be read; clearing first makes sure that no
    // deleted preset stays listed. One whose file could not be deleted comes back with the scan.
    m_handler->clear();
    m_handler->rescan();
    refreshTable();
}

void KelvRawPresetsWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The picture may have changed while the panel was hidden, so the previews are drawn anew each
    // time it is shown.
    refreshTable();
}

// A direct QWidget subclass has to draw PE_Widget itself for a style sheet's background and border
// to appear.
void KelvRawPresetsWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
