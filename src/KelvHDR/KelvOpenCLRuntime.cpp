/*
 * Loads the OpenCL library at run time and keeps its entry points in one object for the whole
 * process, so a missing library becomes an error text. The first call of getInstance() runs
 * load(), and loadOpenCLRuntime() is the short way to make that happen and learn the result. Two
 * helpers stand apart from that object: one decrypts a kernel source file into plain text, the
 * other measures time from a shared starting point.
 */
#include "KelvOpenCLRuntime.h"

#include "KelvEnDecodeTool.h"

#include <QFile>
#include <QLibrary>

#include <chrono>

namespace {

const char kRuntimeName[] = "libOpenCL.so.1";

// Stores null in *entry when the symbol is absent. Only the first absent name is kept in *missing,
// so the error text names one entry point even if several are lacking.
template <typename Function>
bool resolveEntry(QLibrary &library, const char *name, Function *entry, QString *missing)
{
    *entry = reinterpret_cast<Function>(library.resolve(name));
    if (!*entry && missing->isEmpty())
        *missing = QString::fromLatin1(name);
    return *entry != nullptr;
}

} // namespace

KelvOpenCLRuntime::KelvOpenCLRuntime()
{
    load();
}

const KelvOpenCLRuntime *KelvOpenCLRuntime::getInstance()
{
    // A function-local static is built once, even when several threads make the first call
    // together.
    static const KelvOpenCLRuntime runtime;
    return &runtime;
}

void KelvOpenCLRuntime::load()
{
    // The library stays loaded for the life of the process (QLibrary does not unload it
    // when destroyed), so the entry points stay valid. Callers check isUsable() first.
    QLibrary library(QString::fromLatin1(kRuntimeName));
    if (!library.load()) {
        m_error = QStringLiteral("%1 cannot be loaded: %2").arg(QLatin1String(kRuntimeName), library.errorString());
        return;
    }
    QString missing;
    bool all = true;
    // The &= does not short-circuit: the remaining entries are still looked up after one fails, so
    // each pointer gets a value, null or real.
    all &= resolveEntry(library, "clGetPlatformIDs", &clGetPlatformIDs, &missing);
    all &= resolveEntry(library, "clGetPlatformInfo", &clGetPlatformInfo, &missing);
    all &= resolveEntry(library, "clGetDeviceIDs", &clGetDeviceIDs, &missing);
    all &= resolveEntry(library, "clGetDeviceInfo", &clGetDeviceInfo, &missing);
    all &= resolveEntry(library, "clCreateContext", &clCreateContext, &missing);
    all &= resolveEntry(library, "clCreateCommandQueue", &clCreateCommandQueue, &missing);
    all &= resolveEntry(library, "clCreateBuffer", &clCreateBuffer, &missing);
    all &= resolveEntry(library, "clCreateProgramWithSource", &clCreateProgramWithSource, &missing);
    all &= resolveEntry(library, "clBuildProgram", &clBuildProgram, &missing);
    all &= resolveEntry(library, "clCreateKernel", &clCreateKernel, &missing);
    all &= resolveEntry(library, "clEnqueueWriteBuffer", &clEnqueueWriteBuffer, &missing);
    all &= resolveEntry(library, "clSetKernelArg", &clSetKernelArg, &missing);
    all &= resolveEntry(library, "clEnqueueNDRangeKernel", &clEnqueueNDRangeKernel, &missing);
    all &= resolveEntry(library, "clEnqueueReadBuffer", &clEnqueueReadBuffer, &missing);
    all &= resolveEntry(library, "clReleaseMemObject", &clReleaseMemObject, &missing);
    all &= resolveEntry(library, "clFinish", &clFinish, &missing);
    all &= resolveEntry(library, "clReleaseKernel", &clReleaseKernel, &missing);
    all &= resolveEntry(library, "clReleaseContext", &clReleaseContext, &missing);
    all &= resolveEntry(library, "clReleaseCommandQueue", &clReleaseCommandQueue, &missing);
    all &= resolveEntry(library, "clReleaseProgram", &clReleaseProgram, &missing);
    // Left out of `all`: the runtime counts as usable without it, so this pointer may be null even
    // when isUsable() is true.
    clGetProgramBuildInfo = reinterpret_cast<decltype(clGetProgramBuildInfo)>(library.resolve("clGetProgramBuildInfo"));
    if (!all) {
        m_error = QStringLiteral("%1 lacks the entry point %2").arg(QLatin1String(kRuntimeName), missing);
        return;
    }
    m_usable = true;
}

bool loadOpenCLRuntime()
{
    return KelvOpenCLRuntime::getInstance()->isUsable();
}

// *text is emptied first and filled only on success, so a false return leaves it empty. An
// unreadable file, a missing key, a failed decryption and an empty result all give false.
bool loadKernelSource(const QString &resourceName, QByteArray *text)
{
    text->clear();
    QFile file(resourceName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString key;
    if (!KelvEnDecodeTool::KelvGetKV(key))
        return false;
    QString plain;
    if (!KelvEnDecodeTool::DES_Decrypt(file.readAll(), key, plain) || plain.isEmpty())
        return false;
    *text = plain.toLatin1();
    return true;
}

long double elapsedSeconds()
{
    using Clock = std::chrono::steady_clock;
    // Set by the first call, before the second clock reading, so results start near zero and do
    // not go back. Only differences matter: readings of 2.0 and 5.5 mean 3.5 seconds passed.
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<long double>(Clock::now() - start).count();
}
