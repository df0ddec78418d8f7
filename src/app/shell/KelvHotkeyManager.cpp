/*
 * Turns hot-key entries from an XML file into window shortcuts and calls the named slot when one
 * is pressed. load() collects the entries, addMissingDefaults() adds built-in ones that the file
 * leaves room for, and registerShortcuts() makes a QShortcut for each. setMainWindow() has to come
 * before registerShortcuts(), which does nothing without a window, and defaults added after it get
 * no shortcut. On a key press, hotkeyDispatch() reads the object and slot names back from the
 * shortcut, finds the receiver and calls the slot only if that object's list allows it.
 */
#include "KelvHotkeyManager.h"

#include "KelvActionWiring.h"
#include "KelvCanvas.h"
#include "KelvColorPicker.h"
#include "KelvLayersWidget.h"
#include "KelvToolWidget.h"
#include "KelvUI.h"
#include "KelvXmlFileReader.h"

#include <QDebug>
#include <QDomDocument>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>

#include <algorithm>

namespace {

const char kObjectProperty[] = "object";

} // namespace

KelvHotkeyManager::KelvHotkeyManager(QObject *parent)
    : QObject(parent)
{
}

bool KelvHotkeyManager::load(const QString &path)
{
    QDomDocument document;
    // A failed read leaves the entries as they were. A successful one appends, so loading a second
    // file adds to the first.
    if (!KelvXmlFileReader::read(path, document))
        return false;
    const QDomElement root = document.documentElement();
    for (QDomElement element = root.firstChildElement(QStringLiteral("object")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("object"))) {
        HotkeyObject object;
        object.name = element.attribute(QStringLiteral("name"));
        readHotkeys(object, element);
        m_objects.append(object);
    }
    return true;
}

void KelvHotkeyManager::readHotkeys(HotkeyObject &object, const QDomElement &element)
{
    for (QDomElement hotkey = element.firstChildElement(QStringLiteral("hotkey")); !hotkey.isNull();
         hotkey = hotkey.nextSiblingElement(QStringLiteral("hotkey"))) {
        HotkeyEntry entry;
        entry.key = hotkey.attribute(QStringLiteral("key"));
        entry.action = hotkey.attribute(QStringLiteral("action"));
        entry.value = hotkey.attribute(QStringLiteral("value"));
        // Repeated in each entry, because registerShortcuts() and the default check use entries
        // apart from their object.
        entry.objectName = object.name;
        object.hotkeys.insert(entry.key, entry);
    }
}

void KelvHotkeyManager::setMainWindow(QWidget *mainWindow)
{
    m_mainWindow = mainWindow;
    registerObjects();
}

void KelvHotkeyManager::registerObjects()
{
    auto *ui = qobject_cast<KelvUI *>(m_mainWindow.data());
    // Any other kind of window gets no receivers; its shortcuts can still be made, but
    // hotkeyDispatch() finds nobody to call.
    if (!ui)
        return;
    const QString mainWindow = QStringLiteral("Main Window");
    const QString layers = QStringLiteral("Layers Widget");
    const QString picker = QStringLiteral("Color Picker");
    const QString canvas = QStringLiteral("Canvas");
    registerObject(mainWindow, ui, allowedSlots(mainWindow));
    // Without a side bar "Layers Widget" stays unregistered and its hot keys do nothing.
    if (ui->sideBar())
        registerObject(layers, ui->sideBar()->layersWidget(), allowedSlots(layers));
    registerObject(picker, KelvColorPicker::getInstance(), allowedSlots(picker));
    registerObject(canvas, ui->getCanvas(), allowedSlots(canvas));
}

void KelvHotkeyManager::registerObject(const QString &name, QObject *receiver, const QStringList &allowedSlots)
{
    Receiver entry;
    entry.object = receiver;
    entry.allowed = QSet<QString>(allowedSlots.begin(), allowedSlots.end());
    m_receivers.insert(name, entry);
}

// The slots that a hot-key file may call on each object. A new hot-key slot has to be added here,
// or hotkeyDispatch() refuses it. The names are compared with case and are handed to
// invokeMethod() as they stand, so each has to be spelled exactly like the method, "onCeckedForum"
// included. An unknown object gets an empty list, which refuses everything.
QStringList KelvHotkeyManager::allowedSlots(const QString &objectName)
{
    if (objectName == QLatin1String("Main Window"))
        return {QStringLiteral("undo"), QStringLiteral("redo"), QStringLiteral("toolUndo"), QStringLiteral("toolRedo"),
                QStringLiteral("onDelete"), QStringLiteral("onInvert"), QStringLiteral("onEsc"),
                QStringLiteral("canvasOnly"), QStringLiteral("fullScreen"), QStringLiteral("switchMosaic"),
                QStringLiteral("onEnterOrExitSelectionEditingMode"), QStringLiteral("exchangeFgBgColor"),
                QStringLiteral("batch"), QStringLiteral("benchmark"), QStringLiteral("startRealProcDemo"),
                QStringLiteral("quitRealProcDemo"), QStringLiteral("onWizard"), QStringLiteral("onScreenCut"),
                QStringLiteral("showMax"), QStringLiteral("exit"), QStringLiteral("open"), QStringLiteral("reload"),
                QStringLiteral("help"), QStringLiteral("onCeckedForum"), QStringLiteral("checkUpdate"),
                QStringLiteral("showTipsWidget"), QStringLiteral("showMenu"), QStringLiteral("callLastFilter"),
                QStringLiteral("showPreviewWall")};
    if (objectName == QLatin1String("Layers Widget"))
        return {QStringLiteral("moveUpLayer"),         QStringLiteral("moveDownLayer"),
                QStringLiteral("deleteCurrentLayer"),  QStringLiteral("pixelateTextLayer"),
                QStringLiteral("duplicateLayer"),      QStringLiteral("createLayerWithCopy"),
                QStringLiteral("createLayerMask"),     QStringLiteral("removeLayerMask"),
                QStringLiteral("switchLayerOrMask"),   QStringLiteral("addLayer"),
                QStringLiteral("createLayerWithCut"),  QStringLiteral("moveLayerToTop"),
                QStringLiteral("moveLayerToBottom")};
    if (objectName == QLatin1String("Color Picker"))
        return {QStringLiteral("pickForegroundColor"), QStringLiteral("pickBackgroundColor")};
    if (objectName == QLatin1String("Canvas"))
        return {QStringLiteral("zoomIn"), QStringLiteral("zoomOut"), QStringLiteral("resetToActualPixels")};
    return {};
}

QList<KelvHotkeyManager::HotkeyEntry> KelvHotkeyManager::defaultHotkeys()
{
    // The real-time demo's key came after the first hot-key files.
    return {{QStringLiteral("Ctrl+Alt+Shift+D"), QStringLiteral("startRealProcDemo"), QString(),
             QStringLiteral("Main Window")}};
}

// Looks at the action alone, whatever its key, and goes through all entries because a name can
// occur in more than one object.
bool KelvHotkeyManager::namesSlot(const QString &objectName, const QString &slot) const
{
    return std::any_of(m_objects.cbegin(), m_objects.cend(), [&](const HotkeyObject &object) {
        return object.name == objectName
               && std::any_of(object.hotkeys.cbegin(), object.hotkeys.cend(),
                              [&](const HotkeyEntry &entry) { return entry.action == slot; });
    });
}

bool KelvHotkeyManager::holdsKey(const QKeySequence &key) const
{
    // Compared as key sequences: "Ctrl+Shift+Alt+D" in a file is the same key.
    const bool inFile = std::any_of(m_objects.cbegin(), m_objects.cend(), [&](const HotkeyObject &object) {
        return std::any_of(object.hotkeys.cbegin(), object.hotkeys.cend(),
                           [&](const HotkeyEntry &entry) { return QKeySequence(entry.key) == key; });
    });
    // Keys of the program's actions count too: Qt reports a key shared by two active shortcuts as
    // ambiguous and does not emit activated() for it.
    return inFile || KelvActionWiring::isActionKey(key);
}

void KelvHotkeyManager::addMissingDefaults()
{
    for (const HotkeyEntry &entry : defaultHotkeys()) {
        // The file wins in both respects. With startRealProcDemo on F9 the default is dropped,
        // since the slot has a key; with Ctrl+Alt+Shift+D on "open" it is dropped, since the key
        // is taken.
        if (namesSlot(entry.objectName, entry.action) || holdsKey(QKeySequence(entry.key)))
            continue;
        // Appended as an object of its own, even when the file already has one of that name; the
        // lookups above and registerShortcuts() go through every object.
        HotkeyObject added;
        added.name = entry.objectName;
        added.hotkeys.insert(entry.key, entry);
        m_objects.append(added);
    }
}

// Meant to run once: it does not remove earlier shortcuts, so a second call would put two on each
// key and make them ambiguous.
void KelvHotkeyManager::registerShortcuts()
{
    if (!m_mainWindow)
        return;
    for (const HotkeyObject &object : std::as_const(m_objects)) {
        for (const HotkeyEntry &entry : object.hotkeys) {
            // Owned by the main window and deleted with it, which is why shortcuts() skips
            // pointers that have become null.
            auto *shortcut = new QShortcut(QKeySequence(entry.key), m_mainWindow, nullptr, nullptr, Qt::WindowShortcut);
            // The slot and object names travel on the shortcut itself, so one dispatch slot can
            // serve all of them.
            shortcut->setWhatsThis(entry.action);
            shortcut->setProperty(kObjectProperty, entry.objectName);
            connect(shortcut, &QShortcut::activated, this, &KelvHotkeyManager::hotkeyDispatch);
            m_shortcuts.append(shortcut);
        }
    }
}

QList<QShortcut *> KelvHotkeyManager::shortcuts() const
{
    QList<QShortcut *> list;
    for (const QPointer<QShortcut> &shortcut : m_shortcuts) {
        if (shortcut)
            list.append(shortcut);
    }
    return list;
}

void KelvHotkeyManager::hotkeyDispatch()
{
    // Ignores hot keys while a mouse button is down, so that none, such as undo, cuts into a drag.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    // The sender is known only during a signal; called directly, the method finds none and
    // returns.
    const auto *shortcut = qobject_cast<const QShortcut *>(sender());
    if (!shortcut)
        return;
    const QString slot = shortcut->whatsThis();
    const QString objectName = shortcut->property(kObjectProperty).toString();
    const auto found = m_receivers.constFind(objectName);
    // Covers a name that was never registered as well as one registered with a null object.
    if (found == m_receivers.constEnd() || !found->object)
        return;
    // A panel a tool locked takes no hot key either, as none of its buttons takes a click.
    if (const auto *widget = qobject_cast<const QWidget *>(found->object); widget && !widget->isEnabled())
        return;
    // Tested at the key press and not at loading, so a bad entry in the file still takes its key
    // but ends in this warning.
    if (!found->allowed.contains(slot)) {
        qWarning().noquote() << "Hot key refused:" << objectName << "has no hot key slot" << slot;
        return;
    }
    // Called by name without arguments, so the slot has to be known to Qt's meta-object system and
    // callable with none. The direct connection runs it before this method returns.
    QMetaObject::invokeMethod(found->object, slot.toLatin1().constData(), Qt::DirectConnection);
}
