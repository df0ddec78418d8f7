/*
 * Lets the user inspect the OpenCL devices and choose one by name. The constructor builds the
 * widgets, fills the combo box from the compute environment and shows the details of the current
 * device; each change of the combo refills the table. The choice reaches the environment only
 * through ok(), which then emits closed. execDialog wraps the widget in a dialog and turns that
 * signal into acceptance.
 */
#include "KelvOpenCLDeviceSelection.h"

#include "KelvComputeEnvironment.h"
#include "KelvDialog.h"
#include "KelvMessageSink.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The numbers are OpenCL's own cache type values. An unknown one yields an empty cell.
QString cacheTypeText(quint32 type)
{
    switch (type) {
    case 0:
        return KelvOpenCLDeviceSelection::tr("None");
    case 1:
        return KelvOpenCLDeviceSelection::tr("Read Only");
    case 2:
        return KelvOpenCLDeviceSelection::tr("Read and Write");
    default:
        return QString();
    }
}

// Only a device of exactly one kind is named; "CPU" and "GPU" read the same in every language.
QString deviceTypeText(quint64 type)
{
    // The type is a bit field, so a device reporting two kinds matches no case: CPU (2) with the
    // default bit (1) is 3 and gives an empty text.
    switch (type) {
    case CL_DEVICE_TYPE_DEFAULT:
        return KelvOpenCLDeviceSelection::tr("Default");
    case CL_DEVICE_TYPE_CPU:
        return QStringLiteral("CPU");
    case CL_DEVICE_TYPE_GPU:
        return QStringLiteral("GPU");
    case CL_DEVICE_TYPE_ACCELERATOR:
        return KelvOpenCLDeviceSelection::tr("Accelerator");
    default:
        return QString();
    }
}

// A titled group with a vertical layout, added to `layout`.
QGroupBox *addGroup(QVBoxLayout *layout, const QString &title, const QString &name)
{
    auto *group = new QGroupBox(title, layout->parentWidget());
    group->setObjectName(name);
    // A layout constructed with a widget installs itself there, so it needs no variable; addNamed
    // finds it again through group->layout().
    new QVBoxLayout(group);
    layout->addWidget(group);
    return group;
}

// A named widget appended to a group's layout.
template <typename Widget>
Widget *addNamed(QGroupBox *group, const QString &name)
{
    auto *widget = new Widget(group);
    widget->setObjectName(name);
    group->layout()->addWidget(widget);
    return widget;
}

// Rounds to a whole number, and the unit brings its own leading space: 32768 bytes over 1024 gives
// "32 KB", and 1700 bytes gives "2 KB".
QString scaledBytes(quint64 bytes, double divisor, const char *unit)
{
    return QString::number(double(bytes) / divisor, 'f', 0) + QLatin1String(unit);
}

} // namespace

KelvOpenCLDeviceSelection::KelvOpenCLDeviceSelection(QWidget *parent) : QWidget(parent)
{
    // Must come first, as it creates the label, combo box, table and button used below.
    buildForm();
    setWindowTitle(tr("OpenCL Device Selection"));
    KelvComputeEnvironment *environment = KelvComputeEnvironment::getInstance();
    m_platformLabel->setText(tr("OpenCL Platform:") + environment->getPlatformName() + QLatin1Char('\n')
                             + tr("OpenCL Version:") + environment->getPlatformVersion());

    const QString selected = environment->getSelectedDeviceName();
    // If the stored name matches no device, the first entry stays selected.
    int current = 0;
    const QList<OpenCLDeviceInfo> devices = environment->getDevices();
    for (int i = 0; i < devices.size(); ++i) {
        m_deviceCombo->addItem(devices[i].name);
        if (devices[i].name == selected)
            current = i;
    }
    // The signal is connected only after the combo is filled, so adding items does not refill the
    // table over and over; the table is therefore filled once by hand. Without devices the current
    // text is empty and only the headers appear.
    m_deviceCombo->setCurrentIndex(current);
    updateDeviceTable(m_deviceCombo->currentText());
    connect(m_deviceCombo, &QComboBox::currentTextChanged, this, &KelvOpenCLDeviceSelection::updateDeviceTable);
    connect(m_okButton, &QPushButton::clicked, this, &KelvOpenCLDeviceSelection::ok);
}

void KelvOpenCLDeviceSelection::buildForm()
{
    setObjectName(QStringLiteral("KelvOpenCLDeviceSelection"));
    resize(500, 600);
    setMinimumSize(500, 600);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);

    auto *platformBox = addGroup(layout, tr("OpenCL Platform"), QStringLiteral("groupBox"));
    m_platformLabel = addNamed<QLabel>(platformBox, QStringLiteral("openCLPlatformLabel"));

    auto *deviceBox = addGroup(layout, tr("OpenCL Device"), QStringLiteral("groupBox_2"));
    // Only the device group has a stretch factor, so it takes the extra height when the window
    // grows.
    layout->setStretchFactor(deviceBox, 1);
    m_deviceCombo = addNamed<QComboBox>(deviceBox, QStringLiteral("deviceCombo"));
    m_deviceTable = addNamed<QTableWidget>(deviceBox, QStringLiteral("deviceInfoTable"));
    m_deviceTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_deviceTable->horizontalHeader()->setCascadingSectionResizes(true);
    m_deviceTable->horizontalHeader()->setDefaultSectionSize(150);
    m_deviceTable->horizontalHeader()->setStretchLastSection(true);

    auto *buttonRow = new QHBoxLayout;
    // The expanding spacer pushes the button to the right edge.
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_okButton = new QPushButton(tr("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setMinimumWidth(80);
    buttonRow->addWidget(m_okButton);
    layout->addLayout(buttonRow);
}

// Pairs of label and value in the order in which the table shows them; updateDeviceTable sizes
// itself from this list, so a new row needs a change only here.
QList<QPair<QString, QString>> KelvOpenCLDeviceSelection::deviceRows(const OpenCLDeviceInfo &device)
{
    return {
        {tr("OpenCL Device Name"), device.name},
        {tr("OpenCL Device Vendor"), device.vendor},
        {tr("OpenCL Device Driver Version"), device.driverVersion},
        {tr("OpenCL Device Global Cache Type"), cacheTypeText(device.globalMemCacheType)},
        {tr("OpenCL Device Cores"), QString::number(device.computeUnits)},
        {tr("OpenCL Device Frequency"), QString::number(device.maxClockFrequency) + QLatin1String(" MHz")},
        {tr("OpenCL Device Local Memory Size"), scaledBytes(device.localMemSize, 1024.0, " KB")},
        {tr("OpenCL Device Global Memory Size"), scaledBytes(device.globalMemSize, 1024.0 * 1024.0, " MB")},
        {tr("OpenCL Device Global Cache Size"), scaledBytes(device.globalMemCacheSize, 1024.0, " KB")},
        {tr("OpenCL Device Global Cache Line"), QString::number(device.globalMemCacheLineSize)},
        {tr("OpenCL Device Image Support"), device.imageSupport ? tr("Support") : tr("No Support")},
        {tr("OpenCL Device Type"), deviceTypeText(device.type)},
        {tr("OpenCL Device Extensions"), device.extensions.join(QLatin1Char(','))},
    };
}

void KelvOpenCLDeviceSelection::updateDeviceTable(const QString &deviceName)
{
    // clear() drops the header labels along with the items, so they are set again each time, after
    // the columns they belong to exist.
    m_deviceTable->clear();
    m_deviceTable->setRowCount(0);
    m_deviceTable->setColumnCount(2);
    m_deviceTable->setHorizontalHeaderLabels({tr("Name"), tr("Value")});
    if (deviceName.isEmpty())
        return;
    const QList<OpenCLDeviceInfo> devices = KelvComputeEnvironment::getInstance()->getDevices();
    for (const OpenCLDeviceInfo &device : devices) {
        if (device.name != deviceName)
            continue;
        const auto rows = deviceRows(device);
        // The rows must exist before setItem, which ignores positions outside the table. The table
        // owns the items it is given.
        m_deviceTable->setRowCount(rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            m_deviceTable->setItem(row, 0, new QTableWidgetItem(rows[row].first));
            m_deviceTable->setItem(row, 1, new QTableWidgetItem(rows[row].second));
        }
        // The lookup is by name, so the first device with that name is the one shown.
        return;
    }
}

// Stores the name before emitting closed, so whoever reacts to the signal already finds the new
// choice. With no devices listed the stored name is empty.
void KelvOpenCLDeviceSelection::ok()
{
    KelvComputeEnvironment::getInstance()->setSelectedDeviceName(m_deviceCombo->currentText());
    emit closed();
}

void KelvOpenCLDeviceSelection::execDialog()
{
    auto *selection = new KelvOpenCLDeviceSelection;
    KelvDialog dialog(selection, KelvTitleWidget::TitleButtonFlag(0), true, nullptr);
    // The widget does not close its window itself; this connection is what makes Ok end the
    // dialog, so it must be in place before the dialog runs.
    connect(selection, &KelvOpenCLDeviceSelection::closed, &dialog, &QDialog::accept);
    KelvMessageSink::getInstance()->execDialog(&dialog);
}
