/*
 * Builds QAction objects from an XML file and finds them again by name or by guid. The first
 * getInstance() call creates the one shared manager and loads the file; later calls return that
 * manager as it is. Two maps point at the same actions, which the manager owns as their QObject
 * parent. Related actions are switched together through numbered states, and a successful load
 * ends with a range of those states disabled.
 */
#include "KelvActionManager.h"

#include "KelvMessageSink.h"

#include <QAction>
#include <QDomDocument>
#include <QFile>

KelvActionManager *KelvActionManager::s_instance = nullptr;

KelvActionManager::KelvActionManager() = default;

KelvActionManager::~KelvActionManager()
{
    // Cleared so that a later getInstance() builds a new manager instead of returning a deleted
    // one.
    if (s_instance == this)
        s_instance = nullptr;
}

KelvActionManager *KelvActionManager::getInstance(const QString &path)
{
    // The path counts only on the call that creates the manager. If loading fails, the manager
    // stays with empty maps and the file is not tried again.
    if (!s_instance) {
        s_instance = new KelvActionManager;
        s_instance->loadContext(path);
    }
    return s_instance;
}

void KelvActionManager::loadContext(const QString &path)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!opened)
        KelvMessageSink::critical(tr("Critical Error"), tr("Cannot open file %1").arg(path));

    // An unopened file cannot be parsed either, so both messages show then.
    QDomDocument document;
    // The false turns namespace processing off, so tag names are compared as written in the file.
    if (!opened || !document.setContent(&file, false)) {
        KelvMessageSink::critical(tr("Critical Error"), tr("Parsing error for file %1").arg(path));
        return;
    }
    file.close();

    const QDomElement root = document.documentElement();
    // Only direct children of the root are visited; an Action nested deeper is not picked up.
    for (QDomElement element = root.firstChildElement(QStringLiteral("Action"));
         !element.isNull(); element = element.nextSiblingElement(QStringLiteral("Action"))) {
        // A missing attribute reads as an empty string, so such an action is still created and
        // stored under an empty key.
        const QString name = element.attribute(QStringLiteral("name"));
        const QString guid = element.attribute(QStringLiteral("guid"));
        auto *action = new QAction(name, this);
        action->setData(guid);
        action->setEnabled(true);
        m_actionsByGuid.insert(guid, action);
        m_actionsByName.insert(name, action);
    }
    initActionStatus();
}

QAction *KelvActionManager::getActionByName(QString name) const
{
    return m_actionsByName.value(name);
}

QAction *KelvActionManager::getAction(QString guid) const
{
    return m_actionsByGuid.value(guid);
}

// Goes from name to action and then searches the guid map by value, which is a linear scan. An
// unknown name gives a null string.
QString KelvActionManager::getGuidByName(QString name) const
{
    QAction *action = m_actionsByName.value(name);
    return action ? m_actionsByGuid.key(action) : QString();
}

QString KelvActionManager::getNameByGuid(QString guid) const
{
    QAction *action = m_actionsByGuid.value(guid);
    return action ? m_actionsByName.key(action) : QString();
}

bool KelvActionManager::setEnabled(QString name, bool enabled)
{
    QAction *action = m_actionsByName.value(name);
    if (!action)
        return false;
    action->setEnabled(enabled);
    return true;
}

// Names that the XML did not define are passed over, and the result is true even for a state
// without names.
bool KelvActionManager::setEnabled(int state, bool enabled)
{
    const QStringList names = getActionNames(state);
    for (const QString &name : names)
        setEnabled(name, enabled);
    return true;
}

// The strings are map keys and must equal the name attributes in the XML exactly, including case
// and spaces.
QStringList KelvActionManager::getActionNames(int state)
{
    switch (state) {
    case DocumentOpen:
        return {"Save", "Print", "Save As", "Open as a Layer", "Close Current Document", "Reload",
                "Save As PDF", "Save As EPS"};
    case UndoHistory:
        return {"Undo", "Redo"};
    case CopyContents:
        return {"Copy", "Cut", "Delete", "Copy to file"};
    case ImageCommands:
        return {"Clip", "Image Size", "Rotate 90 Degrees CW", "Rotate 90 Degrees CCW",
                "Rotate 180 Degrees", "Flip Canvas Horizontal", "Flip Canvas Vertical",
                "Image EXIF", "Image Attributes"};
    case SelectionTools:
        return {"Magic Select Tool", "Rectangular Marquee Tool", "Polygonal Lasso Tool",
                "Lasso Tool", "Ellipse Select Tool", "Color Range", "Select All", "Extract Tool"};
    case SelectionCommands:
        return {"Inverse", "Feather", "Deselect", "Move Selection"};
    case PaintingTools:
        return {"Brush Tool", "Eraser Tool", "Pencil Tool", "Red Eye Tool", "Dodge Tool",
                "Burn Tool", "Blur Brush Tool", "Sharpen Brush Tool", "Smudge Tool",
                "Bucket Tool", "Repair Tool", "Clone Stamp"};
    case TextTool:
        return {"Text Tool"};
    default:
        return {};
    }
}

void KelvActionManager::initActionStatus()
{
    // Counts through the enum as integers. States numbered outside this range keep the enabled
    // setting that loadContext() gave their actions.
    for (int state = DocumentOpen; state <= SelectionCommands; ++state)
        setEnabled(state, false);
}
