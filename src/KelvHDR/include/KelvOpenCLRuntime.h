#ifndef KELVOPENCLRUNTIME_H
#define KELVOPENCLRUNTIME_H

#include "KelvHDRGlobal.h"

#include <QByteArray>
#include <QString>

// The OpenCL runtime (libOpenCL.so.1 of the ICD loader), loaded by name once per process.
// It is usable when the library loads and all twenty entry points below resolve; when
// it is not, every pointer is null and callers do no OpenCL work at all.
class KELVHDR_EXPORT KelvOpenCLRuntime
{
public:
    // The process's runtime, loaded on the first call (safe from any thread).
    static const KelvOpenCLRuntime *getInstance();

    bool isUsable() const { return m_usable; }
    // Why the runtime is not usable; empty when it is.
    QString getError() const { return m_error; }

    decltype(&::clGetPlatformIDs) clGetPlatformIDs = nullptr;
    decltype(&::clGetPlatformInfo) clGetPlatformInfo = nullptr;
    decltype(&::clGetDeviceIDs) clGetDeviceIDs = nullptr;
    decltype(&::clGetDeviceInfo) clGetDeviceInfo = nullptr;
    decltype(&::clCreateContext) clCreateContext = nullptr;
    decltype(&::clCreateCommandQueue) clCreateCommandQueue = nullptr;
    decltype(&::clCreateBuffer) clCreateBuffer = nullptr;
    decltype(&::clCreateProgramWithSource) clCreateProgramWithSource = nullptr;
    decltype(&::clBuildProgram) clBuildProgram = nullptr;
    decltype(&::clCreateKernel) clCreateKernel = nullptr;
    decltype(&::clEnqueueWriteBuffer) clEnqueueWriteBuffer = nullptr;
    decltype(&::clSetKernelArg) clSetKernelArg = nullptr;
    decltype(&::clEnqueueNDRangeKernel) clEnqueueNDRangeKernel = nullptr;
    decltype(&::clEnqueueReadBuffer) clEnqueueReadBuffer = nullptr;
    decltype(&::clReleaseMemObject) clReleaseMemObject = nullptr;
    decltype(&::clFinish) clFinish = nullptr;
    decltype(&::clReleaseKernel) clReleaseKernel = nullptr;
    decltype(&::clReleaseContext) clReleaseContext = nullptr;
    decltype(&::clReleaseCommandQueue) clReleaseCommandQueue = nullptr;
    decltype(&::clReleaseProgram) clReleaseProgram = nullptr;
    // Not one of the twenty: read only to explain a failed build, when present.
    decltype(&::clGetProgramBuildInfo) clGetProgramBuildInfo = nullptr;

    KelvOpenCLRuntime(const KelvOpenCLRuntime &) = delete;
    KelvOpenCLRuntime &operator=(const KelvOpenCLRuntime &) = delete;

private:
    KelvOpenCLRuntime();
    void load();

    bool m_usable = false;
    QString m_error;
};

// Loads the runtime once per process; true when it is usable.
KELVHDR_EXPORT bool loadOpenCLRuntime();

// The deciphered text of an enciphered kernel resource (":/hdr.cl_"), as Latin-1 bytes;
// false, leaving `text` empty, when the resource is missing or cannot be deciphered.
KELVHDR_EXPORT bool loadKernelSource(const QString &resourceName, QByteArray *text);

// Seconds since the first call, from the steady high-resolution clock.
KELVHDR_EXPORT long double elapsedSeconds();

#endif // KELVOPENCLRUNTIME_H
