/*
 * Passes the parent on to IKelvTool and adds no behaviour here.
 */
#include "IKelvTool2.h"

IKelvTool2::IKelvTool2(QObject *parent)
    : IKelvTool(parent)
{
}
