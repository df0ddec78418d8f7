#ifndef KELVGPUVERIFIER_H
#define KELVGPUVERIFIER_H

#include <QObject>
#include <QString>
#include <QUrl>

// The GL facts the check reads from the current context.
struct KelvGlStrings {
    QString vendor;
    QString version;
    QString shadingLanguageVersion;
};

// Decides before any window is built whether the GL implementation can run the
// program, and warns when the machine has an NVIDIA or AMD graphics processor that GL
// does not run on. Such a processor is found by a read-only look at the PCI devices in
// sysfs (display class with the vendor's id); no driver is called.
class KelvGpuVerifier : public QObject
{
    Q_OBJECT

public:
    static constexpr unsigned kNvidiaVendorId = 0x10de;
    static constexpr unsigned kAmdVendorId = 0x1002;

    explicit KelvGpuVerifier(QObject *parent = nullptr);

    // Where the PCI devices are listed; tests give a folder of their own.
    void setPciDevicesRoot(const QString &root) { m_pciRoot = root; }
    // The language of the help links; the configured one unless set.
    void setLanguage(const QString &language) { m_language = language; }

    // Whether the program can run on GL with these facts; tells the user why not.
    bool verify(const KelvGlStrings &gl);
    // The facts of the current GL context (empty texts without one).
    static KelvGlStrings currentGlStrings();

    // A display-class PCI device of that vendor exists.
    bool hasDisplayDevice(unsigned vendorId) const;
    bool probeNvidiaGpu() const { return hasDisplayDevice(kNvidiaVendorId); }
    bool probeAmdDisplayLibrary() const { return hasDisplayDevice(kAmdVendorId); }
    // The help page at path on the help site, with the language as query key "lang".
    QUrl helpPage(const QString &path) const;
    static void hideTopLevelWidgets();

private:
    void warnUnusedGpu(const QString &vendor);
    void alert(const QString &text, const QString &helpPath);
    static void refuse(const QString &text);

    QString m_pciRoot;
    QString m_language;
};

// Whether the program can run; with no GL context current, a temporary one is made
// for the check. Start-up calls it once, before any window.
bool verifyGpu();
// The renderer name before its first "/"; the process's GL context is made current
// when no context is.
QString getGpuRendererName();
// The number of a GL version text: up to the first blank, cut before the last "." when
// there are more than one; 0 when it is no number.
float parseGlVersion(const QString &text);

#endif // KELVGPUVERIFIER_H
