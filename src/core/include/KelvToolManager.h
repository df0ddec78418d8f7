#ifndef KELVTOOLMANAGER_H
#define KELVTOOLMANAGER_H

#include "KelvCoreGlobal.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class IKelvTool;
class IKelvUIManager;
class IKelvWidgetRegisterAble;
class KelvContext;
class QLibrary;
class QTranslator;

// The process-wide registry of tools by tool type and GUID, and the loader of the tool
// plug-ins (see KelvToolPlugin.h). Neither tools nor plug-in libraries are ever
// released: they live until the process ends.
class KELVCORE_EXPORT KelvToolManager : public QObject
{
    Q_OBJECT

public:
    // The one instance; the first call creates it with the given parent.
    static KelvToolManager *getInstance(QObject *parent = nullptr);

    // Installs the core translator for the configured language. The process uses the
    // manager from getInstance(); tests build their own.
    explicit KelvToolManager(QObject *parent = nullptr);
    ~KelvToolManager() override;

    void setToolsPath(QString path) { m_toolsPath = path; }
    QString getToolsPath() const { return m_toolsPath; }

    // Loads every "*.kt" plug-in one folder below the tools path and registers the
    // tools it offers. Failures are silent: the plug-in or the tool is simply absent.
    void loadTools();

    // Files the tool under the type and its GUID; an earlier tool with the same type
    // and GUID is replaced (not deleted). A null tool is ignored.
    void regist(QString type, IKelvTool *tool);
    void regist(IKelvTool *tool);

    // Searches every type; which one answers for a GUID filed under two is undefined.
    IKelvTool *getTool(QString guid) const;
    IKelvTool *getTool(QString type, QString guid) const;
    QList<IKelvTool *> getTools(QString type) const;
    QStringList getToolTypes() const;

    IKelvTool *setCurrentTool(QString guid);
    IKelvTool *getCurrentTool() const { return m_currentTool; }

    // Starts the tool bound to an action's GUID on the document, as the main window
    // does: a current filter tool (type "Filter") is cancelled through its invokable
    // cancel(), a different current tool deactivated, then the new tool started with
    // the form of active that fits its kind. An ordinary tool that then reports itself
    // active becomes the document's current tool. An inside tool runs as a command:
    // active(context, ui), without touching the current tool. Returns the tool, or null
    // when no tool has the GUID.
    IKelvTool *activeTool(QString guid, KelvContext *context, IKelvUIManager *ui = nullptr,
                          IKelvWidgetRegisterAble *registrar = nullptr);

signals:
    void loadingTool(QString name, QString version, QString info);

private:
    static QString readLanguage();
    void installCoreTranslator();
    void loadPlugin(const QString &file, const QString &language);
    static QVector<IKelvTool *> askForTools(QLibrary &library, const QString &language);
    void leaveCurrentTool(KelvContext *context, IKelvTool *next);

    QHash<QString, QHash<QString, IKelvTool *>> m_registry;
    QString m_toolsPath;
    IKelvTool *m_currentTool = nullptr;
};

// A translator loaded from the file name (standard look-up: ".qm" suffix and name
// fallbacks, no folder), not installed; null when it cannot be loaded. The caller owns it.
KELVCORE_EXPORT QTranslator *getTranslater(QString fileName);

#endif // KELVTOOLMANAGER_H
