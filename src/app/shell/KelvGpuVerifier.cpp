/*
 * Checks the GL version texts against minimum numbers and looks through sysfs for a graphics
 * processor that GL is not using. verifyGpu() provides a context, reads the texts from it and
 * passes them to verify(), which first warns about an unused processor and then tests the GL and
 * shading language versions in turn. A warning leaves the result alone; a version that is too low
 * gives a message and false. Both kinds of message hide the top-level widgets first.
 */
#include "KelvGpuVerifier.h"

#include "KelvGLContext.h"
#include "KelvGpuManager.h"
#include "KelvMessageSink.h"
#include "KelvShellSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QUrlQuery>
#include <QWidget>

#include <memory>

namespace {

constexpr double kMinimumGlVersion = 1.4;
constexpr double kMinimumGlslVersion = 1.2;
constexpr unsigned kDisplayClass = 0x03; // PCI base class of display controllers

// Works on whichever context is current in the calling thread; without one the text is empty,
// which parses to version 0 and so leads to a refusal.
QString glString(GLenum name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return QString();
    return QString::fromLatin1(reinterpret_cast<const char *>(context->functions()->glGetString(name)));
}

// A sysfs attribute such as "0x10de\n" as a number; 0 when unreadable.
unsigned readHex(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    // Base 16 lets toUInt() accept the "0x" prefix, and trimming removes the line end that would
    // make it fail.
    const unsigned value = file.read(32).trimmed().toUInt(&ok, 16);
    return ok ? value : 0;
}

} // namespace

KelvGpuVerifier::KelvGpuVerifier(QObject *parent)
    : QObject(parent)
    , m_pciRoot(QStringLiteral("/sys/bus/pci/devices"))
    , m_language(KelvShellSettings::language())
{
}

float parseGlVersion(const QString &text)
{
    return KelvGpuManager::parseVersion(text);
}

KelvGlStrings KelvGpuVerifier::currentGlStrings()
{
    return {glString(GL_VENDOR), glString(GL_VERSION), glString(GL_SHADING_LANGUAGE_VERSION)};
}

bool KelvGpuVerifier::hasDisplayDevice(unsigned vendorId) const
{
    const QDir root(m_pciRoot);
    const QStringList devices = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString &device : devices) {
        const QString folder = root.filePath(device);
        // The class attribute holds the base class in its top byte: 0x030000 >> 16 is 0x03. An
        // unreadable attribute reads as 0 and so matches neither vendor id.
        if (readHex(folder + QStringLiteral("/vendor")) == vendorId
            && readHex(folder + QStringLiteral("/class")) >> 16 == kDisplayClass)
            return true;
    }
    return false;
}

QUrl KelvGpuVerifier::helpPage(const QString &path) const
{
    QUrl url(KelvShellSettings::helpHost());
    url.setPath(path);
    // Encoded beforehand, so that no delimiter in the language can change the query; an
    // empty language still gives "lang=".
    QString language = QString::fromLatin1(QUrl::toPercentEncoding(m_language));
    if (language.isNull())
        language = QStringLiteral("");
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("lang"), language);
    url.setQuery(query);
    return url;
}

void KelvGpuVerifier::hideTopLevelWidgets()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets)
        widget->hide();
}

void KelvGpuVerifier::alert(const QString &text, const QString &helpPath)
{
    // Escaped because the address goes into the message both as an HTML attribute and as visible
    // text.
    const QString link = helpPage(helpPath).toString(QUrl::FullyEncoded).toHtmlEscaped();
    hideTopLevelWidgets();
    KelvMessageSink::critical(tr("Alert"), text + QStringLiteral("<a href='") + link + QStringLiteral("'>") + link
                                               + QStringLiteral("</a>"));
}

void KelvGpuVerifier::refuse(const QString &text)
{
    hideTopLevelWidgets();
    KelvMessageSink::critical(tr("Error"), text);
}

// GL on another processor than the NVIDIA or AMD one the machine has is slow: say so.
void KelvGpuVerifier::warnUnusedGpu(const QString &vendor)
{
    // The comparison is case-sensitive and relies on verify() passing the vendor in lower case.
    if (vendor.contains(QLatin1String("nvidia")) || vendor.contains(QLatin1String("amd"))
        || vendor.contains(QLatin1String("ati")))
        return;
    // The AMD probe runs only when no NVIDIA device is found, so a machine with both gets one
    // message.
    if (probeNvidiaGpu()) {
        alert(tr("Your system has an NVIDIA gpu, but you haven't enabled it. Please set Kelvari to use NVIDIA gpu "
                 "in the NVIDIA controller pannel to get better performance. See the online help: "),
              QStringLiteral("/help/driver/nvidia.php"));
    } else if (probeAmdDisplayLibrary()) {
        alert(tr("Your system has an AMD/ATI gpu, but you haven't enabled it. Please enable it to get better "
                 "performance. See the online help: "),
              QStringLiteral("/help/driver/amdati.php"));
    }
}

bool KelvGpuVerifier::verify(const KelvGlStrings &gl)
{
    warnUnusedGpu(gl.vendor.toLower());
    // Single precision against double on purpose: a version of exactly 1.4 is refused.
    if (double(parseGlVersion(gl.version.toLower())) < kMinimumGlVersion) {
        refuse(tr("Kelvari requires OpenGL 2.0 or higher, which  is not supported by your system."));
        return false;
    }
    const float glsl = parseGlVersion(gl.shadingLanguageVersion.toLower());
    // The nearest float to 1.2 is about 1.20000005, so exactly 1.2 passes here, while 1.4 becomes
    // about 1.39999998 and fails the test above.
    if (double(glsl) < kMinimumGlslVersion) {
        refuse(tr("Kelvari requires OpenGL shading language 1.2 or higher, yours is ")
               + QString::number(glsl, 'g', 6) + QStringLiteral("."));
        return false;
    }
    return true;
}

bool verifyGpu()
{
    std::unique_ptr<QOpenGLContext> context;
    QOffscreenSurface surface;
    // A context the caller already has current is used as it is. If creating the temporary one
    // fails, nothing is made current, the texts stay empty and verify() refuses.
    if (!QOpenGLContext::currentContext()) {
        context = std::make_unique<QOpenGLContext>();
        surface.create();
        if (context->create())
            context->makeCurrent(&surface);
    }
    KelvGpuVerifier verifier;
    const bool usable = verifier.verify(KelvGpuVerifier::currentGlStrings());
    // Set only when the context was made here, so a caller's own context stays current; released
    // before the surface and the context are destroyed.
    if (context)
        context->doneCurrent();
    return usable;
}

QString getGpuRendererName()
{
    if (!QOpenGLContext::currentContext())
        KelvGLContext::getInstance()->makeCurrent();
    return KelvGpuManager::parseGpuName(glString(GL_RENDERER));
}
