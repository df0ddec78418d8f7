/*
 * Drives the mask tools through a live document and checks them by their effects: the mask's
 * visible bytes, the messages raised and the number of history memos. A test opens a document
 * through the shared fixture, fills and selects a mask where it needs one, activates a tool, then
 * acts on its tables, panel or signals. Mask edits live in two places, the host bytes and the
 * texture, so some tests compare one with the other. Steps are taken back through the document's
 * history, after which the mask is fetched from the layer again.
 */
#include "KelvChannelCurves.h"
#include "KelvChannelCurvesDisplay.h"
#include "KelvChannelCurvesWidget.h"
#include "KelvChannelInvert.h"
#include "KelvChannelLevels.h"
#include "KelvChannelLevelsWidget.h"
#include "KelvColorSliderWidget.h"
#include "KelvFilterFixture.h"
#include "KelvGLTextureLuminance.h"
#include "KelvHistory.h"
#include "KelvLayerMask.h"
#include "KelvPluginEntryPoints.h"
#include "KelvTextLayer.h"

#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace {

// A mouse event at editor pixel (x, y) with the left button down.
void sendMouse(QWidget *widget, QEvent::Type type, int x, int y)
{
    // The same point is given in widget and in global coordinates, as the event carries both.
    const QPointF at(x, y);
    // Qt reports the button that changed apart from the buttons that are down: a move has no
    // changed button but keeps the left one down, and a release names the left button while none
    // stays down.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so a caller can check the editor's state on its next
    // line and the event can live on the stack.
    QCoreApplication::sendEvent(widget, &event);
}

// The editor pixel of curve levels (x, y).
QPoint editorAt(int x, int y)
{
    // Widget rows count downward while levels count upward, so level 0 is row 255: levels (100,
    // 100) lie at pixel (100, 155).
    return QPoint(x, 255 - y);
}

// Saves a picture of the panel's whole window, and does nothing when the environment variable is
// unset or empty, so ordinary runs write no files.
void saveScreenshot(QWidget *panel, const QString &name)
{
    const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        panel->window()->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

// The mask filters: the plug-in's entry points, Invert Mask with its undo step, the
// mapping table's texture, the curve editor, Mask Curves on the GPU with undo and redo,
// and the Mask Levels panel's rules.
class TestKelvMaskFilters : public KelvFilterTestCase
{
    Q_OBJECT

private:
    // The layer of a new 30 x 20 document with a mask filled by `value(x, y)`, edited.
    KelvLayerMask *openWithMask(const std::function<uchar(int, int)> &value)
    {
        KelvLayer *layer = m_fixture->open(KelvGLTest::patternImage(30, 20));
        layer->createLayerMask();
        KelvLayerMask *mask = layer->getLayerMask();
        for (int y = 0; y < mask->getHeight(); ++y) {
            // Rows are the padded width apart, which may exceed the visible width, so the index
            // must not use getWidth() as its stride.
            for (int x = 0; x < mask->getWidth(); ++x)
                mask->getData()[y * mask->getPaddedWidth() + x] = value(x, y);
        }
        // Called once all the bytes are in place and before mask editing is switched on, so a tool
        // activated later starts from the filled mask.
        mask->update();
        layer->setEdittingMask(true);
        return mask;
    }
    KelvLayerMask *openWithRamp()
    {
        // On a 30 x 20 mask the largest value is 29 * 8 + 19 = 251, so nothing wraps past 255 and
        // the ramp has no sudden drop within a row.
        return openWithMask([](int x, int y) { return uchar(x * 8 + y); });
    }
    // The mask's visible bytes, row by row without the padding.
    static QByteArray visible(KelvChannel *mask, const uchar *bytes = nullptr)
    {
        // Without `bytes` the mask's host data is read; a buffer passed instead, such as a texture
        // read back, must have the same padded layout.
        const char *rows = reinterpret_cast<const char *>(bytes ? bytes : mask->getData());
        QByteArray out;
        // Padding is dropped because its content says nothing about the picture and could make
        // equal masks compare unequal.
        for (int y = 0; y < mask->getHeight(); ++y)
            out.append(rows + y * mask->getPaddedWidth(), mask->getWidth());
        return out;
    }
    // Each byte of `in` through the table, truncated toward zero.
    static QByteArray mapped(const QByteArray &in, const float *table)
    {
        QByteArray out = in;
        // The cast to uchar matters where char is signed: level 200 would otherwise index the
        // table at -56. Going through int drops the fraction, so 127.5 becomes 127.
        for (char &byte : out)
            byte = char(int(table[uchar(byte)]));
        return out;
    }
    KelvHistory *history() { return m_fixture->document()->getHistory(); }

private slots:
    void entryPoints()
    {
        // The path of the plug-in comes from a macro set by the build. The object is declared
        // before `parent`, so it is destroyed after the tools that `parent` owns.
        KelvPluginEntryPoints plugin{QStringLiteral(KELV_MASK_PLUGIN)};
        QVERIFY2(plugin.load(), qPrintable(plugin.library.errorString()));
        const QStringList expected{"Invert Mask", "Mask Curves", "Mask Levels"};
        QCOMPARE(*plugin.names(), expected);
        QCOMPARE(*plugin.names(), expected); // refilled, not appended
        struct Identity {
            const char *name, *className, *guid, *info;
        };
        // The name serves twice, as the key handed to instance() and as the text expected from
        // getName().
        const Identity tools[] = {
            {"Invert Mask", "KelvChannelInvert", "78FA90D6-64AA-4FDD-8840-D5C8B463AD7E", "Invert the Mask"},
            {"Mask Curves", "KelvChannelCurves", "78FA90D6-64AA-4FDD-8840-D5C8B463AD9X", "Apply curves to mask"},
            {"Mask Levels", "KelvChannelLevels", "E334CE4B-7B48-4015-8DA0-5FEF1D4D3B9C", "Apply levels to mask"},
        };
        QObject parent;
        for (const Identity &identity : tools) {
            auto *tool = qobject_cast<KelvToolBase *>(plugin.instance(&parent, QString::fromLatin1(identity.name)));
            QVERIFY(tool);
            QCOMPARE(tool->parent(), &parent);
            // The class name is read from the meta-object, which tells the concrete class even
            // though the pointer is of the base type.
            const QStringList got{tool->metaObject()->className(), tool->getName(), tool->getToolType(),
                                  tool->getGUID(), tool->getInfo(), tool->getVersion()};
            QCOMPARE(got, (QStringList{identity.className, identity.name, "Channel", identity.guid, identity.info,
                                       "1.0"}));
            // A tool that was created but not yet activated has no panel.
            QVERIFY(!tool->getWidget());
        }
        // Lookup is case sensitive, and a name that matches no tool gives null, as does an empty
        // one.
        QVERIFY(!plugin.instance(&parent, QStringLiteral("mask curves")));
        QVERIFY(!plugin.instance(&parent, QString()));
        QTranslator *german = plugin.setInternational(QStringLiteral("de_DE"));
        QVERIFY(german);
        QCOMPARE(german->translate("KelvChannelInvert", "Invert the Mask"), QStringLiteral("Maske umkehren"));
        // The test disposes of the returned translator itself, taking it out of the application
        // before deleting it.
        QCoreApplication::removeTranslator(german);
        delete german;
        // A locale without a translation gives null instead of an idle translator.
        QVERIFY(!plugin.setInternational(QStringLiteral("xx_XX")));
    }

    // A uniform mask makes the expected result plain: each 255 becomes 0, and one step back brings
    // each 255 back.
    void invertWithUndo()
    {
        KelvLayerMask *mask = openWithMask([](int, int) { return uchar(255); });
        const int before = history()->getMemoCount();
        KelvChannelInvert tool(nullptr);
        tool.active(m_fixture->document());
        // Inversion has no panel to confirm, so the work is finished and the tool inactive again
        // when active() returns.
        QVERIFY(!tool.isActive());
        QCOMPARE(history()->getMemoCount(), before + 1);
        QCOMPARE(visible(mask), QByteArray(mask->getWidth() * mask->getHeight(), char(0)));
        history()->stepBackward();
        // Fetched again so that the check does not rely on undo keeping the same mask object.
        mask = m_fixture->layer()->getLayerMask();
        QCOMPARE(visible(mask), QByteArray(mask->getWidth() * mask->getHeight(), char(255)));
    }

    // A layer that is not editing its mask is left alone, without a step.
    void invertOnlyWhileEditingTheMask()
    {
        KelvLayerMask *mask = openWithRamp();
        // openWithRamp() leaves mask editing on, so it has to be switched off here for the case to
        // arise.
        m_fixture->layer()->setEdittingMask(false);
        const QByteArray original = visible(mask);
        const int before = history()->getMemoCount();
        KelvChannelInvert tool(nullptr);
        tool.active(m_fixture->document());
        QVERIFY(!tool.isActive());
        QCOMPARE(history()->getMemoCount(), before);
        QCOMPARE(visible(mask), original);
    }

    // Each row names the kind of active layer and the one message it must produce.
    void invertRefusals_data()
    {
        QTest::addColumn<bool>("textLayer");
        QTest::addColumn<QString>("message");
        QTest::newRow("text layer") << true
                                    << "Error: This tool doesn't support text layer, please choose an image layer on "
                                       "the layer manager.";
        QTest::newRow("no mask") << false << "Error: Current layer doesn't have a mask!";
    }
    // A refusal shows as exactly one message, an inactive tool and an unchanged memo count. The
    // document is opened without a mask, which by itself is the second row's case.
    void invertRefusals()
    {
        QFETCH(bool, textLayer);
        QFETCH(QString, message);
        m_fixture->open(KelvGLTest::patternImage(30, 20));
        if (textLayer) {
            auto *text = new KelvTextLayer(QStringLiteral("Words"));
            text->setHtml(QStringLiteral("Kelvari"));
            KelvLayerManager *layers = m_fixture->document()->getLayerManager();
            layers->addLayer(text, false);
            // addLayer() is not relied on to select the new layer; the last index is made active
            // explicitly.
            layers->setActiveLayer(unsigned(layers->getLayerCount() - 1));
        }
        const int before = history()->getMemoCount();
        KelvChannelInvert tool(nullptr);
        tool.active(m_fixture->document());
        QVERIFY(!tool.isActive());
        QCOMPARE(m_fixture->messages(), QStringList{message});
        QCOMPARE(history()->getMemoCount(), before);
    }

    // The step a filter left pending is recorded before the inversion: the first undo
    // restores the mask, the second the filtered pixels.
    void invertKeepsThePendingStepInOrder()
    {
        KelvLayerMask *mask = openWithRamp();
        // With mask editing off the filter works on the layer's pixels, which gives the two steps
        // different targets that can be told apart on undo.
        m_fixture->layer()->setEdittingMask(false);
        const QByteArray pixels = m_fixture->pixels();
        const QByteArray ramp = visible(mask);
        KelvToolBase *filter = KelvFilterFixture::invert();
        QVERIFY(filter);
        filter->active(m_fixture->document());
        QVERIFY(filter->isActive());
        filter->ok();
        // ok() leaves its memo waiting on the document rather than in the history; this is the
        // precondition of the test.
        QVERIFY(m_fixture->document()->getLastMemo());
        const QByteArray filtered = m_fixture->pixels();
        // Guards the later comparisons: if the filter changed nothing, an undo in the wrong order
        // could not be noticed.
        QVERIFY(filtered != pixels);

        m_fixture->layer()->setEdittingMask(true);
        KelvChannelInvert tool(nullptr);
        tool.active(m_fixture->document());
        // The waiting memo has been taken over by the time the inversion is done.
        QVERIFY(!m_fixture->document()->getLastMemo());
        QVERIFY(visible(m_fixture->layer()->getLayerMask()) != ramp);

        // The first step must touch the mask alone, so the pixels are still the filtered ones; the
        // second must touch the pixels alone, so the mask stays the ramp.
        history()->stepBackward();
        QCOMPARE(visible(m_fixture->layer()->getLayerMask()), ramp);
        QCOMPARE(m_fixture->pixels(), filtered);
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), pixels);
        QCOMPARE(visible(m_fixture->layer()->getLayerMask()), ramp);
    }

    // Entries are truncated toward zero on their way to the texture.
    void tableTexture()
    {
        m_fixture->open(KelvGLTest::patternImage(4, 4));
        KelvChannelCurves tool(nullptr);
        float *table = tool.getMappingTable();
        // These values tell truncation from rounding: 254.9 would round to 255, 0.99 to 1 and 17.5
        // to 18, but 254, 0 and 17 are expected.
        table[0] = 254.9f;
        table[1] = 0.99f;
        table[2] = 17.5f;
        tool.updateMappingTableTexture();
        QVERIFY(tool.tableTexture() != 0);
        QByteArray texels(KelvChannelColorMappingFilter::kLevels, 0);
        glBindTexture(GL_TEXTURE_1D, tool.tableTexture());
        // Packs the rows without padding for the read-back; 4 is OpenGL's default and is put back
        // so that later reads are not affected.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_1D, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, texels.data());
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glBindTexture(GL_TEXTURE_1D, 0);
        QCOMPARE(uchar(texels[0]), uchar(254));
        QCOMPARE(uchar(texels[1]), uchar(0));
        QCOMPARE(uchar(texels[2]), uchar(17));
        // An entry that was not written keeps the straight line the table starts with.
        QCOMPARE(uchar(texels[200]), uchar(200));
    }

    // Pressing, holding and dragging key points in the editor.
    void curveEditor()
    {
        openWithRamp();
        KelvChannelCurves tool(nullptr);
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        for (int j = 0; j < 256; ++j)
            QCOMPARE(tool.getMappingTable()[j], float(j)); // the straight curve
        KelvChannelCurvesDisplay *editor = tool.panel()->display();
        // A reference to the tool's own list, so the checks below see the edits made through the
        // editor without fetching it again.
        QList<QPointF> &points = *tool.getKeyPoints();
        // Gives the index of the held point after the press, or -1 when the press took hold of
        // nothing.
        const auto press = [editor](QPoint at) {
            sendMouse(editor, QEvent::MouseButtonPress, at.x(), at.y());
            return editor->heldIndex();
        };
        // Released at the corner (0, 0) whatever was pressed; the point lists compared afterwards
        // show that this does not move the point.
        const auto release = [editor] { sendMouse(editor, QEvent::MouseButtonRelease, 0, 0); };

        // On the curve: a new point. 3 above it: none.
        QCOMPARE(press(editorAt(100, 100)), 1);
        release();
        // The curve is still straight here, so at x = 150 it passes through 150 and the press at
        // 153 is 3 levels off.
        QCOMPARE(press(editorAt(150, 153)), -1);
        release();
        QCOMPARE(points, (QList<QPointF>{{0, 0}, {100, 100}, {255, 255}}));

        // 3 right and 2 up (distance root 13) holds the point; 4 right does not and adds one.
        QCOMPARE(press(editorAt(103, 102)), 1);
        release();
        QCOMPARE(points.size(), 3);
        // Points are kept in order of x, so the new one at 104 comes after the one at 100 and gets
        // index 2.
        QCOMPARE(press(editorAt(104, 100)), 2);
        release();
        QCOMPARE(points.size(), 4);
        // Takes out the extra point directly, leaving the three points the drag below expects.
        points.removeAt(2);

        // Dragged to the left edge the point is gone; back inside it is there again.
        QCOMPARE(press(editorAt(100, 100)), 1);
        // Row 255 - 120 is level 120, and x = 0 is where the curve's first point sits.
        sendMouse(editor, QEvent::MouseMove, 0, 255 - 120);
        QCOMPARE(editor->heldIndex(), -1);
        QCOMPARE(points.size(), 2);
        sendMouse(editor, QEvent::MouseMove, 60, 255 - 120);
        QCOMPARE(editor->heldIndex(), 1);
        QCOMPARE(points, (QList<QPointF>{{0, 0}, {60, 120}, {255, 255}}));
        // The straight curve would give 60 here, so a value near 120 shows that the drag rebuilt
        // the table.
        QVERIFY(tool.getMappingTable()[60] > 119.0f); // the table followed
        release();
        QCOMPARE(editor->heldIndex(), -1);

        saveScreenshot(tool.panel(), QStringLiteral("mask-curves"));

        // Reset: the straight curve again and the mask as it was, nothing rendered.
        tool.actuallyApply();
        // The slot is invoked by name through the meta-object, which works whatever its access
        // level. The curve was applied just before, so the texture has something to be reset from.
        QMetaObject::invokeMethod(tool.panel(), "on_resetButton_clicked");
        QCOMPARE(points, (QList<QPointF>{{0, 0}, {255, 255}}));
        QCOMPARE(tool.getMappingTable()[60], 60.0f);
        KelvLayerMask *mask = m_fixture->layer()->getLayerMask();
        // Sized for the whole padded mask, since the texture is copied out with its padding and
        // only then cut to the visible part.
        QByteArray texels(int(mask->byteSize()), 0);
        mask->getEntireTexture()->write(reinterpret_cast<uchar *>(texels.data()));
        QCOMPARE(visible(mask, reinterpret_cast<const uchar *>(texels.constData())), visible(mask));
        // Reset does not end the tool; it has to be cancelled separately.
        QVERIFY(tool.isActive());
        tool.cancel();
    }

    // OK records the whole mask: undo gives back its bytes exactly, redo the curve again.
    void curvesOkUndoRedo()
    {
        KelvLayerMask *mask = openWithRamp();
        const QByteArray original = visible(mask);
        KelvChannelCurves tool(nullptr);
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        // Index 1 keeps the points ordered by x, between (0, 0) and (255, 255). Changing the list
        // directly does not rebuild the table, hence the call that follows.
        tool.getKeyPoints()->insert(1, QPointF(100, 180));
        tool.buildMappingTable();
        // A copy, so the expected bytes do not depend on what ok() does with the tool's own table.
        QVector<float> table(tool.getMappingTable(), tool.getMappingTable() + 256);
        tool.actuallyApply();
        QCOMPARE(visible(mask), original); // a preview changes the texture only
        tool.ok();
        QVERIFY(!tool.isActive());
        const QByteArray applied = visible(mask);
        // The result must match the table applied on the CPU byte for byte, with no tolerance, so
        // rounding in place of truncation would fail here.
        QCOMPARE(applied, mapped(original, table.constData()));

        history()->stepBackward();
        QCOMPARE(visible(m_fixture->layer()->getLayerMask()), original);
        history()->stepForward();
        QCOMPARE(visible(m_fixture->layer()->getLayerMask()), applied);
    }

    // The steps build on each other: each edit starts from the ranges the previous one left, so
    // reordering them changes the expected numbers.
    void levelsPanel()
    {
        openWithRamp();
        KelvChannelLevels tool(nullptr);
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        const float *table = tool.getMappingTable();
        for (int j = 0; j < 256; ++j)
            QCOMPARE(table[j], float(j));
        KelvChannelLevelsWidget *panel = tool.panel();
        const auto edit = [panel](const char *name) { return panel->findChild<QLineEdit *>(QLatin1String(name)); };
        // setText() does not emit editingFinished, so the signal that ends a user's entry is
        // emitted by hand.
        const auto type = [](QLineEdit *field, const QString &text) {
            field->setText(text);
            emit field->editingFinished();
        };
        KelvLevelsParameter &rgb = tool.getParameter()[KelvChannelLevels::kRgbRecord];

        type(edit("inputLowEdit"), QStringLiteral("100"));
        type(edit("inputHighEdit"), QStringLiteral("200"));
        QCOMPARE(table[0], 0.0f);
        QCOMPARE(table[99], 0.0f);
        // Halfway between 100 and 200 gives (150 - 100) / (200 - 100) * 255 = 127.5; the table
        // keeps the fraction.
        QCOMPARE(table[150], 127.5f);
        QCOMPARE(table[201], 255.0f);
        QCOMPARE(table[255], 255.0f);
        QVERIFY(m_fixture->messages().isEmpty());

        // Out of range: the closest value, with its limits in the message.
        type(edit("inputLowEdit"), QStringLiteral("250"));
        // Input black must stay below input white, so with white at 200 the limit is 199.
        QCOMPARE(rgb.inputLow, 199);
        QCOMPARE(edit("inputLowEdit")->text(), QStringLiteral("199"));
        QCOMPARE(m_fixture->messages(),
                 QStringList{": An integer between 0 and 199 is required.\nClosest value is inserted."});
        // Back to 100, because the gray pointer positions below assume an input range of 100 to
        // 200.
        type(edit("inputLowEdit"), QStringLiteral("100"));

        // The gray pointer: in the middle gamma 1, on black the highest, on white the lowest.
        auto *input = panel->findChild<KelvColorSliderWidget *>(QStringLiteral("inputColorWidget"));
        const struct {
            float value;
            float gamma;
        } pointers[] = {{150.0f / 255.0f, 1.0f}, {100.0f / 255.0f, 9.99f}, {200.0f / 255.0f, 0.01f}};
        for (const auto &pointer : pointers) {
            // Pointers are numbered from black: 0 is black and 1 is gray on the input slider.
            // Values run from 0 to 1, so 150 is sent as 150 / 255.
            emit input->valueChanged(1, pointer.value);
            QCOMPARE(rgb.gamma, pointer.gamma);
        }

        // Dragging black past white stops one below it.
        emit input->valueChanged(0, 1.0f);
        QCOMPARE(rgb.inputLow, 199);

        // Output black dragged above output white stops there: the two may be equal.
        auto *output = panel->findChild<KelvColorSliderWidget *>(QStringLiteral("outputColorWidget"));
        emit output->valueChanged(1, 0.5f);
        emit output->valueChanged(0, 0.9f);
        // White at 0.5 * 255 = 127.5 is stored as 127, and black at 0.9, about 229, is held back
        // to that.
        QCOMPARE(rgb.outputLow, 127);
        QCOMPARE(rgb.outputHigh, 127);
        QCOMPARE(edit("outputLowEdit")->text(), QStringLiteral("127"));
        // The full output range is restored so that the table checks below can expect 0 and 255.
        emit output->valueChanged(0, 0.0f);
        emit output->valueChanged(1, 1.0f);

        // A cleared gray edit reads 0, and the table follows.
        QLineEdit *gray = edit("inputMidEdit");
        gray->clear();
        // clear() does not emit textEdited, which Qt keeps for changes made by the user, so it is
        // emitted here.
        emit gray->textEdited(QString());
        QCOMPARE(rgb.gamma, 0.0f);
        // Black was left at 199 and white at 200, so these neighbouring entries are the two ends
        // of the input range, and a gamma of 0 must not disturb them.
        QCOMPARE(table[199], 0.0f);
        QCOMPARE(table[200], 255.0f);

        saveScreenshot(panel, QStringLiteral("mask-levels"));
        tool.cancel();
        QVERIFY(!tool.isActive());
    }
};

// Supplies main() with an application object. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestKelvMaskFilters)
#include "tst_kelvmaskfilters.moc"
