/*
 * Exports marked classes while building the library and imports them elsewhere.
 */
#ifndef KELVSNSGLOBAL_H
#define KELVSNSGLOBAL_H

#include <QtCore/qglobal.h>

#if defined(KELVSNS_LIBRARY)
#define KELVSNS_EXPORT Q_DECL_EXPORT
#else
#define KELVSNS_EXPORT Q_DECL_IMPORT
#endif

#endif // KELVSNSGLOBAL_H
