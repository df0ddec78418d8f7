#ifndef KELVHDRGLOBAL_H
#define KELVHDRGLOBAL_H

#include <QtCore/qglobal.h>

#if defined(KELVHDR_LIBRARY)
#define KELVHDR_EXPORT Q_DECL_EXPORT
#else
#define KELVHDR_EXPORT Q_DECL_IMPORT
#endif

// The OpenCL types and constants of the headers; the runtime itself is loaded by name.
#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

#endif // KELVHDRGLOBAL_H
