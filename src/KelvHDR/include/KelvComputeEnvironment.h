#ifndef KELVCOMPUTEENVIRONMENT_H
#define KELVCOMPUTEENVIRONMENT_H

#include "KelvHDRGlobal.h"
#include "OpenCLDeviceInfo.h"

#include <QList>
#include <QString>

class IKelvOpenCLEnumerator;

// The OpenCL platform and devices the merge may use, and the device the user chose
// (the key "OpenCLDevice" of ./settings/config.ini). Built once, on first use; later
// changes of the machine are seen at the next start.
class KELVHDR_EXPORT KelvComputeEnvironment
{
public:
    // At most this many of the platform's devices are considered.
    static constexpr int kMaxDevices = 8;

    // The process's environment, enumerated through the runtime on the first call.
    static KelvComputeEnvironment *getInstance();
    // Rebuilds the process's environment from another enumeration (tests, made-up
    // machines); nothing may use the old one any more.
    static void rebuild(const IKelvOpenCLEnumerator &enumerator);

    bool isOpenCLAvailable() const { return !m_devices.isEmpty(); }
    QString getPlatformName() const { return m_platformName; }
    QString getPlatformVersion() const { return m_platformVersion; }
    QList<OpenCLDeviceInfo> getDevices() const { return m_devices; }

    // The first listed device with the selected name; null without one.
    cl_device_id getSelectedDevice() const;
    // The selected name when a listed device has it (the first device's name when the
    // selection is empty); empty otherwise and without devices.
    QString getSelectedDeviceName();
    // Selects a device by name and writes the choice to the settings at once.
    void setSelectedDeviceName(const QString &name);

    KelvComputeEnvironment(const KelvComputeEnvironment &) = delete;
    KelvComputeEnvironment &operator=(const KelvComputeEnvironment &) = delete;

private:
    explicit KelvComputeEnvironment(const IKelvOpenCLEnumerator &enumerator);
    void enumerateOpenCL(const IKelvOpenCLEnumerator &enumerator);
    const OpenCLDeviceInfo *findDevice(const QString &name) const;

    QString m_platformName;
    QString m_platformVersion;
    QList<OpenCLDeviceInfo> m_devices;
    QString m_selectedDeviceName;
};

#endif // KELVCOMPUTEENVIRONMENT_H
