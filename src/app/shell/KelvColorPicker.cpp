/*
 * Keeps the foreground and background colours of the current canvas and the two buttons that show
 * them in step. A button click reaches pick(), which either runs the desktop sampler to its end or
 * opens the colour dialog and starts sampling on the canvas. Colours from the sampler, the dialog
 * and the canvas all pass through applyColor(), which writes to the canvas according to m_target,
 * so the target must be set before a pick begins. enterSamplingMode() and leaveSamplingMode() form
 * a pair that holds the canvas connections, the document's picker mode and the cursor.
 */
#include "KelvColorPicker.h"

#include "KelvCanvas.h"
#include "KelvColorDialog.h"
#include "KelvColorPickerFullScreen.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGlobalSettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>

#include <utility>

namespace {

const char *const kPickerContext = "KelvColorPickerClass";
// Set by getInstance() and cleared by the destructor; it does not own the panel, which belongs to
// its parent if it has one.
KelvColorPicker *s_instance = nullptr;

QString pickerTranslated(const char *text)
{
    return QCoreApplication::translate(kPickerContext, text);
}

QString buttonStyle(const QColor &color)
{
    // name() gives the "#rrggbb" form, so pure red becomes "background-color:#ff0000;" and alpha
    // is left out.
    return QStringLiteral("QPushButton {border:none;background-color:") + color.name() + QStringLiteral(";}");
}

QPushButton *newColorButton(QWidget *parent, const char *name, QRect geometry)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setMaximumSize(16, 16);
    // A click on the button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

KelvColorPicker *KelvColorPicker::getInstance(QWidget *parent)
{
    if (!s_instance)
        s_instance = new KelvColorPicker(parent);
    return s_instance;
}

KelvColorPicker *KelvColorPicker::existingInstance()
{
    return s_instance;
}

KelvColorPicker::KelvColorPicker(QWidget *parent)
    : QWidget(parent)
{
    // Creates and names the buttons, which both the slot lookup by name and updateButtonColor()
    // depend on.
    setupUi();
    QMetaObject::connectSlotsByName(this);
    KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    // These values hold only until updateButtonColor() finds a canvas, whose own colours then
    // replace both.
    m_fgColor = settings->getFgColor();
    m_bgColor = settings->getBgColor();
    updateButtonColor();

    // Has no parent widget, so the unique pointer alone owns it.
    m_dialog = std::make_unique<KelvColorDialog>(
        nullptr, Qt::Tool | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_dialog->hide();
    // Accepting the dialog emits both colorSelected and finished, while cancelling emits only
    // finished; cleaning up therefore has to work when run twice.
    connect(m_dialog.get(), &QColorDialog::colorSelected, this, &KelvColorPicker::onColorDialogSelected);
    connect(m_dialog.get(), &QDialog::finished, this, &KelvColorPicker::onColorDialogFinished);

    m_pickerCursor = KelvConfig::getInstance()->loadCursor(QStringLiteral("cursor-color-picker.png"));

    if (KelvCanvas *canvas = currentCanvas()) {
        canvas->setColorPickerWidget(this);
        connect(canvas, &KelvCanvas::FgColorChange, this, &KelvColorPicker::updateButtonColor);
        connect(canvas, &KelvCanvas::BgColorChange, this, &KelvColorPicker::updateButtonColor);
    }
}

KelvColorPicker::~KelvColorPicker()
{
    // Qt would drop the connections by itself, but not the document's picker mode or the canvas
    // cursor.
    leaveSamplingMode();
    if (s_instance == this)
        s_instance = nullptr;
}

// Looked up anew for each use, because the current document can change between events. Null when
// there is no document or it has no canvas.
KelvCanvas *KelvColorPicker::currentCanvas()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    return document ? document->getCanvas() : nullptr;
}

void KelvColorPicker::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(kPickerContext));
    resize(94, 30);
    setMinimumSize(50, 30);
    setMaximumSize(94, 30);
    // The foreground button comes second so that it lies on top.
    m_bgColorPicker = newColorButton(this, "bgColorPicker", QRect(14, 11, 16, 16));
    m_fgColorPicker = newColorButton(this, "fgColorPicker", QRect(5, 2, 16, 16));
    retranslateUi();
}

void KelvColorPicker::retranslateUi()
{
    setWindowTitle(pickerTranslated(QT_TRANSLATE_NOOP("KelvColorPickerClass", "KelvColorPicker")));
    m_bgColorPicker->setToolTip(pickerTranslated(QT_TRANSLATE_NOOP("KelvColorPickerClass", "Background Color")));
    m_fgColorPicker->setToolTip(pickerTranslated(QT_TRANSLATE_NOOP("KelvColorPickerClass", "Foreground Color")));
    for (QPushButton *button : {m_bgColorPicker, m_fgColorPicker})
        button->setProperty("style", pickerTranslated(QT_TRANSLATE_NOOP("KelvColorPickerClass", "ColorPicker")));
}

void KelvColorPicker::on_fgColorPicker_clicked()
{
    pickForegroundColor();
}

void KelvColorPicker::on_bgColorPicker_clicked()
{
    pickBackgroundColor();
}

void KelvColorPicker::pickForegroundColor()
{
    if (KelvCanvas *canvas = currentCanvas())
        pick(Foreground, canvas->getFgColor(), tr("Select Foreground Color"));
}

void KelvColorPicker::pickBackgroundColor()
{
    if (KelvCanvas *canvas = currentCanvas())
        pick(Background, canvas->getBgColor(), tr("Select Background Color"));
}

void KelvColorPicker::pick(Target target, const QColor &current, const QString &title)
{
    // A click is reported after its button is released, so a button that is still down means
    // another press is in progress.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    // Set before the paths split, since both end in applyColor().
    m_target = target;
    // The whole modifier set is compared: Ctrl alone samples the desktop, while Ctrl with Shift
    // opens the dialog.
    if (QGuiApplication::keyboardModifiers() == Qt::ControlModifier) {
        pickFromDesktop();
        return;
    }
    m_dialog->setWindowTitle(title);
    // Kept so that onColorDialogFinished() can put it back after live samples have changed the
    // canvas.
    m_savedColor = current;
    m_dialog->setCurrentColor(current);
    // Returns at once instead of waiting for an answer, so sampling can start next and the result
    // arrives through the dialog's signals.
    m_dialog->open();
    enterSamplingMode();
}

void KelvColorPicker::pickFromDesktop()
{
    QColor color;
    // Starts as true so that a sampler closed by anything other than a mouse release changes no
    // colour.
    bool cancelled = true;
    KelvColorPickerFullScreen sampler(&color, &cancelled, this);
    sampler.run();
    if (!cancelled && color.isValid())
        applyColor(color);
}

void KelvColorPicker::updateButtonColor()
{
    KelvCanvas *canvas = currentCanvas();
    if (!canvas)
        return;
    // Both colours are read back from the canvas, so the buttons show what it holds rather than
    // what was last requested.
    m_fgColor = canvas->getFgColor();
    m_bgColor = canvas->getBgColor();
    m_fgColorPicker->setStyleSheet(buttonStyle(m_fgColor));
    m_bgColorPicker->setStyleSheet(buttonStyle(m_bgColor));
}

void KelvColorPicker::applyColor(const QColor &color)
{
    KelvCanvas *canvas = currentCanvas();
    if (!canvas)
        return;
    if (m_target == Background) {
        m_bgColor = color;
        canvas->setBgColor(color);
    } else {
        m_fgColor = color;
        canvas->setFgColor(color);
    }
    updateButtonColor();
}

void KelvColorPicker::enterSamplingMode()
{
    KelvCanvas *canvas = currentCanvas();
    if (!canvas)
        return;
    // Entering twice must not sample twice per event.
    leaveSamplingMode();
    // Assigned after leaveSamplingMode(), which clears it.
    m_sampledCanvas = canvas;
    m_canvasLinks << connect(canvas, &KelvCanvas::mouseRelease, this, &KelvColorPicker::onCanvasMouseReleased)
                  << connect(canvas, &KelvCanvas::mouseMove, this, &KelvColorPicker::onCanvasMouseMoved)
                  << connect(canvas, &KelvCanvas::mouseEnter, this, &KelvColorPicker::onCanvasMouseEntered)
                  << connect(canvas, &KelvCanvas::mouseWheel, this, &KelvColorPicker::onCanvasWheeled);
    // The document cannot be null here, as currentCanvas() has just found a canvas through it.
    KelvContextManager::getInstance()->getCurrentContext()->setColorPickerMode(true);
}

// Can be called at any time, also when no sampling is under way: the loop then has nothing to
// disconnect and the canvas pointer is null.
void KelvColorPicker::leaveSamplingMode()
{
    for (const QMetaObject::Connection &link : std::as_const(m_canvasLinks))
        disconnect(link);
    // Emptying the list is also what makes isSampling() return false.
    m_canvasLinks.clear();
    if (KelvContext *document = KelvContextManager::getInstance()->getCurrentContext())
        document->setColorPickerMode(false);
    // The guarded pointer turns null if the canvas was destroyed during sampling.
    if (m_sampledCanvas)
        m_sampledCanvas->unsetCursor();
    m_sampledCanvas = nullptr;
}

void KelvColorPicker::sample()
{
    KelvCanvas *canvas = currentCanvas();
    if (!canvas)
        return;
    const QColor color = canvas->readMousePosPixel();
    if (!color.isValid())
        return;
    // Keeps the dialog on the sampled colour, so that accepting it confirms the last sample.
    m_dialog->setCurrentColor(color);
    applyColor(color);
}

void KelvColorPicker::onCanvasMouseReleased(int, int)
{
    sample();
}

void KelvColorPicker::onCanvasMouseMoved(int, int)
{
    // Tests one bit of the set, so a drag samples while the left button is down even if others are
    // held too; plain movement does not.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
        sample();
}

void KelvColorPicker::onCanvasMouseEntered()
{
    if (KelvCanvas *canvas = currentCanvas())
        canvas->setCursor(m_pickerCursor);
}

void KelvColorPicker::onCanvasWheeled()
{
}

void KelvColorPicker::onColorDialogSelected(QColor color)
{
    if (!currentCanvas())
        return;
    applyColor(color);
    leaveSamplingMode();
    m_dialog->setCurrentColor(color);
}

// Runs after both OK and Cancel. The saved colour is invalid until pick() has opened the dialog
// once, and nothing is restored then.
void KelvColorPicker::onColorDialogFinished()
{
    // Cancel undoes the live samples taken while the dialog was open.
    if (m_dialog->result() == QDialog::Rejected && m_savedColor.isValid())
        applyColor(m_savedColor);
    leaveSamplingMode();
}

// Samples without the dialog: colours go straight to the foreground, and no earlier colour is
// saved for undoing.
void KelvColorPicker::onColorRangeToolPickStarted()
{
    if (!currentCanvas())
        return;
    m_target = Foreground;
    enterSamplingMode();
}

void KelvColorPicker::onColorRangeToolPickStoped()
{
    leaveSamplingMode();
}

void KelvColorPicker::hideColorDialog()
{
    // Rejecting a hidden dialog would still emit finished and bring back the colour saved by an
    // earlier pick.
    if (m_dialog->isVisible())
        m_dialog->reject();
}
