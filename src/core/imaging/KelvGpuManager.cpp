/*
 * Asks the GL for its vendor, versions, renderer and largest texture when the instance is made,
 * and for video memory at each call. Vendor, texture size and memory query can each be replaced,
 * and the getters look at the replacement first. The vendor string decides which memory query is
 * asked, so an overridden vendor changes the memory answers too.
 */
#include "KelvGpuManager.h"

#include "KelvGLContext.h"

#include <QOpenGLContext>
#include <QRegularExpression>

namespace {

// Memory-information queries of the NVX and ATI extensions.
constexpr GLenum kNvxTotalAvailableMemory = 0x9048;
constexpr GLenum kNvxCurrentAvailableMemory = 0x9049;
constexpr GLenum kAtiTextureFreeMemory = 0x87FC;

QString glString(GLenum name)
{
    return QString::fromLatin1(reinterpret_cast<const char *>(glGetString(name)));
}

// The driver's answer; the receiving integers are preset so that a driver which
// ignores the query answers -1. An unknown query leaves no error behind.
int driverMemory(unsigned query)
{
    // The ATI query writes four integers, so a single one would be overrun.
    GLint answer[4] = {-1, -1, -1, -1};
    glGetIntegerv(query, answer);
    KelvGLContext::clearErrors();
    return answer[0];
}

} // namespace

KelvGpuManager *KelvGpuManager::getInstance()
{
    static KelvGpuManager *instance = new KelvGpuManager; // lives until the process ends
    return instance;
}

KelvGpuManager::KelvGpuManager()
{
    init();
}

// Without a context the members keep their initial values, and getInstance() does not try again.
void KelvGpuManager::init()
{
    // Normally the process context is already current; a caller that came first makes it so.
    if (!QOpenGLContext::currentContext() && !KelvGLContext::getInstance()->makeCurrent())
        return;

    m_vendor = glString(GL_VENDOR);
    m_glVersion = glString(GL_VERSION).toLower();
    m_glVersionNumber = parseVersion(m_glVersion);
    m_glslVersion = glString(GL_SHADING_LANGUAGE_VERSION).toLower();
    m_glslVersionNumber = parseVersion(m_glslVersion);
    m_gpuName = parseGpuName(glString(GL_RENDERER));
    GLint maxSize = -1;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    m_maxTextureWidth = maxSize;
    m_maxTextureHeight = maxSize;
}

// "4.6.0 driver 1.2" is cut to "4.6.0", then to "4.6", and gives 4.6. The part after the blank has
// to go first, or the dots of the driver's own version would be counted. Text that is no number
// gives 0.
float KelvGpuManager::parseVersion(QString text)
{
    const int blank = text.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        text.truncate(blank);
    if (text.count(QLatin1Char('.')) > 1)
        text.truncate(text.lastIndexOf(QLatin1Char('.')));
    bool ok = false;
    const float number = text.toFloat(&ok);
    return ok ? number : 0.0f;
}

// "Name/PCIe/SSE2" gives "Name"; a text without a slash is kept whole.
QString KelvGpuManager::parseGpuName(const QString &renderer)
{
    const int slash = renderer.indexOf(QLatin1Char('/'));
    return slash >= 0 ? renderer.left(slash) : renderer;
}

QString KelvGpuManager::getVendor() const
{
    // A null string lifts the override; an empty one that is not null still replaces the vendor.
    return m_vendorOverride.isNull() ? m_vendor : m_vendorOverride;
}

bool KelvGpuManager::containsWord(const QString &text, const QString &word)
{
    // Whole words only: a plain search for ATI, blind to case, would also hit the middle of
    // "Corporation".
    const QRegularExpression pattern(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)),
                                     QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

bool KelvGpuManager::vendorIs(const QString &word) const
{
    return containsWord(getVendor(), word);
}

int KelvGpuManager::queryMemory(unsigned query) const
{
    return m_memoryQuery ? m_memoryQuery(query) : driverMemory(query);
}

int KelvGpuManager::getAvailableMemory() const
{
    if (vendorIs(QStringLiteral("NVIDIA")))
        return queryMemory(kNvxCurrentAvailableMemory);
    if (vendorIs(QStringLiteral("AMD")) || vendorIs(QStringLiteral("ATI")))
        return queryMemory(kAtiTextureFreeMemory); // the first integer: free memory of the pool
    // -1 means unknown, the same answer driverMemory() gives for an ignored query.
    return -1;
}

int KelvGpuManager::getTotalMemory() const
{
    if (vendorIs(QStringLiteral("NVIDIA")))
        return queryMemory(kNvxTotalAvailableMemory);
    return -1;
}

void KelvGpuManager::setVendorOverride(const QString &vendor)
{
    m_vendorOverride = vendor;
}

QSize KelvGpuManager::getMaxTextureSize() const
{
    // Valid means that neither side is negative, so setting a default QSize brings the GL's own
    // limit back.
    if (m_maxTextureSizeOverride.isValid())
        return m_maxTextureSizeOverride;
    return QSize(m_maxTextureWidth, m_maxTextureHeight);
}

void KelvGpuManager::setMaxTextureSizeOverride(QSize size)
{
    m_maxTextureSizeOverride = size;
}

void KelvGpuManager::setMemoryQuery(MemoryQuery query)
{
    m_memoryQuery = std::move(query);
}
