#ifndef IKELVOPENCLENUMERATOR_H
#define IKELVOPENCLENUMERATOR_H

#include "OpenCLDeviceInfo.h"

#include <QList>
#include <QString>

// Where the compute environment learns the first OpenCL platform and its devices: the
// runtime in the program, a made-up machine in tests.
class IKelvOpenCLEnumerator
{
public:
    virtual ~IKelvOpenCLEnumerator() = default;
    // False when there is no usable runtime or no platform.
    virtual bool readPlatform(QString *name, QString *version) const = 0;
    // The handles of the platform's devices of every type, in the platform's order.
    virtual QList<cl_device_id> deviceIds() const = 0;
    // The name alone, read before deciding whether a device is listed.
    virtual QString deviceName(cl_device_id id) const = 0;
    virtual quint64 deviceType(cl_device_id id) const = 0;
    // Every field of the device.
    virtual OpenCLDeviceInfo describe(cl_device_id id) const = 0;
};

#endif // IKELVOPENCLENUMERATOR_H
