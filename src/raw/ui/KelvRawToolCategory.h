#ifndef KELVRAWTOOLCATEGORY_H
#define KELVRAWTOOLCATEGORY_H

#include "KelvRawGlobal.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class KelvRawCategoryWidget;
class KelvRawTool;

// A group of develop tools shown as one tab of the develop dialog: its tools in the order
// added, each once, and the page that stacks their panels. The page is the category's own
// until the dialog's tab widget takes it.
class KELVRAW_EXPORT KelvRawToolCategory : public QObject
{
    Q_OBJECT

public:
    explicit KelvRawToolCategory(const QString &name, QObject *parent = nullptr);
    ~KelvRawToolCategory() override;

    // Appends the tool and puts its panel on the page; a null tool or one already listed
    // changes nothing.
    void addTool(KelvRawTool *tool);

    QString getName() const { return m_name; }
    KelvRawCategoryWidget *getCategoryWidget() const;
    const QVector<KelvRawTool *> &getTools() const { return m_tools; }

private:
    QString m_name;
    QVector<KelvRawTool *> m_tools;
    QPointer<KelvRawCategoryWidget> m_widget;
};

#endif // KELVRAWTOOLCATEGORY_H
