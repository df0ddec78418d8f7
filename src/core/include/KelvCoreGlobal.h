/*
 * Exports the marked symbols where KELVCORE_LIBRARY is defined, imports them elsewhere.
 */
#ifndef KELVCOREGLOBAL_H
#define KELVCOREGLOBAL_H

#include <QtCore/qglobal.h>

#if defined(KELVCORE_LIBRARY)
#define KELVCORE_EXPORT Q_DECL_EXPORT
#else
#define KELVCORE_EXPORT Q_DECL_IMPORT
#endif

#endif // KELVCOREGLOBAL_H
