/*
 * Runs the raw develop dialog, with the canvas beside a panel of histogram, tool pages, history
 * and presets. Its parts meet in the context manager's current context, which holds the picture,
 * its parameters and its history. When no picture is open a tiny black placeholder takes that
 * place. Opening renders the picture, lets go of it and emits the image, while cancelling and
 * closing let go without any output. Undo and redo step the context's history and then refresh the
 * panels and the canvas.
 */
#include "KelvRawUI.h"

#include "KelvRaw.h"
#include "KelvRawCanvas.h"
#include "KelvRawCategoryWidget.h"
#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
#include "KelvRawData.h"
#include "KelvRawHistogramHandler.h"
#include "KelvRawHistogramWidget.h"
#include "KelvRawHistory.h"
#include "KelvRawHistoryWidget.h"
#include "KelvRawOpenWidget.h"
#include "KelvRawPresetsWidget.h"
#include "KelvRawOutputRender.h"
#include "KelvRawToolCategory.h"
#include "KelvRawToolManager.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtGui/qopengl.h>

namespace {

constexpr int kRawUiPlaceholderSide = 4;

// A context for a 4 x 4 picture of black pixels, not decoded from any file.
KelvRawContext *makePlaceholderContext()
{
    // That is 32 words of 4 bytes; the empty parentheses on the next line set them to zero, which
    // makes the pixels black.
    const int words = kRawUiPlaceholderSide * kRawUiPlaceholderSide * 2; // 8 bytes a pixel
    auto *data = new KelvRawData(new uint[words](), kRawUiPlaceholderSide, kRawUiPlaceholderSide, nullptr, nullptr);
    return new KelvRawContext(data, nullptr); // owns the picture; deleted at the next switch
}

} // namespace

KelvRawUI::KelvRawUI(QWidget *parent)
    : QDialog(parent)
{
    // Comes before the tr calls below, so that the window title and the tab names can be
    // translated.
    KelvRaw::installTranslator();
    m_canvas = KelvRawCanvas::getInstance(kRawUiPlaceholderSide, kRawUiPlaceholderSide, this);
    if (m_canvas)
        m_canvas->makeCurrent();
    // The context current before the dialog (if any) is its maker's.
    KelvRawContextManager *manager = KelvRawContextManager::getInstance();
    // Has to be current before the canvas is set up, because the canvas is given the manager's
    // current context further down.
    KelvRawContext *placeholder = makePlaceholderContext();
    manager->addContext(placeholder);
    manager->setCurrentContext(manager->indexOf(placeholder));

    setMinimumWidth(950);
    setWindowTitle(tr("Kelvari Raw ---- Non-destructive 16-bit adjustment!"));
    auto *undoKey = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Z")), this);
    undoKey->setContext(Qt::WindowShortcut);
    connect(undoKey, &QShortcut::activated, this, &KelvRawUI::undo);
    auto *redoKey = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Y")), this);
    redoKey->setContext(Qt::WindowShortcut);
    connect(redoKey, &QShortcut::activated, this, &KelvRawUI::redo);

    if (m_canvas) {
        m_canvas->setContext(KelvRawContextManager::getInstance()->getCurrentContext());
        m_canvas->setParent(this);
    }
    buildSidePanel();
    // Escape rejects a QDialog, so it lets go of the picture just as the Cancel button does.
    connect(this, &QDialog::rejected, this, &KelvRawUI::onCancelBtnClicked);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_canvas)
        layout->addWidget(m_canvas, 1);
    layout->addWidget(m_side, 0);
}

KelvRawUI::~KelvRawUI() = default;

void KelvRawUI::buildSidePanel()
{
    m_side = new QWidget(this);
    m_side->setObjectName(QStringLiteral("KelvRawSideWidget"));
    m_side->setMinimumWidth(320);

    m_histogram = new KelvRawHistogramWidget(m_side);
    // The histogram's data comes from the canvas's handler, so without a canvas the widget is
    // given none.
    if (m_canvas) {
        KelvRawHistogramHandler *handler = m_canvas->getHistogramHandler();
        m_histogram->setHistogram(handler->getHistogram());
        connect(handler, &KelvRawHistogramHandler::updated, m_histogram, qOverload<>(&QWidget::update));
    }
    m_tabs = new QTabWidget(m_side);
    m_tabs->setObjectName(QStringLiteral("KelvRawSideWidget"));
    m_open = new KelvRawOpenWidget(m_side);
    connect(m_open, &KelvRawOpenWidget::openBtnClicked, this, &KelvRawUI::onOpenBtnClicked);
    connect(m_open, &KelvRawOpenWidget::cancelBtnClicked, this, &KelvRawUI::onCancelBtnClicked);

    auto *layout = new QVBoxLayout(m_side);
    layout->setSpacing(0);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->addWidget(m_histogram);
    layout->addWidget(m_tabs);
    layout->addWidget(m_open);
    layout->addStretch();

    const QVector<KelvRawToolCategory *> categories = KelvRawToolManager::getInstance()->getCategories();
    for (KelvRawToolCategory *category : categories) {
        // A category without a page gets no tab. addTab makes the page a child of the tab widget,
        // so from here on the page is deleted along with it.
        if (KelvRawCategoryWidget *page = category->getCategoryWidget())
            m_tabs->addTab(page, category->getName());
    }
    m_history = new KelvRawHistoryWidget(m_tabs);
    m_history->bindHistory();
    m_tabs->addTab(m_history, tr("Undo"));
    m_presets = new KelvRawPresetsWidget(m_tabs);
    m_tabs->addTab(m_presets, tr("Presets"));
    // Every tab shows its whole name: the panel grows past its least width rather than
    // cut the names or hide tabs behind scroll arrows.
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setElideMode(Qt::ElideNone);
}

void KelvRawUI::prepareToShow()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!m_canvas || !screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize hint = sizeHint();
    // Nine tenths of the free screen area, but no less than the layout asks for: 1920 x 1040 gives
    // 1728 x 936.
    const int width = qRound(available.width() * 9 / 10.0);
    const int height = qRound(available.height() * 9 / 10.0);
    resize(qMax(width, hint.width()), qMax(height, hint.height()));
    // Read after the resize, so that the new size is the one centred: a frame 1728 wide in an area
    // of 1920 starts at 96.
    const QRect frame = frameGeometry();
    move((available.width() - frame.width()) / 2, (available.height() - frame.height()) / 2);
}

void KelvRawUI::releaseContext()
{
    // Swapping in a fresh placeholder frees the picture and still leaves a current context for the
    // panels and the canvas to use.
    installContext(makePlaceholderContext());
}

// Takes ownership of `context` and deletes the one that was current. Never pass the current
// context itself, as it would be deleted right after being installed.
void KelvRawUI::installContext(KelvRawContext *context)
{
    // The old picture holds GL textures, and GL objects can only be released while a GL context is
    // current.
    if (m_canvas)
        m_canvas->makeCurrent();
    KelvRawContextManager *manager = KelvRawContextManager::getInstance();
    KelvRawContext *old = manager->getCurrentContext();
    // The new context becomes current before the old one is removed, so the removal does not hit
    // the current one.
    manager->addContext(context);
    manager->setCurrentContext(manager->indexOf(context));
    if (old)
        manager->removeContext(old);
    if (m_canvas)
        m_canvas->setContext(context);
    delete old; // with its picture, parameters and history, once the canvas let go
}

void KelvRawUI::refreshAfterHistoryStep()
{
    // The step changes parameters without going through the controls, so the panels have to load
    // them again.
    KelvRawToolManager::getInstance()->updateAllWidgets();
    if (m_canvas)
        m_canvas->refreshAll(); // the detail tools' values may have changed too
}

void KelvRawUI::undo()
{
    KelvRawContext *context = KelvRawContextManager::getInstance()->getCurrentContext();
    if (context)
        context->getHistory()->undo();
    refreshAfterHistoryStep();
}

void KelvRawUI::redo()
{
    KelvRawContext *context = KelvRawContextManager::getInstance()->getCurrentContext();
    if (context)
        context->getHistory()->redo();
    refreshAfterHistoryStep();
}

void KelvRawUI::onOpenBtnClicked()
{
    KelvRawContext *context = KelvRawContextManager::getInstance()->getCurrentContext();
    KelvRawData *data = context ? context->getRawData() : nullptr;
    if (!data)
        return;
    // Must come before releaseContext, which deletes the context and with it the picture that
    // `data` points to.
    unsigned char *pixels = KelvRawOutputRender::render(m_canvas, data);
    QImage *image = nullptr;
    // This QImage constructor uses the buffer in place and copies nothing, so the buffer has to
    // stay alive for as long as the image is used.
    if (pixels)
        image = new QImage(pixels, data->getWidth(), data->getHeight(), QImage::Format_ARGB32);
    releaseContext();
    // If the render gave no pixels, the dialog still hides but no image is sent.
    if (image)
        emit rawImageConverted(image);
    hide();
}

void KelvRawUI::onCancelBtnClicked()
{
    releaseContext();
    KelvRaw::getInstance()->cleanUp();
    // GL calls need a current context, hence the makeCurrent test; glFinish then waits until the
    // commands issued so far are done.
    if (m_canvas && m_canvas->makeCurrent())
        glFinish();
    hide();
}

void KelvRawUI::closeEvent(QCloseEvent *event)
{
    // QDialog::closeEvent is left out on purpose of order: it would reject the dialog and so run
    // onCancelBtnClicked as well.
    releaseContext();
    hide();
    event->accept();
}
