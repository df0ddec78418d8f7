/*
 * Checks, on a real OpenGL context, that the entry points resolve into one shared table, that the
 * table is filled again after a context switch, and that the driver's strings yield usable GPU
 * facts. The context, the table and the GPU manager are shared by the whole process, so tests work
 * on a copy of the table or put back what they change. The version, name and vendor-word tests
 * call static functions on fixed strings and do not depend on the driver.
 */
#include "GLExtensionFunctions.h"
#include "KelvGLTestContext.h"
#include "KelvGpuManager.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTest>

// The process GL context, the entry-point table and the GPU facts.
class TestKelvGpu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KELV_REQUIRE_GL(); }

    void theProcessContextIsCurrentWithoutAWindow()
    {
        KelvGLContext *gl = KelvGLContext::getInstance();
        QVERIFY(gl->isValid());
        QCOMPARE(QOpenGLContext::currentContext(), gl->context());
        QCOMPARE(gl->context()->format().profile(), QSurfaceFormat::CompatibilityProfile);
        QVERIFY(QGuiApplication::topLevelWindows().isEmpty());
    }

    void entryPointsResolve()
    {
        GLExtensionFunctions &table = getGLExtensionFunctions();
        QVERIFY(table.resolve(KelvGLContext::getInstance()->context()));
        QVERIFY(table.glslSupported());
        QVERIFY(table.fboSupported());
        QVERIFY(table.openGL15Supported());
        QVERIFY(table.glMultiTexCoord2fARB);
        // Compares addresses: callers share one table, which is why the context-switch test below
        // can clear an entry through one call and look at it through another.
        QCOMPARE(&getGLExtensionFunctions(), &table);
    }

    void supportTestsLookAtTheirOwnGroup()
    {
        GLExtensionFunctions table = getGLExtensionFunctions(); // a copy takes every entry
        QVERIFY(table.fboSupported());
        table.glCheckFramebufferStatusEXT = nullptr; // as on a context without FBOs
        // The copy loses entries one after another and they stay lost, so each check shows which
        // group the latest loss affects and which groups still stand.
        QVERIFY(!table.fboSupported());
        QVERIFY(table.glslSupported());
        QVERIFY(table.openGL15Supported());
        table.glMultiTexCoord2fARB = nullptr; // in no group
        QVERIFY(table.glslSupported());
        table.glUniformMatrix4fvARB = nullptr;
        QVERIFY(!table.glslSupported());
        table.glUnmapBuffer = nullptr;
        QVERIFY(!table.openGL15Supported());

        GLExtensionFunctions none = table;
        QVERIFY(!none.resolve(nullptr));
        // The first two entries were not cleared above, so finding them null shows that a failed
        // resolve empties the table instead of leaving old pointers in it.
        QVERIFY(!none.glActiveTexture && !none.glCreateShaderObjectARB && !none.glMultiTexCoord2fARB);
    }

    void tableIsResolvedAgainWhenTheContextChanges()
    {
        QOpenGLContext other;
        QVERIFY(other.create());
        QOffscreenSurface surface;
        // A context can only be made current on a surface of a compatible format, so the surface
        // takes the format the new context really got.
        surface.setFormat(other.format());
        surface.create();
        QVERIFY(other.makeCurrent(&surface));

        // The null acts as a marker. Once the process context is current again, a filled entry can
        // only come from a fresh resolve.
        getGLExtensionFunctions().glActiveTexture = nullptr;
        QVERIFY(KelvGLContext::getInstance()->makeCurrent());
        QCOMPARE(QOpenGLContext::currentContext(), KelvGLContext::getInstance()->context());
        QVERIFY(getGLExtensionFunctions().glActiveTexture);
    }

    void gpuFacts()
    {
        KelvGpuManager *gpu = KelvGpuManager::getInstance();
        QVERIFY(!gpu->getVendor().isEmpty());
        QVERIFY(!gpu->getGpuName().isEmpty());
        QVERIFY(!gpu->getGpuName().contains('/'));
        QCOMPARE(gpu->getGLVersionStr(), gpu->getGLVersionStr().toLower());
        QVERIFY(gpu->getGLVersionNumber() >= 2.0f);
        QVERIFY(gpu->getGlslVersionNumber() >= 1.2f);
        // Ties the number to the string: both must describe the same version, whatever the driver
        // reports.
        QCOMPARE(gpu->getGLVersionNumber(), KelvGpuManager::parseVersion(gpu->getGLVersionStr()));
        const QSize max = gpu->getMaxTextureSize();
        QVERIFY(max.width() >= 2048);
        QCOMPARE(max.height(), max.width());
    }

    void parseVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("number");
        QTest::newRow("three numbers and a driver") << "2.1.2 nvidia 310.90" << 2.1f;
        QTest::newRow("mesa") << "4.5 (compatibility profile) mesa 22.3.6" << 4.5f;
        QTest::newRow("glsl") << "4.50" << 4.5f;
        QTest::newRow("plain") << "3.3.0" << 3.3f;
        // Three dotted numbers give the first two, but four are not taken as a version: the answer
        // is 0, as for text without a number, and not 1.2.
        QTest::newRow("four numbers") << "1.2.3.4" << 0.0f;
        QTest::newRow("no number") << "opengl es" << 0.0f;
        QTest::newRow("empty") << "" << 0.0f;
    }
    void parseVersion()
    {
        QFETCH(QString, text);
        QFETCH(float, number);
        // QCOMPARE allows floats a small relative error, but an expected 0 is matched by an exact
        // 0 alone.
        QCOMPARE(KelvGpuManager::parseVersion(text), number);
    }

    void gpuName()
    {
        // The name ends at the first slash. Without a slash the whole string stays, including
        // brackets and commas.
        QCOMPARE(KelvGpuManager::parseGpuName("GeForce GTX 480/PCIe/SSE2"), QString("GeForce GTX 480"));
        QCOMPARE(KelvGpuManager::parseGpuName("llvmpipe (LLVM 15.0.6, 256 bits)"),
                 QString("llvmpipe (LLVM 15.0.6, 256 bits)"));
    }

    void vendorWords_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("match");
        QTest::newRow("nvidia") << "NVIDIA Corporation" << "NVIDIA" << true;
        // The letters ATI occur inside CORPORATION, so a plain substring search would take this
        // vendor for ATI. CAMDEN does the same for AMD below.
        QTest::newRow("ATI inside a word") << "NVIDIA CORPORATION" << "ATI" << false;
        QTest::newRow("ati") << "ATI Technologies Inc." << "ATI" << true;
        QTest::newRow("any case") << "Intel Open Source Technology Center" << "INTEL" << true;
        QTest::newRow("lower case word") << "NVIDIA Corporation" << "nvidia" << true;
        QTest::newRow("AMD inside a word") << "Advanced Micro Devices, Inc. (CAMDEN)" << "AMD" << false;
        QTest::newRow("AMD") << "AMD" << "AMD" << true;
        QTest::newRow("mesa") << "Mesa/X.org" << "AMD" << false;
    }
    void vendorWords()
    {
        QFETCH(QString, vendor);
        QFETCH(QString, word);
        QFETCH(bool, match);
        QCOMPARE(KelvGpuManager::containsWord(vendor, word), match);
    }

    void memoryQueriesFollowTheVendor_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("total");
        // The answer names the query asked, so the test sees which one was.
        QTest::newRow("nvidia") << "NVIDIA Corporation" << 0x9049 << 0x9048;
        // ATI and AMD share one query for available memory and have none for the total, which
        // therefore stays at -1.
        QTest::newRow("ati") << "ATI Technologies Inc." << 0x87FC << -1;
        QTest::newRow("amd") << "AMD" << 0x87FC << -1;
        QTest::newRow("corporation is not ATI") << "SOME CORPORATION" << -1 << -1;
        QTest::newRow("intel") << "Intel" << -1 << -1;
    }
    void memoryQueriesFollowTheVendor()
    {
        QFETCH(QString, vendor);
        QFETCH(int, available);
        QFETCH(int, total);
        KelvGpuManager *gpu = KelvGpuManager::getInstance();
        const QString driverVendor = gpu->getVendor();
        gpu->setVendorOverride(vendor);
        // Replaces the driver's answer with the query number itself, so the result does not depend
        // on the GPU in the machine.
        gpu->setMemoryQuery([](unsigned query) { return int(query); });
        QCOMPARE(gpu->getVendor(), vendor);
        QCOMPARE(gpu->getAvailableMemory(), available);
        QCOMPARE(gpu->getTotalMemory(), total);
        gpu->setMemoryQuery({});
        gpu->setVendorOverride(QString());
        // Shows that the null string lifts the override and the driver's own vendor is reported
        // again.
        QCOMPARE(gpu->getVendor(), driverVendor);
    }

    void driverWithoutMemoryQueriesAnswersUnknown()
    {
        // llvmpipe knows neither extension: the preset -1 comes back, no error stays.
        KelvGpuManager *gpu = KelvGpuManager::getInstance();
        KelvGLTest::clearErrors();
        gpu->setVendorOverride("NVIDIA Corporation");
        QCOMPARE(gpu->getAvailableMemory(), -1);
        QCOMPARE(gpu->getTotalMemory(), -1);
        gpu->setVendorOverride("ATI Technologies Inc.");
        QCOMPARE(gpu->getAvailableMemory(), -1);
        gpu->setVendorOverride(QString());
        QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
        // Without an override, a driver of another vendor must answer -1 too. For these three the
        // figure depends on the hardware, so it is not checked.
        if (!gpu->vendorIs("NVIDIA") && !gpu->vendorIs("AMD") && !gpu->vendorIs("ATI"))
            QCOMPARE(gpu->getAvailableMemory(), -1);
    }
};

QTEST_MAIN(TestKelvGpu)
#include "tst_kelvgpu.moc"
