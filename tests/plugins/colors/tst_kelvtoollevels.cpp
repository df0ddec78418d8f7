#include "KelvTableToolFixture.h"
#include "KelvColorSliderWidget.h"
#include "KelvHistogramWidget.h"
#include "KelvToolLevels.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using KelvColorTools::streamed;
using KelvColorTools::type;
using Records = QVector<KelvLevelsParameter>;
Q_DECLARE_METATYPE(KelvLevelsParameter)

// Levels: its table from the records, the texture that carries it, its stored step,
// its render against the table, and its panel driven as a user would.
class TestKelvToolLevels : public KelvPanelToolTestCase<KelvToolLevels>
{
    Q_OBJECT

private:
    template <class Control>
    static Control *control(const char *name)
    {
        return tool()->getWidget()->findChild<Control *>(QLatin1String(name));
    }
    static QSpinBox *spin(const char *name) { return control<QSpinBox>(name); }
    static QDoubleSpinBox *midSpin() { return control<QDoubleSpinBox>("inputMidSpin"); }
    static QComboBox *channels() { return control<QComboBox>("channelCBox"); }
    static KelvLevelsParameter &record(int index) { return tool()->getParameter()[index]; }

    // Types `text` into a level's field as a user does: a click into the field of the
    // active panel, the number there selected, the digits one by one, then `end`.
    static void typeLevel(const char *name, const QString &text, Qt::Key end)
    {
        QSpinBox *box = spin(name);
        QWidget *window = box->window();
        window->raise();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::mouseClick(box->findChild<QLineEdit *>(), Qt::LeftButton);
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), end);
    }

    // Presses the slider at `from` and drags to `to` (pixels along the track).
    static void drag(KelvColorSliderWidget *slider, int from, int to)
    {
        const int y = slider->height() / 2;
        KelvColorTools::drag(slider, {QPoint(from, y), QPoint(to, y)});
    }
    // The track position of level `level` on the panel's sliders (264 pixels wide).
    static int trackX(int level) { return 4 + level; }

    static QImage thumb(KelvLayer *layer) { return layer->getThumbTexture()->toQImage(); }
    // Ends the busy period of the last preview, as its timer would; a wait could be too
    // short on a loaded machine.
    static void endBusyPeriod() { tool()->onBusyTimeout(); }

    // A step's bytes: the records, the channel, then the table as given (raw floats).
    static QByteArray stepBytes(const Records &records, int channel, const std::vector<float> &table)
    {
        const QByteArray bytes = streamed([&](QDataStream &out) {
            for (const KelvLevelsParameter &r : records)
                out << r.inputLow << r.gamma << r.inputHigh << r.outputLow << r.outputHigh;
            out << channel;
        });
        return bytes + KelvColorTools::littleEndianFloats(table);
    }

private slots:
    void initTestCase()
    {
        KelvFilterTestCase::initTestCase();
        qRegisterMetaType<KelvLevelsParameter>();
    }
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }
    void cleanup()
    {
        KelvFilterTestCase::cleanup();
        endBusyPeriod();
    }

    // The table of one record against the formula's values; the other columns stay the
    // identity, and the texture read back carries the master in R and the red, green and
    // blue columns in G, B and A.
    void tableFromRecords_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<KelvLevelsParameter>("changed");
        QTest::addColumn<QVector<QPointF>>("entries"); // level, value
        QTest::addColumn<QVector<QPoint>>("bytes");    // level, texel byte
        QTest::newRow("identity") << 3 << KelvLevelsParameter{}
                                  << QVector<QPointF>{{0, 0}, {1, 1}, {128, 128}, {254, 254}, {255, 255}}
                                  << QVector<QPoint>{{0, 0}, {77, 77}, {255, 255}};
        QTest::newRow("red input low 100") << 0 << KelvLevelsParameter{100, 255, 1.0f, 0, 255}
                                           << QVector<QPointF>{{0, 0}, {99, 0}, {100, 0}, {255, 255}}
                                           << QVector<QPoint>{{50, 0}, {100, 0}, {101, 1}, {255, 255}};
        QTest::newRow("master gamma 2") << 3 << KelvLevelsParameter{0, 255, 2.0f, 0, 255}
                                        << QVector<QPointF>{{0, 0}, {64, 127.7497f}, {255, 255}}
                                        << QVector<QPoint>{{64, 127}, {255, 255}};
        QTest::newRow("blue output 50 to 200") << 2 << KelvLevelsParameter{0, 255, 1.0f, 50, 200}
                                               << QVector<QPointF>{{0, 50}, {255, 200}}
                                               << QVector<QPoint>{{0, 50}, {255, 200}};
        QTest::newRow("green 20 to 220 at gamma 0.5 onto 10 to 240")
            << 1 << KelvLevelsParameter{20, 220, 0.5f, 10, 240}
            << QVector<QPointF>{{19, 10}, {20, 10}, {120, 67.5f}, {220, 240}, {221, 240}}
            << QVector<QPoint>{{120, 67}, {221, 240}};
    }
    void tableFromRecords()
    {
        QFETCH(int, column);
        QFETCH(KelvLevelsParameter, changed);
        QFETCH(QVector<QPointF>, entries);
        QFETCH(QVector<QPoint>, bytes);
        QVERIFY(activate()); // the defaults and their table
        record(column) = changed;
        tool()->buildMappingTable();
        const KelvMappingTable &table = tool()->mappingTable();
        for (const QPointF &entry : entries)
            QVERIFY2(std::abs(table.at(int(entry.x()), column) - entry.y()) < 1e-3, qPrintable(QString::number(entry.x())));
        for (int other = 0; other < 4; ++other) {
            for (int x = 0; other != column && x < 256; ++x)
                QCOMPARE(table.at(x, other), float(x));
        }
        tool()->updateMappingTableTexture();
        const QByteArray texels = KelvColorTools::tableTexels(table.textureHandle());
        const int component = column == 3 ? 0 : column + 1;
        for (const QPoint &entry : bytes) {
            QCOMPARE(int(uchar(texels[entry.x() * 4 + component])), entry.y());
            QCOMPARE(int(uchar(texels[1024 + entry.x() * 4 + component])), entry.y()); // row 1
        }
        QCOMPARE(texels, table.texels());
        tool()->cancel();
    }

    // Four 24-byte records (gamma second, as a double), the channel, 4096 raw bytes.
    void stepBytesAndRoundTrip()
    {
        QVERIFY(activate());
        for (int r = 0; r < 4; ++r)
            record(r) = KelvLevelsParameter{r + 1, 250 - r, 0.25f * float(r + 1), 10 + r, 240 - r};
        tool()->setCurrentChannel(2);
        tool()->buildMappingTable();
        const QByteArray bytes = tool()->paramBytes();
        QCOMPARE(bytes.size(), 4196);
        QCOMPARE(bytes.left(24).toHex(), QByteArray("00000001" "3fd0000000000000" "000000fa" "0000000a" "000000f0"));
        QCOMPARE(bytes.mid(96, 4).toHex(), QByteArray("00000002"));
        float first;
        const quint32 bits = qFromLittleEndian<quint32>(bytes.constData() + 100 + 4 * (200 * 4 + 1));
        std::memcpy(&first, &bits, 4);
        QCOMPARE(first, tool()->mappingTable().at(200, 1));
        tool()->cancel();

        KelvToolLevels fresh(nullptr);
        fresh.readParamBytes(bytes);
        QCOMPARE(fresh.paramBytes(), bytes);
        QCOMPARE(fresh.getCurrentChannel(), 2);
        QCOMPARE(fresh.getParameter()[3].gamma, 1.0f);
        QCOMPARE(fresh.getParameter()[2].outputHigh, 238);
    }

    // A stored table that its records would not give is the one that renders, by replay
    // and through OK after a preset.
    void storedTableRenders()
    {
        std::vector<float> inverted(1024);
        for (int x = 0; x < 256; ++x) {
            for (int c = 0; c < 4; ++c)
                inverted[size_t(x * 4 + c)] = c == 3 ? float(255 - x) : float(x); // the master inverts
        }
        const QByteArray bytes = stepBytes(Records(4), 0, inverted);
        const QByteArray before = m_fixture->pixels();
        KelvToolLevels replay(nullptr);
        replay.readParamBytes(bytes);
        replay.applyEntire(true);
        QCOMPARE(m_fixture->pixels(), KelvFilterFixture::inverted(before, 4));

        // Out-of-range stored values: NaN and negatives give 0, above 255 gives 255.
        std::vector<float> crafted(1024);
        for (int x = 0; x < 256; ++x) {
            crafted[size_t(x * 4 + 0)] = std::nanf("");
            crafted[size_t(x * 4 + 1)] = 1000.0f;
            crafted[size_t(x * 4 + 2)] = -float(x);
            crafted[size_t(x * 4 + 3)] = float(x);
        }
        replay.readParamBytes(stepBytes(Records(4), 0, crafted));
        replay.applyEntire(true);
        const QByteArray after = m_fixture->pixels();
        for (int i = 0; i < after.size(); i += 4) {
            QCOMPARE(uchar(after[i]), uchar(0));       // blue
            QCOMPARE(uchar(after[i + 1]), uchar(255)); // green
            QCOMPARE(uchar(after[i + 2]), uchar(0));   // red
            QCOMPARE(after[i + 3], before[i + 3]);
        }
    }

    // The whole layer on OK against the table: exact at 8 bits (each channel's entry,
    // then the master's), the straight line between entries at 16 bits; outside the
    // selection and in channels not edited nothing changes.
    void rendersThroughTheTable_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<Records>("records");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        const KelvLevelsParameter plain;
        const Records mixed{{30, 200, 1.4f, 0, 255}, plain, {0, 255, 0.6f, 40, 220}, {10, 240, 1.8f, 5, 250}};
        QTest::newRow("8-bit, every record") << 4 << mixed << 7 << 0;
        QTest::newRow("16-bit, every record") << 8 << mixed << 7 << 0;
        QTest::newRow("8-bit, green edited, left part selected") << 4 << mixed << 2 << 17;
        QTest::newRow("16-bit identity") << 8 << Records(4) << 7 << 0;
    }
    void rendersThroughTheTable()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(Records, records);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        layer.open(*m_fixture, KelvColorTools::translucentPattern(layer.width, layer.height));
        const QByteArray before = m_fixture->pixels();
        QVERIFY(activate());
        std::copy(records.begin(), records.end(), tool()->getParameter());
        tool()->buildMappingTable();
        tool()->ok();
        const int columnOf[3] = {0, 1, 2}; // red, green, blue; the master last
        QVERIFY(KelvColorTools::rendersThroughTable(layer, before, m_fixture->pixels(), tool()->mappingTable(),
                                                    columnOf, 3, layer.wide() ? 2 : 0.5));
    }

    // The texture lives while the tool is active; a replay makes it on demand.
    void textureLifecycle()
    {
        QCOMPARE(tool()->mappingTable().textureHandle(), 0u);
        m_fixture->document()->enterSelectionEditingMode();
        tool()->active(m_fixture->document());
        QVERIFY(!tool()->isActive());
        QCOMPARE(tool()->mappingTable().textureHandle(), 0u);
        m_fixture->document()->exitSelectionEditingMode();
        QVERIFY(activate());
        const unsigned handle = tool()->mappingTable().textureHandle();
        QVERIFY(handle != 0 && glIsTexture(handle));
        tool()->cancel();
        QCOMPARE(tool()->mappingTable().textureHandle(), 0u);
        QVERIFY(!glIsTexture(handle));

        KelvToolLevels fresh(nullptr);
        QCOMPARE(fresh.mappingTable().textureHandle(), 0u);
        fresh.applyEntire(true);
        QVERIFY(fresh.mappingTable().textureHandle() != 0);
    }

    // Panel ---------------------------------------------------------------------------

    // Every activation opens on "RGB" with the defaults, whatever the last use left.
    void opensOnRgbWithDefaults()
    {
        QVERIFY(activate());
        channels()->setCurrentIndex(0);
        spin("inputLowSpin")->setValue(40);
        midSpin()->setValue(3.5);
        QCOMPARE(record(0).inputLow, 40);
        QCOMPARE(tool()->getCurrentChannel(), 1);
        tool()->cancel();
        QVERIFY(activate());
        QCOMPARE(channels()->currentIndex(), 3);
        QCOMPARE(tool()->getCurrentChannel(), 0);
        QCOMPARE(control<KelvHistogramWidget>("historgram")->mode(), KelvHistogramWidget::Gray);
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(record(r).inputLow, 0);
            QCOMPARE(record(r).gamma, 1.0f);
            QCOMPARE(record(r).inputHigh, 255);
        }
        QCOMPARE(spin("inputLowSpin")->value(), 0);
        QCOMPARE(midSpin()->value(), 1.0);
        auto *input = control<KelvColorSliderWidget>("inputColorWidget");
        QCOMPARE(input->getValue(1), 0.5f);
        QCOMPARE(input->getValue(2), 1.0f);
        QCOMPARE(tool()->mappingTable().at(40, 0), 40.0f);
        tool()->cancel();
    }

    // A value typed or moved beyond its partner is kept just inside it and shown so.
    void valuesKeptInOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("firstValue");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("secondValue");
        QTest::addColumn<int>("kept");
        QTest::newRow("input high below low") << "inputLowSpin" << 100 << "inputHighSpin" << 60 << 101;
        QTest::newRow("output low above high") << "outputHighSpin" << 230 << "outputLowSpin" << 240 << 229;
        QTest::newRow("output high below low") << "outputLowSpin" << 20 << "outputHighSpin" << 10 << 21;
        QTest::newRow("output high on low") << "outputLowSpin" << 20 << "outputHighSpin" << 20 << 21;
    }
    void valuesKeptInOrder()
    {
        QFETCH(QString, first);
        QFETCH(int, firstValue);
        QFETCH(QString, second);
        QFETCH(int, secondValue);
        QFETCH(int, kept);
        QVERIFY(activate());
        spin(qPrintable(first))->setValue(firstValue);
        spin(qPrintable(second))->setValue(secondValue);
        QCOMPARE(spin(qPrintable(second))->value(), kept);
        const KelvLevelsParameter &r = record(3);
        const int stored = second.startsWith("inputHigh") ? r.inputHigh
                           : second.startsWith("outputLow") ? r.outputLow : r.outputHigh;
        QCOMPARE(stored, kept);
        tool()->cancel();
    }

    void typedInputLowAboveHigh()
    {
        QVERIFY(activate());
        typeLevel("inputHighSpin", "200", Qt::Key_Tab);
        typeLevel("inputLowSpin", "250", Qt::Key_Tab);
        QCOMPARE(record(3).inputLow, 199);
        QCOMPARE(spin("inputLowSpin")->value(), 199);
        QCOMPARE(spin("inputLowSpin")->text(), QString("199"));
        QCOMPARE(tool()->mappingTable().at(199, 3), 0.0f);
        QCOMPARE(tool()->mappingTable().at(200, 3), 255.0f);
        tool()->cancel();
    }

    // A level is typed digit by digit: the field takes the whole number, and only a value
    // beyond the other end of its pair is kept just inside it, shown when editing ends
    // (Tab out of the field or Return in it).
    void typedLevelKeptWhenEditingEnds_data()
    {
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("kept");
        QTest::newRow("white 220 beside black 30") << "inputLowSpin" << "inputHighSpin" << "220" << int(Qt::Key_Tab) << 220;
        QTest::newRow("white 220, Return") << "inputLowSpin" << "inputHighSpin" << "220" << int(Qt::Key_Return) << 220;
        QTest::newRow("white 20 below black 30") << "inputLowSpin" << "inputHighSpin" << "20" << int(Qt::Key_Tab) << 31;
        QTest::newRow("output white 200 beside black 30")
            << "outputLowSpin" << "outputHighSpin" << "200" << int(Qt::Key_Tab) << 200;
        QTest::newRow("output white 12 below black 30")
            << "outputLowSpin" << "outputHighSpin" << "12" << int(Qt::Key_Return) << 31;
    }
    void typedLevelKeptWhenEditingEnds()
    {
        QFETCH(QString, partner);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, end);
        QFETCH(int, kept);
        QVERIFY(activate());
        typeLevel(qPrintable(partner), "30", Qt::Key_Tab);
        QCOMPARE(spin(qPrintable(partner))->value(), 30);
        typeLevel(qPrintable(field), typed, Qt::Key(end));
        const KelvLevelsParameter &r = record(3);
        QCOMPARE(field == "inputHighSpin" ? r.inputHigh : r.outputHigh, kept);
        QCOMPARE(spin(qPrintable(field))->value(), kept);
        QCOMPARE(spin(qPrintable(field))->text(), QString::number(kept));
        QCOMPARE(field == "inputHighSpin" ? r.inputLow : r.outputLow, 30);
        if (tool()->isActive()) // Return may have been the panel's OK
            tool()->cancel();
    }

    // The midtone pointer sets the gamma that puts half the output where it stands; the
    // spin box shows what the record holds.
    void midtonePointer_data()
    {
        QTest::addColumn<int>("at"); // the level the pointer is dragged to; black 55, white 255
        QTest::addColumn<float>("gamma");
        QTest::newRow("middle") << 155 << 1.0f;
        QTest::newRow("a quarter from black") << 105 << 2.0f;
        QTest::newRow("three quarters from black") << 205 << 0.42f;
        QTest::newRow("on black") << 55 << 9.99f;
        QTest::newRow("left of black") << 30 << 0.01f;
        QTest::newRow("on white") << 255 << 0.01f;
    }
    void midtonePointer()
    {
        QFETCH(int, at);
        QFETCH(float, gamma);
        QVERIFY(activate());
        spin("inputLowSpin")->setValue(55);
        auto *input = control<KelvColorSliderWidget>("inputColorWidget");
        QCOMPARE(input->width(), 264);
        drag(input, trackX(155), trackX(at)); // the midtone pointer sits half-way at gamma 1
        QCOMPARE(record(3).gamma, gamma);
        QCOMPARE(float(midSpin()->value()), gamma);
        tool()->cancel();
    }

    void outputBlackDraggedPastWhite()
    {
        QVERIFY(activate());
        spin("outputHighSpin")->setValue(180);
        auto *output = control<KelvColorSliderWidget>("outputColorWidget");
        drag(output, trackX(0), trackX(230));
        QCOMPARE(record(3).outputLow, 179);
        QCOMPARE(record(3).outputHigh, 180);
        QCOMPARE(spin("outputLowSpin")->value(), 179);
        QCOMPARE(output->getValue(0), 179 / 255.0f);
        tool()->cancel();
    }

    // The channel list picks the record the controls show; switching renders nothing,
    // a value change renders.
    void channelsShowTheirRecords()
    {
        QVERIFY(activate());
        KelvLayer *layer = m_fixture->layer();
        endBusyPeriod();
        const QImage before = thumb(layer);
        spin("inputLowSpin")->setValue(90); // RGB: renders
        QVERIFY(thumb(layer) != before);
        tool()->restoreData();
        endBusyPeriod();
        const QImage plain = thumb(layer);
        const QVector<int> toolChannels{1, 2, 3, 0};
        for (int index = 0; index < 4; ++index) {
            channels()->setCurrentIndex(index);
            QCOMPARE(tool()->getCurrentChannel(), toolChannels[index]);
            QCOMPARE(int(control<KelvHistogramWidget>("historgram")->mode()), index + 1);
            QCOMPARE(spin("inputLowSpin")->value(), index == 3 ? 90 : 0);
            QTest::qWait(80); // a pending preview would render on the view's tick
            QCOMPARE(thumb(layer), plain);
        }
        channels()->setCurrentIndex(1);
        midSpin()->setValue(2.5);
        QCOMPARE(record(1).gamma, 2.5f);
        QCOMPARE(record(3).gamma, 1.0f);
        QVERIFY(thumb(layer) != plain);
        tool()->cancel();
    }

    // The panel as shown; KELV_SCREENSHOT_DIR receives a picture of it.
    void panelAsShown()
    {
        KelvFilterFixture::canvas()->updateHistogram();
        QVERIFY(activate());
        spin("inputLowSpin")->setValue(30);
        midSpin()->setValue(1.6);
        spin("outputHighSpin")->setValue(220);
        QWidget *window = tool()->getWidget()->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(tool()->getWidget()->windowTitle(), QString("Levels Settings"));
        QStringList labels;
        for (const char *name : {"label_2", "label_3", "label_4"})
            labels << control<QLabel>(name)->text();
        QCOMPARE(labels, (QStringList{"Channel:", "Input Levels:", "Output Levels:"}));
        QStringList items;
        for (int i = 0; i < channels()->count(); ++i)
            items << channels()->itemText(i);
        QCOMPARE(items, (QStringList{"Red", "Green", "Blue", "RGB"}));
        QCOMPARE(control<QPushButton>("okBtn")->text(), QString("OK"));
        QCOMPARE(control<QPushButton>("cancelBtn")->text(), QString("Cancel"));
        QCOMPARE(control<QPushButton>("resetBtn"), nullptr);
        QCOMPARE(midSpin()->minimum(), 0.01);
        QCOMPARE(midSpin()->maximum(), 9.99);
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "levels"));
        control<QPushButton>("okBtn")->click();
        QVERIFY(!tool()->isActive());
    }
};

QTEST_MAIN(TestKelvToolLevels)
#include "tst_kelvtoollevels.moc"
