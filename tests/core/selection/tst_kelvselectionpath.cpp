/*
 * Exercises a selection outline in three stages: editing its points, resampling it into evenly
 * spaced vertices, and drawing it with OpenGL. The editing and sampling tests look at the path's
 * own data, while the drawing test renders into a 16 by 12 texture through drawn() and inspects
 * single pixels. Each test builds a path of its own, so no points carry over. Sampling changes how
 * the same path draws: plain lines before it, dashes after it.
 */
#include "KelvGLFramebufferObject.h"
#include "KelvGLTestContext.h"
#include "KelvGLTexture2D.h"
#include "KelvSelectionPath.h"

#include <QTest>

#include <vector>

namespace {

// The sampled vertices are one flat x, y array, so vertex i sits at entries 2 * i and 2 * i + 1.
std::vector<QPointF> sampledPoints(const KelvSelectionPath &path)
{
    std::vector<QPointF> points;
    for (int i = 0; i < path.getSampledVertexCount(); ++i)
        points.emplace_back(path.getSampledVertices()[2 * i], path.getSampledVertices()[2 * i + 1]);
    return points;
}

// Draws a path in white on transparent black into a texture and reads it back, with
// document row 0 as image row 0.
QImage drawn(KelvSelectionPath &path, int width, int height)
{
    KelvGLTexture2D target(width, height, GL_RGBA8, false);
    KelvGLFramebufferObject fbo(width, height);
    fbo.begin(target.getHandle());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one pixel, so a line at y 2.5 runs through the centres of pixel row 2.
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // With texturing and blending off the line colour lands unchanged, which lets the tests
    // compare exact values.
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    path.draw(false);
    fbo.end();
    return target.toQImage();
}

} // namespace

class TestKelvSelectionPath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KELV_REQUIRE_GL(); }

    void editing()
    {
        KelvSelectionPath path;
        QCOMPARE(path.getType(), int(KelvSelectionPath::Polygon));
        QVERIFY(!path.isClosed());
        path.deleteFront(); // nothing to take back
        path.addPoint(1, 2);
        path.addPoint(QPointF(3, 4));
        path.setClosed(true);
        QVERIFY2(!path.isClosed(), "two points cannot close");
        path.addPoint(5, 6);
        QCOMPARE(path.getPoint(2), QPointF(5, 6));
        QCOMPARE(path.getPoint(3), QPointF(0, 0));
        QCOMPARE(path.getPoint(-1), QPointF(0, 0));
        // Index 3 is one past the last point. The write must be ignored, as the three points
        // compared below show.
        path.setPoint(3, QPointF(9, 9));
        path.setPoint(0, QPointF(7, 8));
        QCOMPARE(path.getData(), QVector<QPointF>({{7, 8}, {3, 4}, {5, 6}}));
        path.setClosed(true);
        QVERIFY(path.isClosed());
        // Despite its name this takes away the newest point: (5, 6) goes, (7, 8) and (3, 4) stay.
        path.deleteFront();
        QCOMPARE(path.getPointNumber(), 2);
        QCOMPARE(path.getPoint(1), QPointF(3, 4));

        // Type and samples are set first to show that the copy takes over only the points.
        path.setType(KelvSelectionPath::Ellipse);
        path.doPathSampling(1);
        KelvSelectionPath copy(&path);
        QCOMPARE(copy.getData(), path.getData());
        QCOMPARE(copy.getType(), int(KelvSelectionPath::Polygon));
        QVERIFY(!copy.isSampled());
        KelvSelectionPath none(static_cast<KelvSelectionPath *>(nullptr));
        QCOMPARE(none.getPointNumber(), 0);
    }

    void samplingTooFewPoints()
    {
        KelvSelectionPath path;
        path.doPathSampling(5);
        QVERIFY(!path.isSampled());
        path.addPoint(1, 1);
        path.doPathSampling(5);
        QVERIFY(!path.isSampled());
    }

    void samplingReturnsToTheStart()
    {
        KelvSelectionPath path;
        path.addPoint(0, 0);
        path.addPoint(10, 0);
        path.doPathSampling(5);
        QVERIFY(path.isSampled());
        // Step 5 on a 10 long line gives 0, 5, 10 on the way out and 5, 0 on the way back,
        // although the path was not closed.
        const std::vector<QPointF> expected{{0, 0}, {5, 0}, {10, 0}, {5, 0}, {0, 0}};
        QCOMPARE(sampledPoints(path), expected);
        QCOMPARE(path.getData().size(), 2); // the outline itself stays

        // Three colours a period, white first, with spare entries past the vertices.
        QCOMPARE(path.getColorPeriod(), 3);
        for (int k = 0; k < path.getSampledVertexCount() + 20; ++k) {
            const float shade = k % 3 == 0 ? 1.0f : 0.0f;
            const float *color = path.getColorList() + 4 * k;
            QCOMPARE(color[0], shade);
            QCOMPARE(color[3], 1.0f);
        }
    }

    void samplingStepHasAFloor()
    {
        KelvSelectionPath path;
        path.addPoint(0, 0);
        path.addPoint(1, 0);
        // A step of 0 would not advance along the line, so the sampler has to raise it.
        path.doPathSampling(0);
        // 0.1 apart there and back: 10 steps each way, the last close enough to stop.
        const std::vector<QPointF> points = sampledPoints(path);
        // The start plus 10 steps out and 10 back makes 21. Accumulated rounding may cost or add
        // one.
        QVERIFY2(points.size() >= 20 && points.size() <= 22, QByteArray::number(int(points.size())));
        QCOMPARE(float(points[1].x()), 0.1f);
        QCOMPARE(points.back(), QPointF(0, 0));
    }

    void drawsTheOutline()
    {
        KELV_REQUIRE_GL();
        KelvSelectionPath path;
        path.addPoint(2.5, 2.5);
        path.addPoint(12.5, 2.5);
        path.addPoint(12.5, 8.5);
        path.addPoint(2.5, 8.5);
        const QImage open = drawn(path, 16, 12);
        QCOMPARE(qAlpha(open.pixel(7, 2)), 255);
        QCOMPARE(qAlpha(open.pixel(12, 5)), 255);
        QCOMPARE(qAlpha(open.pixel(2, 5)), 0); // the open path has no closing edge
        QCOMPARE(qAlpha(open.pixel(7, 5)), 0);

        path.setClosed(true);
        QCOMPARE(qAlpha(drawn(path, 16, 12).pixel(2, 5)), 255);

        // Sampled, it draws white and black dashes instead.
        path.doPathSampling(1);
        const QImage dashed = drawn(path, 16, 12);
        QCOMPARE(qAlpha(dashed.pixel(7, 2)), 255);
        QSet<QRgb> colours;
        // Nine pixels at one vertex a pixel span whole three-colour periods, and the corners stay
        // out of the range.
        for (int x = 3; x < 12; ++x)
            colours.insert(dashed.pixel(x, 2));
        QCOMPARE(colours, QSet<QRgb>({qRgba(255, 255, 255, 255), qRgba(0, 0, 0, 255)}));
        // Dashes bring their own colours. The current colour must still be the white that drawn()
        // set, not the last dash's.
        GLfloat current[4];
        glGetFloatv(GL_CURRENT_COLOR, current);
        QCOMPARE(current[0], 1.0f); // the caller's colour is kept
    }
};

QTEST_MAIN(TestKelvSelectionPath)
#include "tst_kelvselectionpath.moc"
