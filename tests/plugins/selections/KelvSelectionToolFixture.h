#ifndef KELVSELECTIONTOOLFIXTURE_H
#define KELVSELECTIONTOOLFIXTURE_H

#include "IKelvTool.h"
#include "KelvCanvasFixture.h"
#include "KelvFixtureTestCase.h"
#include "KelvMessageSink.h"
#include "KelvSelection.h"
#include "KelvSelectionPath.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>

#include <memory>

// A current document with one raster layer and a selection on the process's canvas view
// (not shown; the canvas tests' fixture), a selection tool made the document's current
// tool as the main window does, and the mouse and keyboard driven through the view the
// way a user does. Pointer positions are view pixels.
class KelvSelectionToolFixture
{
public:
    static constexpr quint32 kPicture = 0xFF303030;

    static KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }

    KelvSelectionToolFixture()
    {
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message.title + QStringLiteral(": ") + message.text;
            return QMessageBox::Ok;
        });
    }
    ~KelvSelectionToolFixture()
    {
        close();
        releaseKeys();
        KelvMessageSink::getInstance()->setMessageHandler({});
    }

    // A document of width x height, opaque dark grey, with an empty selection, shown at
    // `scale` (document pixels per view pixel) with its corner at the view's corner.
    void open(int width, int height, float scale = 1, bool withLayer = true)
    {
        close();
        m_view.open(QSize(width, height), QSize(400, 300));
        auto *selection = new KelvSelection(nullptr, width, height);
        document()->setSelection(selection);
        canvas()->setSelection(selection);
        if (withLayer)
            m_view.addLayer(solidImage(width, height, QColor::fromRgba(kPicture)));
        canvas()->setScale(scale, false);
        canvas()->setOrigin(QPointF(), true);
        canvas()->Render(nullptr);
    }

    // A raster layer from an image above the others; it becomes the active layer.
    KelvLayer *addLayer(const QImage &image, QPoint position = QPoint())
    {
        KelvLayer *layer = m_view.addLayer(image, position);
        canvas()->Render(nullptr);
        return layer;
    }

    void close()
    {
        if (document() && document()->getCurrentTool())
            document()->getCurrentTool()->disActive();
        canvas()->setSelection(nullptr);
        m_view.close();
    }

    // Activates the tool on the document and, when it took, makes it the current tool.
    static void activate(IKelvTool *tool, KelvContext *document)
    {
        tool->active(document);
        if (tool->isActive())
            document->setCurrentTool(tool);
    }
    void activate(IKelvTool *tool) { activate(tool, document()); }

    KelvContext *document() const { return m_view.document(); }
    KelvSelection *selection() const { return document()->getSelection(); }
    QStringList &messages() { return m_messages; }

    // Mouse -------------------------------------------------------------------------------

    // A move without a button, as the pointer passes over the view.
    static void hover(QPoint at)
    {
        QMouseEvent event(QEvent::MouseMove, at, canvas()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(canvas(), &event);
    }
    static void press(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(canvas(), Qt::LeftButton, modifiers, at);
    }
    // A move with the left button held.
    static void moveTo(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseEvent(QTest::MouseMove, canvas(), Qt::NoButton, modifiers, at);
    }
    static void release(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseRelease(canvas(), Qt::LeftButton, modifiers, at);
    }
    // A press and release without a move between, after the pointer came there.
    static void click(QPoint at)
    {
        hover(at);
        press(at);
        release(at);
    }
    static void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        hover(from);
        press(from, modifiers);
        moveTo(to, modifiers);
        release(to, modifiers);
    }

    // Keyboard: the application's modifier state follows these key events ---------------

    // Presses Ctrl, Alt and Shift as the modifiers ask, on the view.
    static void holdKeys(Qt::KeyboardModifiers modifiers, QWidget *target = canvas())
    {
        Qt::KeyboardModifiers held;
        for (auto [modifier, key] : kModifierKeys) {
            if (modifiers.testFlag(modifier)) {
                held |= modifier;
                QTest::keyPress(target, key, held);
            }
        }
    }
    // Releases every modifier, on `target` (the view, or a widget the tool does not hear).
    static void releaseKeys(QWidget *target = canvas())
    {
        Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers();
        for (auto [modifier, key] : kModifierKeys) {
            if (held.testFlag(modifier)) {
                held &= ~modifier;
                QTest::keyRelease(target, key, held);
            }
        }
    }

    // Selection bytes ---------------------------------------------------------------------

    int maskAt(int x, int y) const
    {
        return selection()->getMask()[qint64(y) * selection()->getPaddedWidth() + x];
    }
    // The pixels of the mask at 128 or more, as a rectangle (null when none).
    QRect selectedBox() const
    {
        QRect box;
        for (int y = 0; y < selection()->getHeight(); ++y) {
            for (int x = 0; x < selection()->getWidth(); ++x) {
                if (maskAt(x, y) >= 128)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }
    int selectedCount() const
    {
        int count = 0;
        for (int y = 0; y < selection()->getHeight(); ++y) {
            for (int x = 0; x < selection()->getWidth(); ++x)
                count += maskAt(x, y) >= 128 ? 1 : 0;
        }
        return count;
    }
    // Selects the pixels of `rect` as a new selection (an outline fills the pixels of
    // its corners).
    void selectPixels(QRect rect)
    {
        auto *path = new KelvSelectionPath;
        path->addPoint(rect.topLeft());
        path->addPoint(rect.bottomLeft());
        path->addPoint(rect.bottomRight());
        path->addPoint(rect.topRight());
        path->setType(KelvSelectionPath::Rectangle);
        const int mode = selection()->mode;
        selection()->mode = KelvSelection::New;
        selection()->addPath(path, 0);
        selection()->mode = mode;
    }

private:
    static constexpr std::pair<Qt::KeyboardModifier, Qt::Key> kModifierKeys[] = {
        {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}, {Qt::ShiftModifier, Qt::Key_Shift}};

    KelvCanvasFixture m_view;
    QStringList m_messages;
};

// What the view shows, as an opaque image.
inline QImage snapshot()
{
    return KelvSelectionToolFixture::canvas()->toQimage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of the view that a tool's outline inverted (the fixture's picture is dark).
inline int brightPixels(const QImage &view)
{
    int count = 0;
    for (int y = 0; y < view.height(); ++y) {
        for (int x = 0; x < view.width(); ++x)
            count += qGray(view.pixel(x, y)) > 160 ? 1 : 0;
    }
    return count;
}

// The test case of the selection tools, with a fresh fixture for each test function.
class KelvSelectionToolTestCase : public KelvFixtureTestCase
{
    Q_OBJECT

protected:
    std::unique_ptr<KelvSelectionToolFixture> m_fixture;

    void makeFixture() override { m_fixture = std::make_unique<KelvSelectionToolFixture>(); }
    void dropFixture() override { m_fixture.reset(); }

    // Runs `make` with the application folder current, where the skin's images are.
    template <class Make>
    static auto inApplicationFolder(Make make)
    {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(qEnvironmentVariable("KELV_APP_DIR"));
        auto made = make();
        QDir::setCurrent(previous);
        return made;
    }
};

#endif // KELVSELECTIONTOOLFIXTURE_H
