/*
 * Reads the first OpenCL platform and its devices through the runtime loaded on demand. The public
 * queries load the runtime first, and without it they return empty or zero values instead of
 * calling through its function pointers. Device details go through two helpers, one for text and
 * one for fixed-size values, which describe combines into a single record.
 */
#include "KelvOpenCLEnumerator.h"

#include "KelvOpenCLRuntime.h"

#include <vector>

namespace {

// Queries are offered one byte less than this, so the last byte stays zero and ends the text.
const size_t kTextSize = 4096;

// A zero-filled text buffer read up to its first zero.
QString textOf(const std::vector<char> &buffer)
{
    return QString::fromLatin1(buffer.data());
}

} // namespace

// Asks for a single platform, so further ones are ignored. Null stands for a missing runtime, a
// failed query or no platform at all.
cl_platform_id KelvOpenCLEnumerator::firstPlatform() const
{
    if (!loadOpenCLRuntime())
        return nullptr;
    cl_platform_id platform = nullptr;
    cl_uint count = 0;
    if (KelvOpenCLRuntime::getInstance()->clGetPlatformIDs(1, &platform, &count) != CL_SUCCESS || count == 0)
        return nullptr;
    return platform;
}

// Leaves both outputs untouched when it returns false.
bool KelvOpenCLEnumerator::readPlatform(QString *name, QString *version) const
{
    const cl_platform_id platform = firstPlatform();
    if (!platform)
        return false;
    const KelvOpenCLRuntime *cl = KelvOpenCLRuntime::getInstance();
    std::vector<char> buffer(kTextSize, 0);
    cl->clGetPlatformInfo(platform, CL_PLATFORM_NAME, kTextSize - 1, buffer.data(), nullptr);
    *name = textOf(buffer);
    // Without this, a version query that wrote nothing would return the platform name as the
    // version.
    std::fill(buffer.begin(), buffer.end(), 0);
    cl->clGetPlatformInfo(platform, CL_PLATFORM_VERSION, kTextSize - 1, buffer.data(), nullptr);
    *version = textOf(buffer);
    return true;
}

QList<cl_device_id> KelvOpenCLEnumerator::deviceIds() const
{
    QList<cl_device_id> ids;
    const cl_platform_id platform = firstPlatform();
    if (!platform)
        return ids;
    const KelvOpenCLRuntime *cl = KelvOpenCLRuntime::getInstance();
    cl_uint count = 0;
    // The first call only counts the devices, so that the second can be given an array of the
    // right size. A failure in either gives an empty list.
    if (cl->clGetDeviceIDs(platform, CL_DEVICE_TYPE_ALL, 0, nullptr, &count) != CL_SUCCESS || count == 0)
        return ids;
    std::vector<cl_device_id> handles(count, nullptr);
    if (cl->clGetDeviceIDs(platform, CL_DEVICE_TYPE_ALL, count, handles.data(), nullptr) != CL_SUCCESS)
        return ids;
    for (cl_device_id id : handles)
        ids.append(id);
    return ids;
}

// Does not load the runtime itself; callers must have done so. A query that writes nothing gives
// an empty string.
QString KelvOpenCLEnumerator::deviceText(cl_device_id id, cl_device_info query) const
{
    std::vector<char> buffer(kTextSize, 0);
    KelvOpenCLRuntime::getInstance()->clGetDeviceInfo(id, query, kTextSize - 1, buffer.data(), nullptr);
    return textOf(buffer);
}

// Value must have the size OpenCL defines for the query, such as cl_uint for compute units and
// cl_ulong for memory sizes, since sizeof(value) is the room offered. A query that writes nothing
// leaves zero. The runtime must already be loaded.
template <typename Value>
Value KelvOpenCLEnumerator::deviceValue(cl_device_id id, cl_device_info query) const
{
    Value value{};
    KelvOpenCLRuntime::getInstance()->clGetDeviceInfo(id, query, sizeof(value), &value, nullptr);
    return value;
}

QString KelvOpenCLEnumerator::deviceName(cl_device_id id) const
{
    return loadOpenCLRuntime() ? deviceText(id, CL_DEVICE_NAME) : QString();
}

quint64 KelvOpenCLEnumerator::deviceType(cl_device_id id) const
{
    return loadOpenCLRuntime() ? deviceValue<cl_device_type>(id, CL_DEVICE_TYPE) : 0;
}

// Without the runtime the record comes back as default-constructed, with no id filled in.
OpenCLDeviceInfo KelvOpenCLEnumerator::describe(cl_device_id id) const
{
    OpenCLDeviceInfo info;
    if (!loadOpenCLRuntime())
        return info;
    info.id = id;
    info.name = deviceText(id, CL_DEVICE_NAME);
    info.vendor = deviceText(id, CL_DEVICE_VENDOR);
    info.driverVersion = deviceText(id, CL_DRIVER_VERSION);
    info.computeUnits = deviceValue<cl_uint>(id, CL_DEVICE_MAX_COMPUTE_UNITS);
    info.maxClockFrequency = deviceValue<cl_uint>(id, CL_DEVICE_MAX_CLOCK_FREQUENCY);
    info.localMemSize = deviceValue<cl_ulong>(id, CL_DEVICE_LOCAL_MEM_SIZE);
    info.globalMemSize = deviceValue<cl_ulong>(id, CL_DEVICE_GLOBAL_MEM_SIZE);
    info.globalMemCacheSize = deviceValue<cl_ulong>(id, CL_DEVICE_GLOBAL_MEM_CACHE_SIZE);
    info.globalMemCacheLineSize = deviceValue<cl_uint>(id, CL_DEVICE_GLOBAL_MEM_CACHELINE_SIZE);
    info.globalMemCacheType = deviceValue<cl_device_mem_cache_type>(id, CL_DEVICE_GLOBAL_MEM_CACHE_TYPE);
    info.imageSupport = deviceValue<cl_bool>(id, CL_DEVICE_IMAGE_SUPPORT) == 1;
    info.type = deviceValue<cl_device_type>(id, CL_DEVICE_TYPE);
    // The extensions arrive as one space-separated string. Skipping empty parts keeps a trailing
    // space from adding a blank entry: "a b " gives two.
    info.extensions = deviceText(id, CL_DEVICE_EXTENSIONS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return info;
}
