/*
 * Drives KelvGLFramebufferObject through whole passes on a real OpenGL context and then asks GL
 * itself what is bound, which viewport is set and what the texture holds. A pass is begin() with a
 * texture name, drawing, then end(), which must put back framebuffer 0 and the caller's viewport.
 * Each test starts from a known viewport and an empty error queue, set in init(), so that a
 * restore can be told from a default.
 */
#include "GLExtensionFunctions.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTestContext.h"
#include "KelvGLTexture2D.h"

#include <QOpenGLContext>

#include <QTest>

#include <array>
#include <type_traits>

// The object deletes its framebuffer name when it goes, so a copy would leave two owners of one
// name.
static_assert(!std::is_copy_constructible_v<KelvGLFramebufferObject>);
static_assert(!std::is_copy_assignable_v<KelvGLFramebufferObject>);

namespace {

std::array<GLint, 4> viewport()
{
    std::array<GLint, 4> v{};
    glGetIntegerv(GL_VIEWPORT, v.data());
    return v;
}

GLint integer(GLenum name)
{
    // The start value -1 stays if the query fails, and so cannot pass for the "nothing bound"
    // value 0.
    GLint value = -1;
    glGetIntegerv(name, &value);
    return value;
}

// Exposes the protected render-target switch.
class RenderTarget : public KelvGLFramebufferObject
{
public:
    using KelvGLFramebufferObject::KelvGLFramebufferObject;
    using KelvGLFramebufferObject::setAsRenderTarget;
};

} // namespace

// Framebuffer objects as render targets of one pass each.
class TestKelvGLFramebuffer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KELV_REQUIRE_GL(); }
    // Runs before each test and each data row. GL keeps an error until it is read, so one left by
    // an earlier test would be blamed on the next.
    void init()
    {
        KelvGLTest::clearErrors();
        glViewport(3, 4, 50, 60);
    }

    void constructionLeavesNothingBound()
    {
        KelvGLFramebufferObject fbo(16, 8);
        QCOMPARE(fbo.getWidth(), 16);
        QCOMPARE(fbo.getHeight(), 8);
        QCOMPARE(integer(GL_RENDERBUFFER_BINDING_EXT), 0);
        QCOMPARE(integer(GL_FRAMEBUFFER_BINDING_EXT), 0);
        QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
    }

    // Passes test no depth: a target gets a depth buffer only when asked, and either
    // kind renders into its texture.
    void depthBufferOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("withDepth");
        QTest::newRow("plain") << false;
        QTest::newRow("with depth") << true;
    }

    void depthBufferOnlyWhenAsked()
    {
        QFETCH(bool, withDepth);
        KelvGLTexture2D texture(8, 4, GL_RGBA8, false);
        KelvGLFramebufferObject fbo(8, 4, withDepth);
        QCOMPARE(fbo.hasDepth(), withDepth);
        fbo.begin(texture.getHandle());
        QVERIFY(fbo.isComplete());
        // GL_DEPTH_BITS describes the framebuffer bound at the moment, so it has to be read
        // between begin() and end().
        QCOMPARE(integer(GL_DEPTH_BITS) > 0, withDepth);
        glClearColor(0, 1, 0, 1);
        // Clearing the depth as well is no GL error for a target without a depth buffer, so both
        // rows can share this line.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        fbo.end();
        QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
        // (7, 3) is the last texel of the 8 by 4 texture, so the clear must have reached the far
        // corner.
        QCOMPARE(texture.toQImage().pixel(7, 3), qRgb(0, 255, 0));
    }

    void passRendersIntoTheTextureAndRestores()
    {
        KelvGLTexture2D texture(16, 8, GL_RGBA8, false);
        KelvGLFramebufferObject fbo(16, 8);
        fbo.begin(texture.getHandle());
        QVERIFY(fbo.isComplete());
        QVERIFY(integer(GL_FRAMEBUFFER_BINDING_EXT) != 0);
        QCOMPARE(viewport(), (std::array<GLint, 4>{0, 0, 16, 8}));
        glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        fbo.end();

        QCOMPARE(integer(GL_FRAMEBUFFER_BINDING_EXT), 0);
        QCOMPARE(viewport(), (std::array<GLint, 4>{3, 4, 50, 60}));
        QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
        const QImage image = texture.toQImage();
        // The clear colour in 8 bits: 0.2 * 255 = 51, 0.4 * 255 = 102, 0.6 * 255 = 153.
        QCOMPARE(image.pixel(0, 0), qRgba(51, 102, 153, 255));
        QCOMPARE(image.pixel(15, 7), qRgba(51, 102, 153, 255));

        // The same object serves a second pass; the attachment went with end().
        KelvGLTexture2D second(16, 8, GL_RGBA8, false);
        fbo.begin(second.getHandle());
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        fbo.end();
        QCOMPARE(second.toQImage().pixel(4, 4), qRgba(255, 0, 0, 255));
        // The first texture must keep its colour; red here would mean that it was still attached
        // during the second pass.
        QCOMPARE(texture.toQImage().pixel(4, 4), qRgba(51, 102, 153, 255));
    }

    void withoutTextureStorageItIsIncomplete()
    {
        // (Mesa counts a depth buffer alone as complete, so texture name 0 is no test.)
        KelvGLTexture2D empty(0, 0, GL_RGBA8, false);
        KelvGLFramebufferObject fbo(4, 4);
        fbo.begin(empty.getHandle());
        QVERIFY(!fbo.isComplete());
        fbo.end();
        QCOMPARE(integer(GL_FRAMEBUFFER_BINDING_EXT), 0);
        QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
    }

    void renderTargetSwitch()
    {
        RenderTarget target(7, 9);
        // No texture is attached: the switch alone binds the framebuffer and sets the viewport to
        // the object's size, and switching off undoes both.
        target.setAsRenderTarget(true);
        QVERIFY(integer(GL_FRAMEBUFFER_BINDING_EXT) != 0);
        QCOMPARE(viewport(), (std::array<GLint, 4>{0, 0, 7, 9}));
        target.setAsRenderTarget(false);
        QCOMPARE(integer(GL_FRAMEBUFFER_BINDING_EXT), 0);
        QCOMPARE(viewport(), (std::array<GLint, 4>{3, 4, 50, 60}));
    }

    void namesAreDeletedWithTheObject()
    {
        GLuint framebuffer = 0;
        {
            KelvGLTexture2D texture(2, 2, GL_RGBA8, false);
            KelvGLFramebufferObject fbo(2, 2);
            fbo.begin(texture.getHandle());
            // The name can only be learned while the framebuffer is bound. It is kept outside the
            // inner block to be asked about after the object is gone.
            framebuffer = GLuint(integer(GL_FRAMEBUFFER_BINDING_EXT));
            fbo.end();
            // Shows that the query can answer yes. Otherwise the last check would also pass if the
            // GL function could not be found.
            QVERIFY(isFramebuffer(framebuffer));
        }
        QVERIFY(!isFramebuffer(framebuffer));
    }

private:
    static bool isFramebuffer(GLuint name)
    {
        // The entry point is looked up at run time and may be null, which reads as "no
        // framebuffer". The local pointer hides the method of the same name.
        auto isFramebuffer = reinterpret_cast<PFNGLISFRAMEBUFFEREXTPROC>(
            KelvGLContext::getInstance()->context()->getProcAddress("glIsFramebufferEXT"));
        return isFramebuffer && isFramebuffer(name);
    }
};

QTEST_MAIN(TestKelvGLFramebuffer)
#include "tst_kelvglframebuffer.moc"
