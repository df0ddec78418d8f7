/*
 * Exports the marked symbols while building the library and imports them elsewhere.
 */
#ifndef KELVEXIVGLOBAL_H
#define KELVEXIVGLOBAL_H

#include <QtCore/qglobal.h>

#if defined(KELVEXIV_LIBRARY)
#define KELVEXIV_EXPORT Q_DECL_EXPORT
#else
#define KELVEXIV_EXPORT Q_DECL_IMPORT
#endif

#endif // KELVEXIVGLOBAL_H
