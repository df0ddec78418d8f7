#ifndef KELVOPENCLENUMERATOR_H
#define KELVOPENCLENUMERATOR_H

#include "IKelvOpenCLEnumerator.h"

// The machine's first OpenCL platform and its devices, through the loaded runtime;
// nothing at all when the runtime is not usable.
class KelvOpenCLEnumerator : public IKelvOpenCLEnumerator
{
public:
    bool readPlatform(QString *name, QString *version) const override;
    QList<cl_device_id> deviceIds() const override;
    QString deviceName(cl_device_id id) const override;
    quint64 deviceType(cl_device_id id) const override;
    OpenCLDeviceInfo describe(cl_device_id id) const override;

private:
    cl_platform_id firstPlatform() const;
    QString deviceText(cl_device_id id, cl_device_info query) const;
    template <typename Value>
    Value deviceValue(cl_device_id id, cl_device_info query) const;
};

#endif // KELVOPENCLENUMERATOR_H
