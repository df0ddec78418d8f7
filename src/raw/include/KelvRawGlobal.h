/*
 * Makes KELVRAW_EXPORT export while KELVRAW_LIBRARY is defined, and import otherwise.
 */
#ifndef KELVRAWGLOBAL_H
#define KELVRAWGLOBAL_H

#include <QtCore/qglobal.h>

#if defined(KELVRAW_LIBRARY)
#define KELVRAW_EXPORT Q_DECL_EXPORT
#else
#define KELVRAW_EXPORT Q_DECL_IMPORT
#endif

#endif // KELVRAWGLOBAL_H
