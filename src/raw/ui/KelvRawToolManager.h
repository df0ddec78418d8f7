#ifndef KELVRAWTOOLMANAGER_H
#define KELVRAWTOOLMANAGER_H

#include "KelvRawGlobal.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

class KelvRawTool;
class KelvRawToolCategory;

// The registry of the raw develop tools, apart from the editor's tool manager: the tools in
// registration order, which is the order of the colour-mapping chain, and the categories
// that become the develop dialog's tabs. Built with all tools on the first getInstance, at
// which point the tools load their panels from the current raw context. Owns the tools and
// the categories. GUI thread only.
class KELVRAW_EXPORT KelvRawToolManager : public QObject
{
    Q_OBJECT

public:
    // Every tool's GUID is this prefix and a four-character suffix, matched as plain text.
    static const char kGuidPrefix[];

    static KelvRawToolManager *getInstance();

    QVector<KelvRawTool *> getTools() const { return m_tools; }
    QVector<KelvRawToolCategory *> getCategories() const { return m_categories; }
    // The tool with that GUID, null when there is none.
    KelvRawTool *getTool(const QString &guid) const;
    // The category of that (translated) name, null when there is none.
    KelvRawToolCategory *getCategory(const QString &name) const;

    // Appends the category unless listed and indexes it by its name.
    void addCategory(KelvRawToolCategory *category);
    // Puts the tool into the category and lists both unless listed; nothing when either
    // is null.
    void addTool(KelvRawToolCategory *category, KelvRawTool *tool);

    // Reloads every panel from the current parameter block with rendering (and so history
    // steps) held off. Callers that replaced the parameters then force the tables.
    void updateAllWidgets();

    static QString guidFor(const char *suffix);

    KelvRawToolManager(const KelvRawToolManager &) = delete;
    KelvRawToolManager &operator=(const KelvRawToolManager &) = delete;

private:
    KelvRawToolManager();
    void build();
    // A new category of that name, listed.
    KelvRawToolCategory *createCategory(const QString &name);

    QHash<QString, KelvRawToolCategory *> m_categoriesByName;
    QHash<QString, KelvRawTool *> m_toolsByGuid;
    QVector<KelvRawToolCategory *> m_categories;
    QVector<KelvRawTool *> m_tools;
};

#endif // KELVRAWTOOLMANAGER_H
