// The device list of made-up machines, the stored choice and the device dialog.

#include "IKelvOpenCLEnumerator.h"
#include "KelvComputeEnvironment.h"
#include "KelvOpenCLDeviceSelection.h"
#include "KelvTestDir.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// Runs KelvComputeEnvironment and its device dialog against made-up machines, so nothing here
// needs an OpenCL runtime. A test that needs an environment stores a choice if it wants one, calls
// rebuild with a fake enumerator, then reads the result through getInstance or a new dialog. The
// shared state is that one instance and the settings file under the current folder. The choice is
// written before rebuild, because rebuild is where the selection is made from it. The tests of the
// dialog's rows skip the environment and pass a device description straight to deviceRows.
struct KelvFakeDevice
{
    QString name;
    // A set of CL_DEVICE_TYPE bits, not an enumeration, so one device can carry several.
    quint64 type;
};

// A machine with one platform holding the given devices; ids are their positions + 1.
class KelvFakeEnumerator : public IKelvOpenCLEnumerator
{
public:
    // With platform false the devices may still be given, but the machine reports none of them.
    // noPlatformListsNothing relies on this.
    explicit KelvFakeEnumerator(QList<KelvFakeDevice> devices, bool platform = true)
        : m_devices(devices), m_platform(platform)
    {
    }

    // On false both strings are left untouched, so the caller has to go by the return value.
    bool readPlatform(QString *name, QString *version) const override
    {
        if (!m_platform)
            return false;
        *name = QStringLiteral("Test Platform");
        *version = QStringLiteral("OpenCL 1.2 test");
        return true;
    }
    QList<cl_device_id> deviceIds() const override
    {
        QList<cl_device_id> ids;
        for (int i = 0; m_platform && i < m_devices.size(); ++i)
            ids.append(idOf(i));
        return ids;
    }
    // The id must come from idOf and belong to this machine: it is turned straight into a list
    // position, and a null id would give -1.
    QString deviceName(cl_device_id id) const override { return m_devices[indexOf(id)].name; }
    quint64 deviceType(cl_device_id id) const override { return m_devices[indexOf(id)].type; }
    // Vendor and driver version carry the device's position, so a test can tell which device
    // filled a table: position 2 gives "Vendor 2" and "1.2". Apart from id, name and type, the
    // rest is the same for every device.
    OpenCLDeviceInfo describe(cl_device_id id) const override
    {
        OpenCLDeviceInfo info;
        info.id = id;
        info.name = deviceName(id);
        info.type = deviceType(id);
        info.vendor = QStringLiteral("Vendor %1").arg(indexOf(id));
        info.driverVersion = QStringLiteral("1.%1").arg(indexOf(id));
        info.computeUnits = 16;
        info.maxClockFrequency = 1500;
        // The memory sizes are bytes and divide evenly, so the rows show exact numbers: 32768 /
        // 1024 = 32 KB, 2147483648 / 1048576 = 2048 MB, 262144 / 1024 = 256 KB.
        info.localMemSize = 32768;
        info.globalMemSize = 2147483648ull;
        info.globalMemCacheSize = 262144;
        info.globalMemCacheLineSize = 64;
        info.globalMemCacheType = 2;
        info.imageSupport = true;
        info.extensions = QStringList{QStringLiteral("cl_khr_fp64"), QStringLiteral("cl_khr_icd")};
        return info;
    }

    // The + 1 keeps position 0 from becoming a null id, which the tests read as "no device
    // selected". The pointer is only a number and must not be handed to a real OpenCL call.
    static cl_device_id idOf(int index) { return reinterpret_cast<cl_device_id>(quintptr(index + 1)); }

private:
    static int indexOf(cl_device_id id) { return int(reinterpret_cast<quintptr>(id)) - 1; }

    QList<KelvFakeDevice> m_devices;
    bool m_platform;
};

const quint64 kGpu = CL_DEVICE_TYPE_GPU;
const quint64 kCpu = CL_DEVICE_TYPE_CPU;

// Keeps the environment's order, so a comparison checks the order of the devices as well as which
// ones are left out.
QStringList listedNames()
{
    QStringList names;
    for (const OpenCLDeviceInfo &device : KelvComputeEnvironment::getInstance()->getDevices())
        names.append(device.name);
    return names;
}

// An invalid QVariant removes the key, while QVariant(QString()) is valid and stores an empty
// name; the tests treat these as two cases. Other QSettings objects in this process see the change
// at once.
void storeChoice(const QVariant &name)
{
    QSettings settings(QStringLiteral("./settings/config.ini"), QSettings::IniFormat);
    if (name.isValid())
        settings.setValue(QStringLiteral("OpenCLDevice"), name);
    else
        settings.remove(QStringLiteral("OpenCLDevice"));
}

// Reads the file, not the environment, so a test can tell a choice that is only shown from one
// that is stored. A missing key gives an empty string.
QString storedDeviceName()
{
    return QSettings(QStringLiteral("./settings/config.ini"), QSettings::IniFormat)
        .value(QStringLiteral("OpenCLDevice"))
        .toString();
}

// None of these is left out of the listing, so a device's place in the list is also its idOf
// position.
const QList<KelvFakeDevice> kThreeGpus = {{QStringLiteral("Radeon A"), kGpu},
                                          {QStringLiteral("GeForce B"), kGpu},
                                          {QStringLiteral("Radeon C"), kGpu}};

} // namespace

// Needed to carry the list in a test data column. The macro specializes a Qt template and so has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<KelvFakeDevice>)

class TestKelvComputeEnvironment : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so each starts with a KelvTestDir of its
    // own. cleanup destroys it first; assigning here alone would build the new one while the old
    // one still exists.
    void init() { m_dir = std::make_unique<KelvTestDir>(); }
    void cleanup() { m_dir.reset(); }

    void listing_data()
    {
        QTest::addColumn<QList<KelvFakeDevice>>("devices");
        QTest::addColumn<QStringList>("listed");
        QList<KelvFakeDevice> ten;
        QStringList firstEight;
        // Ten devices are offered and Device 0 to Device 7 expected, so the last two must be cut.
        for (int i = 0; i < 10; ++i) {
            ten.append({QStringLiteral("Device %1").arg(i), kGpu});
            if (i < 8)
                firstEight.append(ten.last().name);
        }
        QTest::newRow("ten devices") << ten << firstEight;
        // The skipped device leaves no gap: Radeon A moves to the front and, with nothing stored,
        // is the one selected.
        QTest::newRow("Intel graphics first")
            << QList<KelvFakeDevice>{{QStringLiteral("Intel(R) HD Graphics 620"), kGpu},
                                     {QStringLiteral("Radeon A"), kGpu},
                                     {QStringLiteral("cpu-haswell-AMD EPYC"), kCpu}}
            << QStringList{QStringLiteral("Radeon A"), QStringLiteral("cpu-haswell-AMD EPYC")};
        // The lower-case name checks that the match on Intel ignores case.
        QTest::newRow("Intel graphics last")
            << QList<KelvFakeDevice>{{QStringLiteral("Radeon A"), kGpu}, {QStringLiteral("intel gpu"), kGpu}}
            << QStringList{QStringLiteral("Radeon A")};
        // The name alone does not exclude a device: an Intel processor stays, an Intel GPU goes.
        QTest::newRow("an Intel processor is listed")
            << QList<KelvFakeDevice>{{QStringLiteral("cpu-haswell-Intel(R) Xeon(R) CPU"), kCpu}}
            << QStringList{QStringLiteral("cpu-haswell-Intel(R) Xeon(R) CPU")};
        // With all nine left out, listing expects OpenCL to be unavailable although the platform
        // name is still reported.
        QTest::newRow("Intel graphics beyond the eighth do not make room")
            << QList<KelvFakeDevice>(9, {QStringLiteral("Intel Iris"), kGpu}) << QStringList{};
    }

    void listing()
    {
        QFETCH(QList<KelvFakeDevice>, devices);
        QFETCH(QStringList, listed);
        KelvComputeEnvironment::rebuild(KelvFakeEnumerator(devices));
        KelvComputeEnvironment *environment = KelvComputeEnvironment::getInstance();
        QCOMPARE(listedNames(), listed);
        QCOMPARE(environment->isOpenCLAvailable(), !listed.isEmpty());
        QCOMPARE(environment->getPlatformName(), QStringLiteral("Test Platform"));
        // value(0) gives an empty string for an empty list, so this line also covers a machine
        // where nothing is listed.
        QCOMPARE(environment->getSelectedDeviceName(), listed.value(0));
    }

    void noPlatformListsNothing()
    {
        // The stored name belongs to one of the devices handed over, so a selection made without
        // regard to the platform would show up here.
        storeChoice(QStringLiteral("Radeon A"));
        KelvComputeEnvironment::rebuild(KelvFakeEnumerator(kThreeGpus, false));
        KelvComputeEnvironment *environment = KelvComputeEnvironment::getInstance();
        QVERIFY(!environment->isOpenCLAvailable());
        QVERIFY(environment->getPlatformName().isEmpty());
        QVERIFY(environment->getSelectedDeviceName().isEmpty());
        QVERIFY(!environment->getSelectedDevice());
    }

    void storedChoice_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("index");
        // Without a usable stored name the first listed device is taken, for a missing key as for
        // an empty or unknown name.
        QTest::newRow("absent") << QVariant() << QStringLiteral("Radeon A") << 0;
        QTest::newRow("empty") << QVariant(QString()) << QStringLiteral("Radeon A") << 0;
        QTest::newRow("unknown") << QVariant(QStringLiteral("Old Card")) << QStringLiteral("Radeon A") << 0;
        QTest::newRow("known") << QVariant(QStringLiteral("Radeon C")) << QStringLiteral("Radeon C") << 2;
    }

    void storedChoice()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, selected);
        QFETCH(int, index);
        storeChoice(stored);
        KelvComputeEnvironment::rebuild(KelvFakeEnumerator(kThreeGpus));
        KelvComputeEnvironment *environment = KelvComputeEnvironment::getInstance();
        QCOMPARE(environment->getSelectedDeviceName(), selected);
        QCOMPARE(environment->getSelectedDevice(), KelvFakeEnumerator::idOf(index));
        // Nothing is written back until a choice is confirmed.
        QCOMPARE(storedDeviceName(), stored.toString());

        // Setting a name by hand changes the selected device and the file together, without a
        // rebuild.
        environment->setSelectedDeviceName(QStringLiteral("GeForce B"));
        QCOMPARE(storedDeviceName(), QStringLiteral("GeForce B"));
        QCOMPARE(environment->getSelectedDevice(), KelvFakeEnumerator::idOf(1));
        // Unlike rebuild, this does not fall back to the first device: a name that is not listed
        // clears the selection.
        environment->setSelectedDeviceName(QStringLiteral("Gone"));
        QVERIFY(environment->getSelectedDeviceName().isEmpty());
        QVERIFY(!environment->getSelectedDevice());
    }

    // The row numbers are places in the list deviceRows returns. Rows 1 and 2, vendor and driver
    // version, are checked in dialog instead.
    void deviceRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::newRow("name") << 0 << "OpenCL Device Name" << "Radeon A";
        QTest::newRow("cache type") << 3 << "OpenCL Device Global Cache Type" << "Read and Write";
        QTest::newRow("cores") << 4 << "OpenCL Device Cores" << "16";
        QTest::newRow("frequency") << 5 << "OpenCL Device Frequency" << "1500 MHz";
        QTest::newRow("local memory") << 6 << "OpenCL Device Local Memory Size" << "32 KB";
        QTest::newRow("global memory") << 7 << "OpenCL Device Global Memory Size" << "2048 MB";
        QTest::newRow("cache size") << 8 << "OpenCL Device Global Cache Size" << "256 KB";
        QTest::newRow("cache line") << 9 << "OpenCL Device Global Cache Line" << "64";
        QTest::newRow("images") << 10 << "OpenCL Device Image Support" << "Support";
        QTest::newRow("type") << 11 << "OpenCL Device Type" << "GPU";
        QTest::newRow("extensions") << 12 << "OpenCL Device Extensions" << "cl_khr_fp64,cl_khr_icd";
    }

    void deviceRows()
    {
        QFETCH(int, row);
        QFETCH(QString, label);
        QFETCH(QString, value);
        const OpenCLDeviceInfo device = KelvFakeEnumerator(kThreeGpus).describe(KelvFakeEnumerator::idOf(0));
        const auto rows = KelvOpenCLDeviceSelection::deviceRows(device);
        // Checked before the list is indexed; a failing QCOMPARE returns from the test.
        QCOMPARE(rows.size(), 13);
        QCOMPARE(rows[row].first, label);
        QCOMPARE(rows[row].second, value);
    }

    void deviceRowsOfOddValues()
    {
        OpenCLDeviceInfo device;
        // Two type bits at once match neither name, so the type text stays empty; the unlisted
        // cache type below behaves the same way.
        device.type = CL_DEVICE_TYPE_CPU | CL_DEVICE_TYPE_GPU;
        device.globalMemCacheType = 3;
        device.localMemSize = 1536; // 1.5 KB rounds to 2
        const auto rows = KelvOpenCLDeviceSelection::deviceRows(device);
        QVERIFY(rows[11].second.isEmpty());
        QVERIFY(rows[3].second.isEmpty());
        QCOMPARE(rows[6].second, QStringLiteral("2 KB"));
        // imageSupport was not set above, so its default has to mean no support.
        QCOMPARE(rows[10].second, QStringLiteral("No Support"));
        QCOMPARE(KelvOpenCLDeviceSelection::deviceRows(OpenCLDeviceInfo{})[11].second, QString());
    }

    void dialog()
    {
        storeChoice(QStringLiteral("GeForce B"));
        KelvComputeEnvironment::rebuild(KelvFakeEnumerator(kThreeGpus));
        KelvOpenCLDeviceSelection selection;
        QCOMPARE(selection.windowTitle(), QStringLiteral("OpenCL Device Selection"));
        QCOMPARE(selection.minimumSize(), QSize(500, 600));
        auto *combo = selection.findChild<QComboBox *>(QStringLiteral("deviceCombo"));
        auto *table = selection.findChild<QTableWidget *>(QStringLiteral("deviceInfoTable"));
        auto *label = selection.findChild<QLabel *>(QStringLiteral("openCLPlatformLabel"));
        auto *okButton = selection.findChild<QPushButton *>(QStringLiteral("okButton"));
        // The object names are what the tests find the widgets by; findChild gives null after a
        // renaming, and the test stops here.
        QVERIFY(combo && table && label && okButton);
        QCOMPARE(label->text(), QStringLiteral("OpenCL Platform:Test Platform\nOpenCL Version:OpenCL 1.2 test"));
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentText(), QStringLiteral("GeForce B"));
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Value"));
        QCOMPARE(table->rowCount(), 13);
        // The table is already filled for the preselected device, before any signal from the
        // user's side.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("GeForce B"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Vendor 1"));
        QCOMPARE(table->editTriggers(), QAbstractItemView::EditTriggers(QAbstractItemView::NoEditTriggers));

        selection.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selection));
        // Moves from position 1 to 2. The table follows at once, while the stored choice stays
        // GeForce B until Ok is clicked.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), QStringLiteral("Radeon C"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Radeon C"));
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("1.2"));
        QCOMPARE(storedDeviceName(), QStringLiteral("GeForce B"));

        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(selection.grab().save(folder + QStringLiteral("/opencl-device-selection.png")));

        // The spy has to exist before the click, or the signal would be missed.
        QSignalSpy closed(&selection, &KelvOpenCLDeviceSelection::closed);
        QTest::mouseClick(okButton, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(storedDeviceName(), QStringLiteral("Radeon C"));
        QCOMPARE(KelvComputeEnvironment::getInstance()->getSelectedDevice(), KelvFakeEnumerator::idOf(2));
    }

    // Without devices the dialog shows an empty list and an empty table.
    void dialogWithoutDevices()
    {
        KelvComputeEnvironment::rebuild(KelvFakeEnumerator({}, false));
        KelvOpenCLDeviceSelection selection;
        auto *combo = selection.findChild<QComboBox *>(QStringLiteral("deviceCombo"));
        auto *table = selection.findChild<QTableWidget *>(QStringLiteral("deviceInfoTable"));
        QCOMPARE(combo->count(), 0);
        QCOMPARE(table->rowCount(), 0);
        // A name that belongs to no device must leave the table empty.
        selection.updateDeviceTable(QStringLiteral("Nothing"));
        QCOMPARE(table->rowCount(), 0);
    }

private:
    std::unique_ptr<KelvTestDir> m_dir;
};

// Creates a QApplication, which the dialog tests need. The class is declared in a .cpp file, so
// its moc output is included below.
QTEST_MAIN(TestKelvComputeEnvironment)
#include "tst_kelvcomputeenvironment.moc"
