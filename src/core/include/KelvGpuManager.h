#ifndef KELVGPUMANAGER_H
#define KELVGPUMANAGER_H

#include "KelvCoreGlobal.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

// The facts of the GPU the program runs on, read once, and the live video-memory
// figures. Vendor tests match whole words (see vendorIs).
class KELVCORE_EXPORT KelvGpuManager : public QObject
{
    Q_OBJECT

public:
    // Answers one video-memory query (its GL enum) with the first integer of the
    // answer, or -1 when the driver does not know it.
    using MemoryQuery = std::function<int(unsigned query)>;

    static KelvGpuManager *getInstance();

    QString getVendor() const;
    QString getGLVersionStr() const { return m_glVersion; }
    float getGLVersionNumber() const { return m_glVersionNumber; }
    QString getGlslVersionStr() const { return m_glslVersion; }
    float getGlslVersionNumber() const { return m_glslVersionNumber; }
    QString getGpuName() const { return m_gpuName; }
    QSize getMaxTextureSize() const;

    // Free and total video memory in KiB, asked anew on every call; -1 when unknown.
    int getAvailableMemory() const;
    int getTotalMemory() const;

    // Whether the vendor text holds the word, in any letter case ("ATI" is not in
    // "CORPORATION").
    bool vendorIs(const QString &word) const;
    static bool containsWord(const QString &text, const QString &word);

    // "2.1.2 Mesa" gives 2.1; text that is no number gives 0.
    static float parseVersion(QString text);
    // The renderer text before its first "/".
    static QString parseGpuName(const QString &renderer);

    // For tests of other GPUs: a vendor text in place of the driver's (a null text
    // restores it), and answers to the memory queries (an empty query restores the driver).
    void setVendorOverride(const QString &vendor);
    // A largest texture size in place of the driver's (an invalid size restores it).
    void setMaxTextureSizeOverride(QSize size);
    void setMemoryQuery(MemoryQuery query);

private:
    KelvGpuManager();
    void init();
    int queryMemory(unsigned query) const;

    QString m_vendor;
    QString m_glVersion;
    QString m_glslVersion;
    QString m_gpuName;
    int m_maxTextureWidth = -1;
    int m_maxTextureHeight = -1;
    float m_glVersionNumber = 0;
    float m_glslVersionNumber = 0;

    QString m_vendorOverride;
    QSize m_maxTextureSizeOverride;
    MemoryQuery m_memoryQuery;
};

#endif // KELVGPUMANAGER_H
