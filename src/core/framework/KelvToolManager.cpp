#include "KelvToolManager.h"

#include "IKelvInsideTool.h"
#include "IKelvTool2.h"
#include "KelvContext.h"
#include "KelvLog.h"
#include "KelvToolPlugin.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace {

const char kFilterToolType[] = "Filter";

} // namespace

KelvToolManager *KelvToolManager::getInstance(QObject *parent)
{
    static KelvToolManager *instance = new KelvToolManager(parent); // lives until the process ends
    return instance;
}

KelvToolManager::KelvToolManager(QObject *parent)
    : QObject(parent)
{
    installCoreTranslator();
}

KelvToolManager::~KelvToolManager() = default;

QString KelvToolManager::readLanguage()
{
    const QSettings settings(QStringLiteral("./settings/config.ini"), QSettings::IniFormat);
    return settings.value(QStringLiteral("language")).toString();
}

void KelvToolManager::installCoreTranslator()
{
    QTranslator *translator = getTranslater(QStringLiteral(":/Resources/kelvcore_") + readLanguage()
                                            + QStringLiteral(".qm"));
    if (!translator)
        return;
    translator->setParent(this); // removed from the application with the manager
    QCoreApplication::installTranslator(translator);
}

void KelvToolManager::loadTools()
{
    const QStringList filter{QStringLiteral("*.kt")};
    const QString language = readLanguage();
    const QDir root(m_toolsPath);
    const QFileInfoList entries = root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        qDebug() << entry.absoluteFilePath();
        if (!entry.isDir())
            continue;
        const QDir folder(entry.absoluteFilePath());
        const QFileInfoList files = folder.entryInfoList(filter, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &file : files) {
            qDebug() << file.absoluteFilePath();
            loadPlugin(file.absoluteFilePath(), language);
        }
    }
}

void KelvToolManager::loadPlugin(const QString &file, const QString &language)
{
    // Never unloaded: the plug-in's tools, and a translator it may have installed,
    // live in its code until the process ends. Every symbol is bound at loading, so a
    // plug-in built against a core that lacks a function fails here, where it is
    // skipped, instead of ending the program at its first call.
    QLibrary library(file);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load())
        return;
    const QVector<IKelvTool *> tools = askForTools(library, language);
    const QString folder = QFileInfo(file).absolutePath();
    for (IKelvTool *tool : tools) {
        tool->m_path = folder;
        emit loadingTool(tool->getName(), tool->getVersion(), tool->getInfo());
        regist(tool->getToolType(), tool);
    }
}

// Calls the entry points of a loaded plug-in and returns the tools it makes. A plug-in
// that throws from any of them yields no tool at all, like one that does not load.
QVector<IKelvTool *> KelvToolManager::askForTools(QLibrary &library, const QString &language)
{
    QVector<IKelvTool *> tools;
    try {
        if (auto setInternational = reinterpret_cast<KelvSetInternationalFunction>(library.resolve("setInternational")))
            setInternational(language);
        auto getInstance = reinterpret_cast<KelvGetInstanceFunction>(library.resolve("getInstance"));
        auto getInstanceNames = reinterpret_cast<KelvGetInstanceNamesFunction>(library.resolve("getInstanceNames"));
        if (!getInstance || !getInstanceNames)
            return {};
        const QStringList *offered = getInstanceNames();
        if (!offered)
            return {};
        const QStringList names = *offered;
        for (const QString &name : names) {
            if (IKelvTool *tool = getInstance(nullptr, name))
                tools.append(tool);
        }
    } catch (...) {
        qDeleteAll(tools);
        return {};
    }
    return tools;
}

void KelvToolManager::regist(QString type, IKelvTool *tool)
{
    if (tool)
        m_registry[type].insert(tool->getGUID(), tool);
}

void KelvToolManager::regist(IKelvTool *tool)
{
    if (tool)
        regist(tool->getToolType(), tool);
}

IKelvTool *KelvToolManager::getTool(QString guid) const
{
    for (const QHash<QString, IKelvTool *> &tools : m_registry) {
        if (IKelvTool *tool = tools.value(guid))
            return tool;
    }
    return nullptr;
}

IKelvTool *KelvToolManager::getTool(QString type, QString guid) const
{
    return m_registry.value(type).value(guid);
}

QList<IKelvTool *> KelvToolManager::getTools(QString type) const
{
    return m_registry.value(type).values();
}

QStringList KelvToolManager::getToolTypes() const
{
    return m_registry.keys();
}

IKelvTool *KelvToolManager::setCurrentTool(QString guid)
{
    m_currentTool = getTool(guid);
    return m_currentTool;
}

IKelvTool *KelvToolManager::activeTool(QString guid, KelvContext *context, IKelvUIManager *ui,
                                       IKelvWidgetRegisterAble *registrar)
{
    IKelvTool *tool = getTool(guid);
    if (!tool)
        return nullptr;
    if (auto *inside = qobject_cast<IKelvInsideTool *>(tool)) {
        inside->active(context, ui);
        return tool;
    }
    if (context) {
        leaveCurrentTool(context, tool);
        KelvLog::Instance()->Log("Tool Action:%s\n", tool->getName().toLocal8Bit().constData());
    }
    if (auto *tool2 = qobject_cast<IKelvTool2 *>(tool))
        tool2->active(context, registrar);
    else
        tool->active(context);
    if (context && tool->isActive())
        context->setCurrentTool(tool);
    return tool;
}

void KelvToolManager::leaveCurrentTool(KelvContext *context, IKelvTool *next)
{
    IKelvTool *current = context->getCurrentTool();
    if (current && current->getToolType() == QLatin1String(kFilterToolType)) {
        QMetaObject::invokeMethod(current, "cancel", Qt::DirectConnection);
        current = context->getCurrentTool(); // cancelling ends in deactivation
    }
    if (current && current != next)
        current->disActive();
    // Still marked active but not this document's tool (left behind on another document,
    // or refused there): its activation is ended so that starting it connects it afresh.
    if (next && next != current && next->isActive())
        next->disActive();
}

QTranslator *getTranslater(QString fileName)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName))
        return nullptr;
    return translator.release();
}
