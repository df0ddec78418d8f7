#ifndef IKELVTOOL_H
#define IKELVTOOL_H

#include "KelvCoreGlobal.h"

#include <QObject>
#include <QString>
#include <QStringList>

class KelvContext;
class QWidget;

// The interface of every tool, whether it comes from a plug-in, the main program or a
// feature library. Plug-ins derive from it, so the order of its virtual operations is
// part of the binary contract: never reorder, insert or remove one.
//
// Events a tool does not handle itself go on to QObject::event, so queued slot calls,
// timers and deferred deletion reach every tool.
class KELVCORE_EXPORT IKelvTool : public QObject
{
    Q_OBJECT

public:
    explicit IKelvTool(QObject *parent);
    ~IKelvTool() override;

    QString getName() const { return m_name; }
    QString getToolType() const { return m_toolType; }
    QString getGUID() const { return m_GUID; }
    QString getInfo() const { return m_info; }
    QString getVersion() const { return m_version; }
    // The absolute folder of the plug-in file the tool came from; empty otherwise.
    QString getPath() const { return m_path; }

    // Events the main window hands to the tool instead of its own default handling
    // ("DOUBLE_CLICK", "DELETE", "ESC", "ARROWS"); names are kept in upper case.
    void registerEvent(QString name);

    virtual void active(KelvContext *context) = 0;
    virtual void disActive() = 0;
    virtual void init() = 0;
    virtual void release() = 0;
    // The tool's option panel; null when it has none.
    virtual QWidget *getWidget();
    virtual void toolUndo();
    virtual void toolRedo();
    virtual void afterUndo();
    virtual bool isActive();
    virtual bool eventRegistered(QString name);
    virtual void processEvent(QString name);

protected:
    QString m_name;
    QString m_toolType;
    QString m_GUID;
    QString m_info;
    QString m_version;
    QString m_path;
    KelvContext *m_context = nullptr;
    bool m_active = false;
    QObject *m_parent = nullptr;
    QStringList m_registeredEvents;

private:
    friend class KelvToolManager; // writes m_path when it loads the tool
};

#endif // IKELVTOOL_H
