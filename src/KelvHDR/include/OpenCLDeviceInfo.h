#ifndef OPENCLDEVICEINFO_H
#define OPENCLDEVICEINFO_H

#include "KelvHDRGlobal.h"

#include <QString>
#include <QStringList>

// What the device list shows of one OpenCL device; copied by value.
struct OpenCLDeviceInfo
{
    cl_device_id id = nullptr;
    QString name;
    QString vendor;
    QString driverVersion;
    quint32 computeUnits = 0;
    quint32 maxClockFrequency = 0; // MHz
    quint64 localMemSize = 0;      // bytes
    quint64 globalMemSize = 0;
    quint64 globalMemCacheSize = 0;
    quint32 globalMemCacheLineSize = 0;
    quint32 globalMemCacheType = 0; // 0 none, 1 read only, 2 read and write
    bool imageSupport = false;
    quint64 type = 0; // CL_DEVICE_TYPE_* bits
    QStringList extensions;
};

#endif // OPENCLDEVICEINFO_H
