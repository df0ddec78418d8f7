#ifndef KELVRAWCOLORMAPPINGFILTER_H
#define KELVRAWCOLORMAPPINGFILTER_H

#include "KelvRawTool.h"

class KelvRawColorTable;

// A develop tool that acts through the lookup tables: it rewrites the values a table
// already holds (the transforms of the tools in front of it) as functions of themselves,
// never resetting it, and sets the change flag of each table it touched.
class KELVRAW_EXPORT KelvRawColorMappingFilter : public KelvRawTool
{
    Q_OBJECT

public:
    // Transforms the table in place; nothing for the base.
    virtual void applyToTable(KelvRawColorTable *table);

protected:
    KelvRawColorMappingFilter(const QString &name, const QString &guid, QObject *parent);
};

#endif // KELVRAWCOLORMAPPINGFILTER_H
