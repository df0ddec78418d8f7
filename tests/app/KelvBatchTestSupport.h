#pragma once
// What the batch panel's lists show, for tests of the batch steps.

#include "KelvBatchAction.h"
#include "KelvBatchActionRecord.h"

#include <QListWidget>
#include <QStringList>

inline QStringList rows(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

inline QStringList actionNames(KelvBatchActionRecord *record)
{
    QStringList names;
    for (const KelvBatchAction *action : std::as_const(*record->getActionList()))
        names << action->getName();
    return names;
}
