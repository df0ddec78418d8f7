/*
 * Checks the helpers shared by the filter plug-ins, partly on the GPU and partly as plain
 * arithmetic. The lookup tables are filled on the CPU, sent to a texture and then read back or
 * drawn through a small shader, so both the channel layout and the texture unit are covered. The
 * light direction, preview divisor and control range need no rendering and are compared with known
 * values. Tests that select another texture unit go back to unit 0, because that selection is
 * state of the GL context and would carry over into the next test.
 */
#include "GLExtensionFunctions.h"
#include "KelvCanvas.h"
#include "KelvControlRange.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTestContext.h"
#include "KelvGLTexture2D.h"
#include "KelvHeightMap.h"
#include "KelvLightDirection.h"
#include "KelvPreviewDivisor.h"
#include "KelvRandom.h"
#include "KelvRandomTable.h"
#include "SliderAndSpinBox.h"

#include <QDoubleSpinBox>
#include <QOpenGLShaderProgram>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

// The texels of a lookup texture read back from the GPU, as words.
std::vector<unsigned> texels(KelvLookupTexture &table)
{
    // One 32-bit word per texel. The buffer has to be full size beforehand, since only a bare
    // pointer is handed over, and the table must already have its texture.
    std::vector<unsigned> words(size_t(table.width()) * size_t(table.height()));
    table.texture()->write(words.data());
    return words;
}

} // namespace

// What the filter plug-ins share: the random table and the height map on the GPU, the
// light direction, the preview divisor and the numeric control settings.
class TestKelvFilterCommon : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests, as several of them create textures right away.
    void initTestCase() { KELV_REQUIRE_GL(); }

    // 65536 values of the project's generator, word i at texel (i mod 1024, i div 1024):
    // low byte blue, bits 8 to 14 green, red and alpha 0.
    void randomTableHoldsTheGeneratorsValues()
    {
        KelvRandomTable table;
        QCOMPARE(table.width(), 1024);
        QCOMPARE(table.height(), 64);
        // The same seed is set twice: once for the table and once for the loop below. The words
        // match only if draw() takes exactly one value per texel, in order and with no extra calls
        // in between.
        KelvRandom::srand(4242);
        table.draw();
        KelvRandom::srand(4242);
        for (int i = 0; i < 1024 * 64; ++i)
            QCOMPARE(table.words()[i], unsigned(KelvRandom::rand()));
        QVERIFY(!table.texture());
        table.upload();
        QVERIFY(table.texture());
        const std::vector<unsigned> uploaded = texels(table);
        // Both ends of the first row, the start of the second, the last texel, and one in between:
        // 5000 is row 4, column 904. A wrong row length would show from 1024 on.
        for (int i : {0, 1, 1023, 1024, 5000, 65535}) {
            // The bytes of a word lie in the order blue, green, red, alpha. A word 0x1234 thus has
            // blue 0x34 and green 0x12.
            const auto *bgra = reinterpret_cast<const uchar *>(&uploaded[size_t(i)]);
            const unsigned word = table.words()[i];
            QCOMPARE(int(bgra[0]), int(word & 0xFF));
            QCOMPARE(int(bgra[1]), int(word >> 8));
            QCOMPARE(int(bgra[2]), 0);
            QCOMPARE(int(bgra[3]), 0);
        }

        // A new draw reaches the texture only with the next upload.
        table.draw();
        // Makes sure the second draw really differs from the first; without that, the next check
        // could not tell an old texture from a new one.
        QVERIFY(std::vector<unsigned>(table.words(), table.words() + 65536) != uploaded);
        QVERIFY(texels(table) == uploaded);
        table.upload();
        QVERIFY(texels(table) == std::vector<unsigned>(table.words(), table.words() + 65536));
        table.dropTexture();
        QVERIFY(!table.texture());
    }

    // bind() creates a missing texture and leaves its unit selected with it bound; the
    // texture of the unit selected before stays there.
    void bindSelectsTheUnit()
    {
        KelvRandomTable before;
        before.bind(1);
        KelvRandomTable table;
        // Unit 1 is still selected at this point and the texture does not exist yet. It must be
        // created with unit 3 selected, or creating it could push the other table's texture off
        // unit 1.
        table.bind(3);
        QVERIFY(table.texture());
        GLint unit = 0, bound = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
        // This query answers for the selected unit only, which is why unit 1 has to be selected
        // before its own binding can be read below.
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        QCOMPARE(unit, GLint(GL_TEXTURE3));
        QCOMPARE(GLuint(bound), table.texture()->getHandle());
        getGLExtensionFunctions().glActiveTexture(GL_TEXTURE1);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        QCOMPARE(GLuint(bound), before.texture()->getHandle());
        getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
    }

    // A program reading "heightimage" on unit 2 finds each height in the blue channel.
    void heightMapRendersThroughUnitTwo()
    {
        KelvHeightMap map;
        map.fill(128);
        QCOMPARE(map.at(17, 200), 128u);
        for (int y = 0; y < 256; ++y) {
            // Different factors for x and y make swapped axes visible. The mask keeps the height
            // within a byte: x = 40, y = 0 gives 280 & 255 = 24.
            for (int x = 0; x < 256; ++x)
                map.at(x, y) = unsigned((x * 7 + y * 3) & 255);
        }
        // Coordinates wrap at 256 in both directions: -1 becomes 255, 256 becomes 0 and 513
        // becomes 1. Addresses are compared, so it has to be the same cell and not just an equal
        // height.
        QCOMPARE(&map.at(-1, -1), &map.at(255, 255));
        QCOMPARE(&map.at(256, 513), &map.at(0, 1));

        QOpenGLShaderProgram program;
        // gl_FragCoord lies at pixel centres, so dividing by 256 hits the centre of the matching
        // texel. The height passes through unblended and comes back as the same byte.
        QVERIFY(program.addShaderFromSourceCode(QOpenGLShader::Fragment,
                                                "#version 120\n"
                                                "uniform sampler2D heightimage;\n"
                                                "void main() { float h = texture2D(heightimage, gl_FragCoord.xy / 256.0).b;\n"
                                                "  gl_FragColor = vec4(h, 0.0, 0.0, 1.0); }\n"));
        QVERIFY(program.link());
        KelvGLTexture2D target(256, 256, GL_RGBA8, false);
        KelvGLFramebufferObject fbo(256, 256);
        fbo.begin(target.getHandle());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit per pixel, so the rectangle drawn below covers the 256 x 256 target exactly.
        glOrtho(0, 256, 0, 256, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_BLEND);
        map.bind(); // after the framebuffer, which binds its own texture
        program.bind();
        // Setting a uniform acts on the bound program, so this has to stay after program.bind().
        program.setUniformValue(KelvHeightMap::kUniform, KelvHeightMap::kUnit);
        glRecti(0, 0, 256, 256);
        program.release();
        fbo.end();
        getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);

        std::vector<unsigned> rendered(256 * 256);
        target.write(rendered.data());
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                const auto *bgra = reinterpret_cast<const uchar *>(&rendered[size_t(y * 256 + x)]);
                QCOMPARE(unsigned(bgra[2]), map.at(x, y)); // red of the result
            }
        }
    }

    void lightDirection_data()
    {
        QTest::addColumn<double>("angleXY"); // degrees
        QTest::addColumn<double>("angleZ");
        QTest::addColumn<QVector<double>>("vector"); // cos z cos xy, cos z sin xy, sin z
        QTest::newRow("defaults, 45 and 45") << 45.0 << 45.0 << QVector<double>{0.5, 0.5, 0.70710677};
        QTest::newRow("along the picture") << 0.0 << 0.0 << QVector<double>{1, 0, 0};
        // With the light at 90 degrees cos z is 0, so the angle in the plane, here 123, no longer
        // matters.
        QTest::newRow("straight up") << 123.0 << 90.0 << QVector<double>{0, 0, 1};
        // cos 30 is 0.8660254 and cos 180 is -1, which gives the negative x; sin 30 gives the
        // height of 0.5.
        QTest::newRow("from below the picture's plane, to the left") << 180.0 << 30.0
                                                                     << QVector<double>{-0.8660254, 0, 0.5};
        QTest::newRow("a whole turn") << 360.0 << 0.0 << QVector<double>{1, 0, 0};
    }
    void lightDirection()
    {
        QFETCH(double, angleXY);
        QFETCH(double, angleZ);
        QFETCH(QVector<double>, vector);
        const float xy = KelvLightDirection::radians(angleXY), z = KelvLightDirection::radians(angleZ);
        QCOMPARE(xy, float(angleXY / 180 * 3.14159265358979));
        // The way through a float loses a little: near 360 degrees its rounding is around 0.00001
        // degrees, well inside the limit.
        QVERIFY(std::abs(KelvLightDirection::degrees(xy) - angleXY) < 1e-4);
        const KelvLightDirection light = KelvLightDirection::fromAngles(xy, z);
        // Single precision, as the programs receive them.
        QCOMPARE(light.planeX, std::cos(z) * std::cos(xy));
        QCOMPARE(light.up, std::sin(z));
        // An absolute limit, because some expected parts are 0 and a relative comparison would
        // fail there: the cosine of 90 degrees in single precision is tiny but not 0.
        QVERIFY(std::abs(light.planeX - vector[0]) < 1e-6);
        QVERIFY(std::abs(light.planeY - vector[1]) < 1e-6);
        QVERIFY(std::abs(light.up - vector[2]) < 1e-6);
    }

    void previewDivisor_data()
    {
        QTest::addColumn<bool>("fullSize");
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("divisor");
        // The scale counts picture pixels per screen pixel, so 2 means 50 %. It becomes the
        // divisor only when it is above 1 and the preview is not full size; the other rows give 1.
        QTest::newRow("zoomed out to 50 %") << false << 2.0f << 2.0f;
        QTest::newRow("zoomed out, full size") << true << 2.0f << 1.0f;
        QTest::newRow("at 100 %") << false << 1.0f << 1.0f;
        QTest::newRow("zoomed in to 200 %") << false << 0.5f << 1.0f;
        QTest::newRow("zoomed in, full size") << true << 0.5f << 1.0f;
    }
    void previewDivisor()
    {
        QFETCH(bool, fullSize);
        QFETCH(float, scale);
        QFETCH(float, divisor);
        KelvCanvas *canvas = KelvCanvas::getInstance(16, 16, nullptr);
        canvas->reSizeCanvas(1000, 800, false);
        canvas->setScale(scale, false);
        QCOMPARE(canvas->getScale(), scale);
        QCOMPARE(kelvPreviewDivisor(fullSize, canvas), divisor);
        // Without a canvas there is no scale to ask for, and the divisor has to be 1.
        QCOMPARE(kelvPreviewDivisor(fullSize, nullptr), 1.0f);
    }

    void controlRange()
    {
        SliderAndSpinBox control;
        // Minimum, maximum, decimals, step and suffix, in this order. The checks look at the spin
        // box inside the combined control, found by its type.
        KelvControlRange{-100, 100, 1, 0.1, "%"}.applyTo(&control);
        auto *spin = control.findChild<QDoubleSpinBox *>();
        QCOMPARE(spin->minimum(), -100.0);
        QCOMPARE(spin->maximum(), 100.0);
        QCOMPARE(spin->decimals(), 1);
        QCOMPARE(spin->singleStep(), 0.1);
        QCOMPARE(spin->suffix(), QString("%"));
        KelvControlRange{0.5, 2, 2, 0.01}.applyTo(&control);
        QCOMPARE(spin->suffix(), QString("%")); // no suffix given: the old one stays
    }
};

QTEST_MAIN(TestKelvFilterCommon)
#include "tst_kelvfiltercommon.moc"
