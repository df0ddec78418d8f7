#ifndef KELVOPENCLDEVICESELECTION_H
#define KELVOPENCLDEVICESELECTION_H

#include "KelvHDRGlobal.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
struct OpenCLDeviceInfo;

// The OpenCL device list with the properties of the shown device; Ok stores the shown
// device as the merge device.
class KELVHDR_EXPORT KelvOpenCLDeviceSelection : public QWidget
{
    Q_OBJECT

public:
    explicit KelvOpenCLDeviceSelection(QWidget *parent = nullptr);

    // Runs the list modally in a frameless dialog; only Ok stores a choice.
    static void execDialog();

    // The shown texts of a device's properties, row by row (label, value).
    static QList<QPair<QString, QString>> deviceRows(const OpenCLDeviceInfo &device);

signals:
    void closed();

public slots:
    void updateDeviceTable(const QString &deviceName);
    void ok();

private:
    void buildForm();

    QLabel *m_platformLabel = nullptr;
    QComboBox *m_deviceCombo = nullptr;
    QTableWidget *m_deviceTable = nullptr;
    QPushButton *m_okButton = nullptr;
};

#endif // KELVOPENCLDEVICESELECTION_H
