#include "GLExtensionFunctions.h"
#include "KelvTableToolFixture.h"
#include "KelvToolCurves.h"
#include "KelvToolCurvesDisplay.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

using Curve = QList<QPointF>;

// Curves: the curves and their table on the CPU, the stored step, the texture and the
// render, and the curve editor driven with the mouse.
class TestKelvToolCurves : public KelvPanelToolTestCase<KelvToolCurves>
{
    Q_OBJECT

private:
    static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

    static KelvToolCurvesDisplay *display() { return tool()->panel()->display(); }
    template <class Control>
    static Control *control(const char *name)
    {
        return tool()->getWidget()->findChild<Control *>(QLatin1String(name));
    }
    static QComboBox *channels() { return control<QComboBox>("selectChannel"); }

    // The points of `inner` go between the ends of curve `channel`.
    static void addPoints(KelvToolCurves &curves, int channel, const Curve &inner)
    {
        for (const QPointF &point : inner)
            QVERIFY(curves.insertKeyPoint(point, channel) >= 0);
    }
    static Curve withEnds(const Curve &inner) { return Curve{{0, 0}} + inner + Curve{{255, 255}}; }
    static Curve identity() { return withEnds({}); }

    // The widget position of levels (x, y).
    static QPoint at(int x, int y) { return QPoint(x, 255 - y); }
    QImage shown() const { return m_fixture->layer()->getThumbTexture()->toQImage(); }
    // Lets the busy period of the last preview end, and a pending one render.
    static void endBusyPeriod() { QTest::qWait(80); }

    static std::vector<float> identityTable()
    {
        std::vector<float> table(1024);
        for (int i = 0; i < 1024; ++i)
            table[size_t(i)] = float(i / 4);
        return table;
    }
    // A step's bytes: each curve as a count (`counts` where given, else the points')
    // and the points, then the channel and the table.
    static QByteArray stepBytes(const QVector<Curve> &curves, const QVector<quint32> &counts, int channel,
                                const std::vector<float> &table)
    {
        const QByteArray bytes = KelvColorTools::streamed([&](QDataStream &out) {
            for (int c = 0; c < curves.size(); ++c) {
                out << (c < counts.size() ? counts[c] : quint32(curves[c].size()));
                for (const QPointF &point : curves[c])
                    out << point.x() << point.y();
            }
            out << qint32(channel);
        });
        return bytes + KelvColorTools::littleEndianFloats(table);
    }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }
    void cleanup()
    {
        KelvFilterTestCase::cleanup();
        QTest::qWait(20);
    }

    // Table ---------------------------------------------------------------------------

    void identityAfterInit()
    {
        KelvToolCurves curves(nullptr);
        addPoints(curves, 2, {{90, 30}});
        curves.initKeyPoints();
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(*curves.getKeyPoints(c), identity());
            for (int level = 0; level < 256; ++level)
                QCOMPARE(curves.mappingTable().at(level, c), float(level));
        }
        curves.updateMappingTableTexture();
        const QByteArray texels = KelvColorTools::tableTexels(curves.mappingTable().textureHandle());
        for (int i = 0; i < 2048; ++i)
            QCOMPARE(int(uchar(texels[i])), (i % 1024) / 4);
        QCOMPARE(curves.getKeyPoints(4), nullptr);
    }

    // The master curve through its points: the value of each level and the texel byte
    // (truncated); the colour curves stay the identity.
    void curveValues_data()
    {
        QTest::addColumn<Curve>("inner");
        QTest::addColumn<QVector<QPointF>>("values"); // level, value
        QTest::addColumn<QVector<QPoint>>("bytes");   // level, byte
        QTest::addColumn<int>("topFrom");             // every level from here holds 255
        QTest::newRow("one point, (128, 160)")
            << Curve{{128, 160}}
            << QVector<QPointF>{{32, 43.75}, {64, 86.0}, {96, 125.25}, {128, 160}, {160, 189.21}, {192, 213.86},
                                {224, 235.48}, {255, 255}}
            << QVector<QPoint>{{32, 43}, {64, 86}, {96, 125}, {128, 160}, {160, 189}, {192, 213}, {224, 235}} << 255;
        QTest::newRow("S curve, (64, 32) and (192, 224)")
            << Curve{{64, 32}, {192, 224}}
            << QVector<QPointF>{{0, 0}, {32, 8}, {64, 32}, {128, 127.99}, {192, 224}, {224, 247.68}}
            << QVector<QPoint>{{32, 8}, {128, 127}, {224, 247}} << 255;
        QTest::newRow("overshoot held at the top, (50, 240)")
            << Curve{{50, 240}} << QVector<QPointF>{{50, 240}, {66, 254.31}}
            << QVector<QPoint>{{66, 254}, {67, 255}, {200, 255}} << 67;
    }
    void curveValues()
    {
        QFETCH(Curve, inner);
        QFETCH(QVector<QPointF>, values);
        QFETCH(QVector<QPoint>, bytes);
        QFETCH(int, topFrom);
        KelvToolCurves curves(nullptr);
        addPoints(curves, 0, inner);
        curves.buildMappingTable();
        const KelvMappingTable &table = curves.mappingTable();
        for (const QPointF &value : values)
            QVERIFY2(std::abs(table.at(int(value.x()), 0) - value.y()) < 0.005, qPrintable(QString::number(value.x())));
        const QByteArray texels = table.texels();
        for (const QPoint &byte : bytes)
            QCOMPARE(int(uchar(texels[byte.x() * 4])), byte.y());
        for (int level = topFrom; level < 256; ++level)
            QCOMPARE(table.at(level, 0), 255.0f);
        QVERIFY(table.at(topFrom - 1, 0) < 255.0f);
        for (int c = 1; c < 4; ++c) {
            for (int level = 0; level < 256; ++level)
                QCOMPARE(table.at(level, c), float(level));
        }
    }

    // The texture read back: master, red, green and blue curves in R, G, B and A of
    // both rows.
    void textureHoldsEveryCurve()
    {
        KelvToolCurves curves(nullptr);
        addPoints(curves, 0, {{128, 160}});
        addPoints(curves, 1, {{64, 32}, {192, 224}});
        addPoints(curves, 2, {{50, 240}});
        addPoints(curves, 3, {{200, 40}});
        curves.buildMappingTable();
        curves.updateMappingTableTexture();
        const QByteArray texels = KelvColorTools::tableTexels(curves.mappingTable().textureHandle());
        QCOMPARE(texels, curves.mappingTable().texels());
        for (int row = 0; row < 2; ++row) {
            const char *texel = texels.constData() + row * 1024 + 32 * 4; // level 32
            QCOMPARE(int(uchar(texel[0])), 43);
            QCOMPARE(int(uchar(texel[1])), 8);
            QCOMPARE(int(uchar(texel[2])), int(curves.mappingTable().at(32, 2)));
            QCOMPARE(int(uchar(texel[3])), int(curves.mappingTable().at(32, 3)));
            QCOMPARE(int(uchar(texels[row * 1024 + 200 * 4 + 3])), 40);
        }
    }

    // Insertions on a curve with a point at (100, 120): the index, or -1 and the curve as
    // it was.
    void insertions_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("index");
        QTest::newRow("left of the point") << QPointF(50, 60) << 1;
        QTest::newRow("right of the point") << QPointF(180, 200) << 2;
        QTest::newRow("just right of the point") << QPointF(100.5, 130) << 2;
        QTest::newRow("x 0") << QPointF(0, 50) << -1;
        QTest::newRow("x 255") << QPointF(255, 50) << -1;
        QTest::newRow("y 0") << QPointF(50, 0) << -1;
        QTest::newRow("y 255") << QPointF(50, 255) << -1;
        QTest::newRow("left of the border") << QPointF(-3, 50) << -1;
        QTest::newRow("on the point's x") << QPointF(100, 30) << -1;
        QTest::newRow("x not a number") << QPointF(kNaN, 50) << -1;
        QTest::newRow("y not a number") << QPointF(50, kNaN) << -1;
    }
    void insertions()
    {
        QFETCH(QPointF, point);
        QFETCH(int, index);
        KelvToolCurves curves(nullptr);
        addPoints(curves, 1, {{100, 120}});
        const Curve before = *curves.getKeyPoints(1);
        QCOMPARE(curves.insertKeyPoint(point, 1), index);
        Curve expected = before;
        if (index >= 0)
            expected.insert(index, point);
        QCOMPARE(*curves.getKeyPoints(1), expected);
        QCOMPARE(curves.insertKeyPoint(QPointF(30, 30), 4), -1);
    }

    // Moves on a curve with points (60, 50), (120, 140), (190, 200): a refused
    // destination has removed the point; the ends and indices beyond stay.
    void moves_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<int>("result");
        QTest::addColumn<Curve>("inner");
        QTest::newRow("within its segment") << 2 << QPointF(130, 150) << 2 << Curve{{60, 50}, {130, 150}, {190, 200}};
        QTest::newRow("past a neighbour") << 1 << QPointF(200, 210) << 3 << Curve{{120, 140}, {190, 200}, {200, 210}};
        QTest::newRow("onto another point's x") << 1 << QPointF(120, 30) << -1 << Curve{{120, 140}, {190, 200}};
        QTest::newRow("to the right border") << 2 << QPointF(255, 100) << -1 << Curve{{60, 50}, {190, 200}};
        QTest::newRow("to the top") << 3 << QPointF(100, 255) << -1 << Curve{{60, 50}, {120, 140}};
        QTest::newRow("the first end") << 0 << QPointF(10, 10) << -1 << Curve{{60, 50}, {120, 140}, {190, 200}};
        QTest::newRow("the last end") << 4 << QPointF(250, 250) << -1 << Curve{{60, 50}, {120, 140}, {190, 200}};
        QTest::newRow("beyond the list") << 5 << QPointF(30, 30) << -1 << Curve{{60, 50}, {120, 140}, {190, 200}};
        QTest::newRow("negative") << -1 << QPointF(30, 30) << -1 << Curve{{60, 50}, {120, 140}, {190, 200}};
    }
    void moves()
    {
        QFETCH(int, index);
        QFETCH(QPointF, to);
        QFETCH(int, result);
        QFETCH(Curve, inner);
        KelvToolCurves curves(nullptr);
        addPoints(curves, 3, {{60, 50}, {120, 140}, {190, 200}});
        QCOMPARE(curves.moveKeyPoint(index, to, 3), result);
        QCOMPARE(*curves.getKeyPoints(3), withEnds(inner));
    }

    // Stored step --------------------------------------------------------------------

    // Each curve as a count and double pairs, the channel, the table's raw floats; all
    // of it comes back exactly.
    void stepBytesRoundTrip()
    {
        KelvToolCurves curves(nullptr);
        addPoints(curves, 0, {{128, 160}});
        addPoints(curves, 1, {{64.25, 32}, {192, 224.5}});
        addPoints(curves, 3, {{30, 200}});
        curves.setCurrentChannel(2);
        curves.buildMappingTable();
        const QByteArray bytes = curves.paramBytes();
        QCOMPARE(bytes.size(), (4 + 3 * 16) + (4 + 4 * 16) + (4 + 2 * 16) + (4 + 3 * 16) + 4 + 4096);
        QCOMPARE(bytes.left(4 + 32).toHex(),
                 QByteArray("00000003" "0000000000000000" "0000000000000000" "4060000000000000" "4064000000000000"));
        const int channelAt = bytes.size() - 4096 - 4;
        QCOMPARE(bytes.mid(channelAt, 4).toHex(), QByteArray("00000002"));
        float stored;
        const quint32 bits = qFromLittleEndian<quint32>(bytes.constData() + channelAt + 4 + 4 * (160 * 4));
        std::memcpy(&stored, &bits, 4);
        QCOMPARE(stored, curves.mappingTable().at(160, 0));

        KelvToolCurves copy(nullptr);
        copy.readParamBytes(bytes);
        QCOMPARE(copy.paramBytes(), bytes);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(*copy.getKeyPoints(c), *curves.getKeyPoints(c));
        QCOMPARE(copy.getCurrentChannel(), 2);
        QCOMPARE(std::memcmp(copy.getMappingTable(), curves.getMappingTable(), 4096), 0);
    }

    // A stored curve breaking the rules is read as the identity; the others and the
    // table come as stored. A count beyond the stream takes what there is.
    void storedCurvesChecked_data()
    {
        QTest::addColumn<Curve>("master");
        QTest::addColumn<quint32>("count");
        QTest::addColumn<bool>("kept");
        QTest::newRow("valid") << withEnds({{100, 50}}) << 3u << true;
        QTest::newRow("no points") << Curve{} << 0u << false;
        QTest::newRow("one point") << Curve{{0, 0}} << 1u << false;
        QTest::newRow("first end moved") << Curve{{0, 10}, {255, 255}} << 2u << false;
        QTest::newRow("last end moved") << Curve{{0, 0}, {250, 255}} << 2u << false;
        QTest::newRow("x not rising") << withEnds({{100, 50}, {100, 60}}) << 4u << false;
        QTest::newRow("x falling") << withEnds({{100, 50}, {90, 60}}) << 4u << false;
        QTest::newRow("inner point on the top") << withEnds({{100, 255}}) << 3u << false;
        QTest::newRow("inner point below 0") << withEnds({{100, -1}}) << 3u << false;
        QTest::newRow("not a number") << withEnds({{kNaN, 50}}) << 3u << false;
        QTest::newRow("infinity") << withEnds({{100, std::numeric_limits<double>::infinity()}}) << 3u << false;
    }
    void storedCurvesChecked()
    {
        QFETCH(Curve, master);
        QFETCH(quint32, count);
        QFETCH(bool, kept);
        const Curve red = withEnds({{64, 90}});
        std::vector<float> table = identityTable();
        table[0] = 99.0f;
        KelvToolCurves curves(nullptr);
        curves.readParamBytes(stepBytes({master, red, identity(), identity()}, {count}, 3, table));
        QCOMPARE(*curves.getKeyPoints(0), kept ? master : identity());
        QCOMPARE(*curves.getKeyPoints(1), red);
        QCOMPARE(curves.getCurrentChannel(), 3);
        QCOMPARE(std::memcmp(curves.getMappingTable(), table.data(), 4096), 0);
    }

    // Counts far beyond the bytes: the reading stops at the end of the stream.
    void hugeCountsStopAtTheEnd_data()
    {
        QTest::addColumn<quint32>("count");
        QTest::newRow("a billion") << 1000000000u;
        QTest::newRow("the largest") << 0xffffffffu;
    }
    void hugeCountsStopAtTheEnd()
    {
        QFETCH(quint32, count);
        KelvToolCurves curves(nullptr);
        addPoints(curves, 2, {{30, 40}});
        curves.readParamBytes(stepBytes({withEnds({{10, 20}}), identity(), identity(), identity()}, {count}, 1,
                                        std::vector<float>(1024, 7.0f)));
        for (int c = 0; c < 4; ++c)
            QCOMPARE(*curves.getKeyPoints(c), identity());
        QCOMPARE(curves.mappingTable().at(30, 2), 30.0f); // the table as it was
    }

    // Render -------------------------------------------------------------------------

    // The stored table renders as stored, also with broken curves: a master that
    // inverts, NaN in the red column and negatives in the green give 0 there.
    void storedTableRenders()
    {
        std::vector<float> table = identityTable();
        for (int level = 0; level < 256; ++level) {
            table[size_t(level * 4 + 0)] = float(255 - level);
            table[size_t(level * 4 + 1)] = std::nanf("");
            table[size_t(level * 4 + 2)] = -7.0f;
        }
        const QByteArray before = m_fixture->pixels();
        KelvToolCurves replay(nullptr);
        replay.readParamBytes(stepBytes({Curve{{0, 0}}, identity(), identity(), identity()}, {}, 0, table));
        replay.applyEntire(true);
        const QByteArray after = m_fixture->pixels();
        for (int i = 0; i < after.size(); i += 4) {
            QCOMPARE(uchar(after[i]), uchar(255 - uchar(before[i]))); // blue: itself, then inverted
            QCOMPARE(uchar(after[i + 1]), uchar(255));                // green: 0, inverted
            QCOMPARE(uchar(after[i + 2]), uchar(255));                // red: 0, inverted
            QCOMPARE(after[i + 3], before[i + 3]);
        }
    }

    // OK renders the whole layer through the table: each colour through its curve, then
    // the master, within 1 of the lookup; nothing outside the selection or the edited
    // channels changes.
    void rendersThroughTheCurves_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("8-bit") << 4 << 7 << 0;
        QTest::newRow("16-bit") << 8 << 7 << 0;
        QTest::newRow("16-bit, red and blue edited, left part selected") << 8 << 5 << 23;
    }
    void rendersThroughTheCurves()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        layer.open(*m_fixture, KelvColorTools::translucentPattern(layer.width, layer.height));
        const QByteArray before = m_fixture->pixels();
        QVERIFY(activate());
        addPoints(*tool(), 0, {{64, 32}, {192, 224}});
        addPoints(*tool(), 1, {{128, 170}});
        addPoints(*tool(), 2, {{90, 60}, {200, 230}});
        addPoints(*tool(), 3, {{50, 240}});
        tool()->buildMappingTable();
        tool()->ok();
        QVERIFY(!tool()->isActive());
        const int columnOf[3] = {1, 2, 3};
        QVERIFY(KelvColorTools::rendersThroughTable(layer, before, m_fixture->pixels(), tool()->mappingTable(),
                                                    columnOf, 0, 1.0));
    }

    // The texture lives while the tool is active and a replay makes it on demand; unit
    // 0 is the active unit after every render.
    void textureLifecycle()
    {
        GLint unit = 0;
        QVERIFY(activate());
        const unsigned handle = tool()->mappingTable().textureHandle();
        QVERIFY(handle != 0 && glIsTexture(handle));
        tool()->apply();
        glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
        QCOMPARE(unit, GL_TEXTURE0);
        tool()->cancel();
        QCOMPARE(tool()->mappingTable().textureHandle(), 0u);
        QVERIFY(!glIsTexture(handle));

        KelvToolCurves fresh(nullptr);
        fresh.applyEntire(true);
        QVERIFY(fresh.mappingTable().textureHandle() != 0);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
        QCOMPARE(unit, GL_TEXTURE0);
    }

    // Every activation starts from the identity curves; the channel list keeps its entry.
    void activationResetsTheCurves()
    {
        QVERIFY(activate());
        channels()->setCurrentIndex(2);
        addPoints(*tool(), 2, {{70, 90}});
        tool()->buildMappingTable();
        tool()->cancel();
        QVERIFY(activate());
        QCOMPARE(channels()->currentIndex(), 2);
        QCOMPARE(tool()->getCurrentChannel(), 2);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(*tool()->getKeyPoints(c), identity());
        QCOMPARE(tool()->mappingTable().at(70, 2), 70.0f);
        tool()->cancel();
        channels()->setCurrentIndex(0);
    }

    // Editor -------------------------------------------------------------------------

    // A press within 4 pixels of a point holds it, even 3 levels above the curve; the
    // drag moves it and the table follows.
    void pressNearPointHoldsIt()
    {
        QVERIFY(activate());
        addPoints(*tool(), 0, {{128, 160}});
        tool()->buildMappingTable();
        QTest::mousePress(display(), Qt::LeftButton, Qt::NoModifier, at(128, 163));
        QVERIFY(display()->isPressed());
        QCOMPARE(display()->heldIndex(), 1);
        KelvColorTools::drag(display(), {at(128, 163), at(100, 180)});
        QCOMPARE(*tool()->getKeyPoints(0), withEnds({{100, 180}}));
        QVERIFY(std::abs(tool()->mappingTable().at(100, 0) - 180.0f) < 1e-4);
        QVERIFY(!display()->isPressed());
        QCOMPARE(display()->heldIndex(), -1);
        tool()->cancel();
    }

    // Presses that take hold of nothing on a curve through (128, 128), the identity:
    // the drag after them changes nothing.
    void pressesHoldingNothing_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("pressed"); // a refused insertion still counts as pressed
        QTest::newRow("3 levels above the curve") << at(60, 63) << false;
        QTest::newRow("far above the curve") << at(30, 200) << false;
        QTest::newRow("on the point's x, 60 below it") << at(128, 68) << true;
        QTest::newRow("right border") << at(255, 100) << true;
        QTest::newRow("on the end point (0, 0)") << at(0, 0) << true;
        QTest::newRow("on the end point (255, 255)") << at(255, 255) << true;
        QTest::newRow("right of the widget") << QPoint(300, 100) << true;
    }
    void pressesHoldingNothing()
    {
        QFETCH(QPoint, press);
        QFETCH(bool, pressed);
        QVERIFY(activate());
        addPoints(*tool(), 0, {{128, 128}});
        tool()->buildMappingTable();
        const std::vector<float> table(tool()->getMappingTable(), tool()->getMappingTable() + 1024);
        QTest::mousePress(display(), Qt::LeftButton, Qt::NoModifier, press);
        QCOMPARE(display()->isPressed(), pressed);
        QCOMPARE(display()->heldIndex(), -1);
        KelvColorTools::drag(display(), {press, at(90, 40), at(200, 100)});
        QCOMPARE(*tool()->getKeyPoints(0), withEnds({{128, 128}}));
        QCOMPARE(std::memcmp(tool()->getMappingTable(), table.data(), 4096), 0);
        tool()->cancel();
    }

    // A press below the curve inserts a point where it is, not on the curve; the table
    // takes it in at the first move, and without a move the point stays in the list.
    void pressBelowInsertsThere()
    {
        QVERIFY(activate());
        QTest::mousePress(display(), Qt::LeftButton, Qt::NoModifier, at(200, 50));
        QCOMPARE(display()->heldIndex(), 1);
        QCOMPARE(*tool()->getKeyPoints(0), withEnds({{200, 50}}));
        QCOMPARE(tool()->mappingTable().at(200, 0), 200.0f);
        QTest::mouseRelease(display(), Qt::LeftButton, Qt::NoModifier, at(200, 50));
        QCOMPARE(*tool()->getKeyPoints(0), withEnds({{200, 50}}));

        // On the curve (2 levels above still counts), then a move in place.
        KelvColorTools::drag(display(), {at(100, 102), at(100, 102)});
        QCOMPARE(*tool()->getKeyPoints(0), withEnds({{100, 102}, {200, 50}}));
        QVERIFY(std::abs(tool()->mappingTable().at(200, 0) - 50.0f) < 1e-4);
        tool()->cancel();
    }

    // Dragged out of the editor the point is gone; back inside in the same drag it does
    // not come back. Past a neighbour the held point stays held.
    void dragging()
    {
        QVERIFY(activate());
        addPoints(*tool(), 0, {{80, 70}, {160, 170}});
        tool()->buildMappingTable();
        KelvColorTools::drag(display(), {at(80, 70), at(180, 190), at(200, 200)});
        QCOMPARE(*tool()->getKeyPoints(0), withEnds({{160, 170}, {200, 200}}));

        KelvColorTools::drag(display(), {at(200, 200), QPoint(120, 300), at(120, 120), at(130, 130)});
        QCOMPARE(*tool()->getKeyPoints(0), withEnds({{160, 170}}));

        // Onto the level of another point: gone too.
        KelvColorTools::drag(display(), {at(60, 60), at(160, 100), at(150, 100)});
        QCOMPARE(*tool()->getKeyPoints(0), withEnds({{160, 170}}));
        QVERIFY(std::abs(tool()->mappingTable().at(160, 0) - 170.0f) < 1e-4);
        tool()->cancel();
    }

    // The channel list shows each curve's points in its colour; the table and the
    // picture stay as they are.
    void channelSwitchOnlyRepaints()
    {
        QVERIFY(activate());
        KelvColorTools::drag(display(), {at(128, 128), at(128, 180)});
        endBusyPeriod();
        const QImage before = shown();
        const std::vector<float> table(tool()->getMappingTable(), tool()->getMappingTable() + 1024);
        // Pixels of the curve colour of each channel: black, red, green, blue.
        const auto inks = [](const QImage &drawing) {
            QVector<int> counts(4, 0);
            for (int y = 0; y < drawing.height(); ++y) {
                for (int x = 0; x < drawing.width(); ++x) {
                    const QColor c = drawing.pixelColor(x, y);
                    const int low = 110, high = 150;
                    counts[0] += c.red() < low && c.green() < low && c.blue() < low;
                    counts[1] += c.red() > high && c.green() < low && c.blue() < low;
                    counts[2] += c.green() > high && c.red() < low && c.blue() < low;
                    counts[3] += c.blue() > high && c.red() < low && c.green() < low;
                }
            }
            return counts;
        };
        for (int index : {1, 2, 3, 0}) {
            channels()->setCurrentIndex(index);
            QCOMPARE(tool()->getCurrentChannel(), index);
            const QVector<int> counts = inks(display()->grab().toImage());
            for (int ink = 0; ink < 4; ++ink)
                QVERIFY2((counts[ink] > 0) == (ink == index), qPrintable(QString("ink %1").arg(ink)));
            endBusyPeriod();
            QCOMPARE(shown(), before);
            QCOMPARE(std::memcmp(tool()->getMappingTable(), table.data(), 4096), 0);
        }
        tool()->cancel();
    }

    // Reset: the picture back, every curve the identity, "RGB" in the list and in the
    // editor, and no preview.
    void reset()
    {
        QVERIFY(activate());
        endBusyPeriod();
        const QImage plain = shown();
        KelvColorTools::drag(display(), {at(100, 100), at(100, 150)});
        channels()->setCurrentIndex(1);
        KelvColorTools::drag(display(), {at(200, 200), at(200, 100)});
        endBusyPeriod();
        QVERIFY(shown() != plain);
        control<QPushButton>("resetButton")->click();
        QCOMPARE(channels()->currentIndex(), 0);
        QCOMPARE(tool()->getCurrentChannel(), 0);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(*tool()->getKeyPoints(c), identity());
        QCOMPARE(tool()->mappingTable().at(200, 1), 200.0f);
        endBusyPeriod();
        QCOMPARE(shown(), plain);
        // The editor edits the master curve again.
        KelvColorTools::drag(display(), {at(50, 50), at(50, 70)});
        QCOMPARE(*tool()->getKeyPoints(0), withEnds({{50, 70}}));
        QCOMPARE(*tool()->getKeyPoints(1), identity());
        tool()->cancel();
    }

    // The panel as shown; KELV_SCREENSHOT_DIR receives a picture of it.
    void panelAsShown()
    {
        QVERIFY(activate());
        KelvColorTools::drag(display(), {at(64, 64), at(64, 40)});
        KelvColorTools::drag(display(), {at(190, 150), at(190, 215)});
        QWidget *window = tool()->getWidget()->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(tool()->getWidget()->windowTitle(), QString("Curves Settings"));
        QCOMPARE(control<QLabel>("textChannel")->text(), QString("Channel:"));
        QStringList items;
        for (int i = 0; i < channels()->count(); ++i)
            items << channels()->itemText(i);
        QCOMPARE(items, (QStringList{"RGB", "Red", "Green", "Blue"}));
        QStringList buttons;
        for (const char *name : {"okButton", "resetButton", "cancelButton"})
            buttons << control<QPushButton>(name)->text();
        QCOMPARE(buttons, (QStringList{"Ok", "Reset", "Cancel"}));
        QCOMPARE(display()->size(), QSize(256, 256));
        QCOMPARE(tool()->getKeyPoints(0)->size(), 4);
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "curves"));
        const QByteArray before = m_fixture->pixels();
        control<QPushButton>("okButton")->click();
        QVERIFY(!tool()->isActive());
        QVERIFY(m_fixture->pixels() != before);
    }
};

QTEST_MAIN(TestKelvToolCurves)
#include "tst_kelvtoolcurves.moc"
