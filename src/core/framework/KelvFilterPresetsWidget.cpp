/*
 * Shows a filter's presets as a list of thumbnails that opens under a button, and lets the user
 * try, apply, save, delete and rename them. Hovering reads a preset into the filter and applies
 * it, a click makes it the set to return to, and leaving the list restores whatever was pushed
 * last. Nearly every action needs m_filter, so setFilter comes first. Two flags tie the methods
 * together: m_needsRefresh marks thumbnails as stale until updatePreviews has refilled the table,
 * and m_renamingGuard lets item changes count as renames only while it is true.
 */
#include "KelvFilterPresetsWidget.h"

#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvFilterPresetsTable.h"
#include "KelvFilterWidget.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvToolBase.h"
#include "KelvWholeFile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// The modifiers held with a key, the keypad's aside.
Qt::KeyboardModifiers heldWith(const QKeyEvent *key)
{
    // The keypad's Delete arrives with KeypadModifier set; left in, it would fail the test for no
    // modifiers in presetKey.
    return key->modifiers() & ~Qt::KeypadModifier;
}

// A box that takes keys as typing. An item view starts no edit on a key (the list renames
// on a double click) and an edit it started has the keyboard itself.
bool takesTyping(const QWidget *widget)
{
    // Item views can carry the input method attribute too, so without the exception Delete and P
    // would do nothing while the preset list has the keyboard.
    return widget->testAttribute(Qt::WA_InputMethodEnabled) && !qobject_cast<const QAbstractItemView *>(widget);
}

QPushButton *smallButton(const QString &text, const QString &toolTip)
{
    auto *button = new QPushButton(text);
    button->setFixedSize(23, 23);
    // A skin's paddings for push buttons would leave a sign no room but a pixel's column.
    button->setStyleSheet(QStringLiteral("padding: 0px;"));
    button->setToolTip(toolTip);
    button->hide();
    return button;
}

} // namespace

KelvFilterPresetsWidget::KelvFilterPresetsWidget(QWidget *parent)
    : QWidget(parent)
    , m_presetsButton(new QPushButton(tr("Presets>>>")))
    , m_saveButton(smallButton(QStringLiteral("+"), tr("Save current parameters.")))
    , m_deleteButton(smallButton(QStringLiteral("-"), tr("Delete selected")))
    , m_table(new KelvFilterPresetsTable(this))
    , m_buttonRow(new QHBoxLayout)
    , m_layout(new QVBoxLayout(this))
{
    // The table is a child of the panel from the start but stays out of the layout until expand
    // adds it, so a closed panel takes only the height of the button row.
    m_table->hide();
    m_buttonRow->addWidget(m_presetsButton);
    m_buttonRow->addStretch();
    m_buttonRow->addWidget(m_saveButton);
    m_buttonRow->addWidget(m_deleteButton);
    m_layout->setAlignment(Qt::AlignTop);
    // The buttons were created without a parent. Adding the row to the panel's own layout is what
    // makes the panel their parent, and so their owner.
    m_layout->addLayout(m_buttonRow);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    connect(m_presetsButton, &QPushButton::clicked, this, &KelvFilterPresetsWidget::on_presetsButton_clicked);
    connect(m_saveButton, &QPushButton::clicked, this, &KelvFilterPresetsWidget::on_saveButton_clicked);
    connect(m_deleteButton, &QPushButton::clicked, this, &KelvFilterPresetsWidget::on_deleteButton_clicked);
    connect(m_table, &QTableWidget::itemEntered, this, &KelvFilterPresetsWidget::onItemEntered);
    connect(m_table, &QTableWidget::itemClicked, this, &KelvFilterPresetsWidget::onItemClicked);
    connect(m_table, &QTableWidget::itemChanged, this, &KelvFilterPresetsWidget::onItemChanged);
    connect(m_table, &QTableWidget::itemDoubleClicked, this, &KelvFilterPresetsWidget::onItemDoubleClicked);
    connect(m_table, &KelvFilterPresetsTable::mouseEnter, this, &KelvFilterPresetsWidget::onEnteredIn);
    connect(m_table, &KelvFilterPresetsTable::mouseLeave, this, &KelvFilterPresetsWidget::onLeftOut);
}

void KelvFilterPresetsWidget::setFilter(KelvToolBase *filter)
{
    m_filter = filter;
}

// Rebuilds the thumbnails by reading each preset into the filter in turn and taking its preview
// with those parameters. The three lists grow together at the end of the loop body, so a preset
// skipped for a failed read or a null image leaves no gap and index i means the same preset in all
// of them.
void KelvFilterPresetsWidget::updatePreviews(KelvLayer *layer, KelvGLTexture2D *thumbnail)
{
    if (!m_filter)
        return;
    QVector<QImage> images;
    QStringList displayNames, presetNames;
    const QString folder = m_filter->getPresetsPath();
    for (const QString &name : m_filter->getPresetNames()) {
        // A preset that cannot be read gets no thumbnail rather than one of other parameters.
        if (!m_filter->readPreset(name))
            continue;
        const QImage image = m_filter->getPresetPreview(layer, thumbnail);
        if (image.isNull())
            continue;
        images << image;
        displayNames << getDisplayName(folder, name);
        presetNames << name;
    }
    // Filling the table changes its items, and each change would reach onItemChanged as if the
    // user had typed a caption. False here means that such changes are ignored.
    m_renamingGuard = false;
    m_table->setPresets(images, displayNames, presetNames);
    m_renamingGuard = true;
    m_needsRefresh = false;
}

// Looks up the caption for the configured language in the file beside the preset, "<preset>.name",
// which holds lines of the form language:caption. The preset's own name is the answer when that
// file cannot be opened or has no caption for the language.
QString KelvFilterPresetsWidget::getDisplayName(QString folder, QString presetName)
{
    QFile file(folder + QLatin1Char('/') + presetName + QStringLiteral(".name"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return presetName;
    const QString language =
        QSettings(QStringLiteral("./settings/config.ini"), QSettings::IniFormat).value(QStringLiteral("language")).toString();
    const QByteArray names = file.read(KelvToolBase::kMaxPresetBytes); // a names file is short
    QTextStream stream(names);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        // Only the first colon divides the line, so a caption may hold more of them: "en:Soft:
        // warm" gives the language "en" and the caption "Soft: warm". Lines without a colon are
        // passed over.
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString value = line.mid(colon + 1);
        // An empty caption does not end the search; a later line for the same language can still
        // supply one.
        if (line.left(colon) == language && !value.isEmpty())
            return value;
    }
    return presetName;
}

// Buttons ---------------------------------------------------------------------------------

void KelvFilterPresetsWidget::on_presetsButton_clicked()
{
    if (m_expanded)
        collapse();
    else
        expand();
}

void KelvFilterPresetsWidget::on_saveButton_clicked()
{
    if (!m_filter)
        return;
    m_filter->saveCurrentPreset();
    // Thumbnails are made only for the open list: a preset saved while it is closed shows
    // once it opens.
    if (!m_expanded)
        m_needsRefresh = true;
}

void KelvFilterPresetsWidget::on_deleteButton_clicked()
{
    if (!m_filter)
        return;
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    if (selected.isEmpty()) {
        KelvMessageSink::information(tr("Error"), tr("Please select a preset to delete."));
    } else {
        // The name is copied out of the item before the question opens, so nothing after the
        // dialog has to touch the item again.
        const QString name = selected.first()->data(KelvFilterPresetsTable::kPresetNameRole).toString();
        if (KelvMessageSink::question(tr("Alert"), tr("Do you really want to delete the preset: ") + name,
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
            return;
        const QString path = m_filter->getPresetsPath() + QLatin1Char('/') + name;
        // The name is checked before it is used as a path, and the captions file goes only once
        // the preset itself is gone, so a failed delete leaves the pair together.
        if (KelvToolBase::isPresetFileName(name) && QFile::remove(path))
            QFile::remove(path + QStringLiteral(".name"));
        else
            KelvMessageSink::information(tr("Failed"), tr("Failed to delete preset: ") + name);
    }
    refreshFromDocument();
}

void KelvFilterPresetsWidget::on_clearButton_clicked()
{
}

void KelvFilterPresetsWidget::on_renameButton_clicked()
{
}

void KelvFilterPresetsWidget::on_previewButton_clicked()
{
}

void KelvFilterPresetsWidget::on_previewButton_entered_in()
{
}

void KelvFilterPresetsWidget::on_previewButton_left_out()
{
}

// Expanding -------------------------------------------------------------------------------

void KelvFilterPresetsWidget::expand()
{
    m_expanded = true;
    m_presetsButton->setText(tr("<<<Presets"));
    m_saveButton->show();
    m_deleteButton->show();
    m_layout->addWidget(m_table);
    m_table->show();
    // A list opened for the first time since the panel was shown, or since a save while closed,
    // gets fresh thumbnails; otherwise the table keeps the ones it has.
    if (m_needsRefresh)
        refreshFromDocument();
}

void KelvFilterPresetsWidget::collapse()
{
    m_expanded = false;
    m_presetsButton->setText(tr("Presets>>>"));
    m_saveButton->hide();
    m_deleteButton->hide();
    // Leaving the layout does not change the table's parent, so the same table, with its items, is
    // put back by the next expand.
    m_layout->removeWidget(m_table);
    m_table->hide();
    adjustSize();
}

void KelvFilterPresetsWidget::showEvent(QShowEvent *event)
{
    m_needsRefresh = true;
    // The presets' keys are watched for while the panel shows (see eventFilter).
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void KelvFilterPresetsWidget::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

// The presets' keys are claimed before any shortcut sees them (ShortcutOverride), then
// taken as they arrive: the main window's keys stay live while the panel shows, and one
// of theirs on the same key would leave both silent, or a menu bar's mnemonic open a
// menu ("&Select" on Alt+S).
bool KelvFilterPresetsWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // On the application object the filter also sees events sent to objects that are not widgets,
    // such as the native window. The cast gives null for those, presetKey answers None, and the
    // key travels on to its widget.
    const PresetKey action = presetKey(key, qobject_cast<QWidget *>(watched));
    if (action == PresetKey::None)
        return QWidget::eventFilter(watched, event);
    event->accept();
    // The override event only claims the key; the action runs on the press that follows.
    // Auto-repeated presses are swallowed as well, so holding P toggles the list once.
    if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
        if (action == PresetKey::Save)
            on_saveButton_clicked();
        else if (action == PresetKey::Delete)
            on_deleteButton_clicked();
        else
            on_presetsButton_clicked();
    }
    return true;
}

// Alt+S saves in the panel's own window and in the main window the panel belongs to,
// where the keyboard is while the user works on the picture; Delete and P act in the
// panel's window, unless the keyboard is in a box that takes them as typing.
KelvFilterPresetsWidget::PresetKey KelvFilterPresetsWidget::presetKey(const QKeyEvent *key,
                                                                      const QWidget *target) const
{
    // An open modal dialog, such as the delete question, keeps its keys to itself.
    if (!target || !isVisible() || QApplication::activeModalWidget())
        return PresetKey::None;
    const QWidget *own = window();
    const QWidget *owner = own->parentWidget() ? own->parentWidget()->window() : nullptr;
    const QWidget *where = target->window();
    // With the keyboard in the main window, Alt+S gives Save, while Delete there falls to the next
    // test and gives None. An owner of null matches nothing, since a widget's window is never
    // null.
    if (key->key() == Qt::Key_S && heldWith(key) == Qt::AltModifier && (where == own || where == owner))
        return PresetKey::Save;
    if (where != own || heldWith(key) != Qt::NoModifier || takesTyping(target))
        return PresetKey::None;
    if (key->key() == Qt::Key_Delete)
        return PresetKey::Delete;
    return key->key() == Qt::Key_P ? PresetKey::Toggle : PresetKey::None;
}

void KelvFilterPresetsWidget::refreshFromDocument()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    if (!m_filter || !document)
        return;
    KelvLayerManager *layers = document->getLayerManager();
    if (layers->getLayerCount() == 0)
        return;
    if (!layers->getActiveLayer())
        layers->setActiveLayer(0);
    // The cast yields null for an active layer of another kind, and the thumbnails then stay as
    // they are.
    if (auto *layer = qobject_cast<KelvLayer *>(layers->getActiveLayer()))
        m_filter->updatePresetThumbs(layer);
}

// Previewing ------------------------------------------------------------------------------

void KelvFilterPresetsWidget::previewCurrentParams()
{
    // Callers have already checked m_filter. The panel may be missing or of another class; the
    // filter is then applied without refreshing controls.
    auto *panel = qobject_cast<KelvFilterWidget *>(m_filter->getWidget());
    if (panel) {
        // Updating stays off until the filter has been applied, and is switched on at the end
        // whatever it was before.
        panel->setUpdating(false);
        panel->updateWidget();
    }
    m_filter->apply();
    if (panel)
        panel->setUpdating(true);
}

void KelvFilterPresetsWidget::onItemEntered(QTableWidgetItem *item)
{
    if (!m_filter || !item)
        return;
    if (m_filter->readPreset(item->data(KelvFilterPresetsTable::kPresetNameRole).toString()))
        previewCurrentParams();
}

void KelvFilterPresetsWidget::onItemClicked(QTableWidgetItem *)
{
    if (!m_filter)
        return;
    // Dropping the sets pushed earlier and pushing the current one makes the clicked preset the
    // set that onLeftOut pops, so the choice outlasts the hover.
    m_filter->clearParamBuffers();
    m_filter->pushParam();
}

void KelvFilterPresetsWidget::onEnteredIn()
{
    // Saves the parameters in force before any hovering; onLeftOut pops them again.
    if (m_filter)
        m_filter->pushParam();
}

void KelvFilterPresetsWidget::onLeftOut()
{
    if (!m_filter)
        return;
    m_filter->popParam();
    previewCurrentParams();
}

void KelvFilterPresetsWidget::onItemDoubleClicked(QTableWidgetItem *)
{
}

// Renaming --------------------------------------------------------------------------------

void KelvFilterPresetsWidget::onItemChanged(QTableWidgetItem *item)
{
    if (!m_renamingGuard || !item || !m_filter)
        return;
    // renamePreset writes the item's text and roles, and each write emits itemChanged again. The
    // lowered guard stops that from recursing.
    m_renamingGuard = false;
    renamePreset(item);
    m_renamingGuard = true;
}

void KelvFilterPresetsWidget::renamePreset(QTableWidgetItem *item)
{
    const QString presetName = item->data(KelvFilterPresetsTable::kPresetNameRole).toString();
    const QString oldDisplay = item->data(KelvFilterPresetsTable::kDisplayNameRole).toString();
    const QString newName = item->text().trimmed();
    if (newName == oldDisplay)
        return;
    if (newName.isEmpty()) {
        item->setText(oldDisplay);
        return;
    }
    const QString folder = m_filter->getPresetsPath() + QLatin1Char('/');
    // Only plain file names: a caption can neither leave the folder nor replace another file.
    if (!KelvToolBase::isPresetFileName(newName) || !QFile::rename(folder + presetName, folder + newName)) {
        item->setText(oldDisplay);
        KelvMessageSink::information(tr("Failed"), tr("Failed to rename preset to: ") + newName);
        return;
    }
    // The roles follow the file on disk, because hovering, deleting and the next rename all find
    // the preset through them.
    item->setData(KelvFilterPresetsTable::kPresetNameRole, newName);
    item->setData(KelvFilterPresetsTable::kDisplayNameRole, newName);
    const QString names = folder + newName + QStringLiteral(".name");
    QFile::rename(folder + presetName + QStringLiteral(".name"), names);
    QFile file(names);
    QString text;
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.read(KelvToolBase::kMaxPresetBytes)).trimmed();
    file.close();
    // Renaming "Soft" to "Warm" turns "en:Soft" into "en:Warm", while a line such as "de:Weich"
    // keeps its own caption.
    text.replace(oldDisplay, newName);
    KelvWholeFile::write(names, text.toUtf8());
}
