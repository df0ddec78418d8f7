/*
 * Lists the OpenCL devices of one platform and keeps the user's choice among them by name, in a
 * single shared instance. The constructor enumerates first and reads the stored name second, since
 * the name is checked against the list. Lookups then go from name to list entry to device id. One
 * mutex guards the creation and replacement of the instance, not the calls made on it.
 */
#include "KelvComputeEnvironment.h"

#include "KelvOpenCLEnumerator.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

#include <memory>

namespace {

const char kConfigFile[] = "./settings/config.ini";
const char kDeviceKey[] = "OpenCLDevice";

QMutex &instanceMutex()
{
    static QMutex mutex;
    return mutex;
}

std::unique_ptr<KelvComputeEnvironment> &instanceSlot()
{
    static std::unique_ptr<KelvComputeEnvironment> instance;
    return instance;
}

// Integrated Intel graphics devices are left out of the list; other Intel devices,
// such as a processor driven by a CPU runtime, stay in it.
bool isIntelGraphics(const QString &name, quint64 type)
{
    return name.toLower().contains(QLatin1String("intel")) && (type & CL_DEVICE_TYPE_GPU);
}

} // namespace

KelvComputeEnvironment *KelvComputeEnvironment::getInstance()
{
    QMutexLocker lock(&instanceMutex());
    auto &instance = instanceSlot();
    if (!instance)
        instance.reset(new KelvComputeEnvironment(KelvOpenCLEnumerator()));
    return instance.get();
}

// The old instance is destroyed here, so a pointer from an earlier getInstance() must not be used
// afterwards.
void KelvComputeEnvironment::rebuild(const IKelvOpenCLEnumerator &enumerator)
{
    QMutexLocker lock(&instanceMutex());
    instanceSlot().reset(new KelvComputeEnvironment(enumerator));
}

KelvComputeEnvironment::KelvComputeEnvironment(const IKelvOpenCLEnumerator &enumerator)
{
    enumerateOpenCL(enumerator);
    m_selectedDeviceName =
        QSettings(QLatin1String(kConfigFile), QSettings::IniFormat).value(QLatin1String(kDeviceKey)).toString();
    // An empty choice or one naming no listed device falls to the first device; the
    // settings keep the old value until the user confirms a choice.
    if (!findDevice(m_selectedDeviceName))
        m_selectedDeviceName = m_devices.isEmpty() ? QString() : m_devices.first().name;
}

void KelvComputeEnvironment::enumerateOpenCL(const IKelvOpenCLEnumerator &enumerator)
{
    if (!enumerator.readPlatform(&m_platformName, &m_platformVersion))
        return;
    // The limit counts ids before the Intel graphics filter, so skipped devices use up places too.
    const QList<cl_device_id> ids = enumerator.deviceIds().mid(0, kMaxDevices);
    for (cl_device_id id : ids) {
        if (isIntelGraphics(enumerator.deviceName(id), enumerator.deviceType(id)))
            continue;
        m_devices.append(enumerator.describe(id));
    }
}

// The result points into m_devices and holds only while that list is unchanged.
const OpenCLDeviceInfo *KelvComputeEnvironment::findDevice(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    for (const OpenCLDeviceInfo &device : m_devices) {
        if (device.name == name)
            return &device;
    }
    return nullptr;
}

cl_device_id KelvComputeEnvironment::getSelectedDevice() const
{
    const OpenCLDeviceInfo *device = findDevice(m_selectedDeviceName);
    return device ? device->id : nullptr;
}

// Not const: an empty choice is filled with the first device. A name matching no device gives an
// empty string.
QString KelvComputeEnvironment::getSelectedDeviceName()
{
    if (m_devices.isEmpty())
        return QString();
    if (m_selectedDeviceName.isEmpty())
        m_selectedDeviceName = m_devices.first().name;
    return findDevice(m_selectedDeviceName) ? m_selectedDeviceName : QString();
}

// The name is stored unchecked; if no device bears it, getSelectedDevice() returns null.
void KelvComputeEnvironment::setSelectedDeviceName(const QString &name)
{
    m_selectedDeviceName = name;
    QSettings settings(QLatin1String(kConfigFile), QSettings::IniFormat);
    settings.setValue(QLatin1String(kDeviceKey), name);
    settings.sync();
}
