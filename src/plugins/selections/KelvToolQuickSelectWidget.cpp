/*
 * Runs an interactive cut-out on a rendered document: strokes go into a marks image, a worker
 * thread computes on the shared picture data, and the window composes the chosen view. load()
 * renders the canvas, resets the controls and starts phase 0; Preview starts phase 1, Alpha
 * Extract phase 2, and apply() hands the alpha image to the tool. Window and worker share m_data,
 * so startPhase() and isWorking() keep strokes, resets and further phases out while one runs. The
 * worker answers through queued signals, and onWorkerFinished() opens the window for input again.
 */
#include "KelvToolQuickSelectWidget.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvMessageSink.h"
#include "KelvToolQuickSelect.h"
#include "KelvToolQuickSelectImageBox.h"
#include "Thread.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// The least widths of the step buttons and the status text; longer texts widen them.
constexpr int kStepButtonWidth = 140;
constexpr int kStatusWidth = 150;
constexpr int kDefaultValue = 10;
constexpr int kScreenMargin = 192;

// QColor drops the alpha of a QRgb and name() gives #rrggbb, so 0xFFFFFFFF becomes
// background:#ffffff.
QString colorSheet(QRgb color)
{
    return QStringLiteral("background:") + QColor(color).name();
}

} // namespace

// The worker gets a pointer to m_data, which is declared before it and so is built first and
// destroyed last. The widgets must exist before connectSignals(), which dereferences them.
KelvToolQuickSelectWidget::KelvToolQuickSelectWidget(QWidget *parent)
    : QMainWindow(parent), m_title(tr("Extract Tool")), m_worker(std::make_unique<Thread>(&m_data))
{
    setObjectName(QStringLiteral("QuickSelectWidget"));
    buildLayout();
    connectSignals();
    setWindowTitle(m_title);
    // 800 x 600 holds only without a primary screen; a 1920 x 1080 screen gives 1728 x 888. The
    // same size is the minimum, so the window can't be made smaller.
    QSize size(800, 600);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        size = screen->size() - QSize(kScreenMargin, kScreenMargin);
    setMinimumSize(size);
    resize(size);
}

KelvToolQuickSelectWidget::~KelvToolQuickSelectWidget()
{
    // The thread has to end first: destroying a running QThread aborts the program, and the phases
    // work on m_data. The widgets that onWorkerFinished() touches still exist here.
    stopWorker();
    m_worker.reset();
    m_data.graph.reset();
}

// Layout ----------------------------------------------------------------------------------

QPushButton *KelvToolQuickSelectWidget::stepButton(const QString &text, bool checkable)
{
    auto *button = new QPushButton(text);
    button->setCheckable(checkable);
    button->setMinimumWidth(kStepButtonWidth);
    return button;
}

QSlider *KelvToolQuickSelectWidget::valueSlider()
{
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 100);
    // Set before connectSignals(), so no slot hears this value; buildPenBox() writes the matching
    // label texts itself, and 10 / 2 agrees with the image box's initial pen radius of 5.
    slider->setValue(kDefaultValue);
    slider->setTickInterval(10);
    slider->setTickPosition(QSlider::TicksBothSides);
    return slider;
}

QWidget *KelvToolQuickSelectWidget::buildMarkBox()
{
    auto *box = new QGroupBox(tr("Step1:Mark Fore/Background"));
    auto *layout = new QVBoxLayout(box);
    m_markObjButton = stepButton(tr("Mark Foreground"), true);
    m_markObjButton->setChecked(true);
    m_markObjButton->setStyleSheet(colorSheet(KelvQuickSelectData::kForegroundMark));
    m_markBkgButton = stepButton(tr("Mark Background"), true);
    m_markBkgButton->setObjectName(QStringLiteral("MarkBkg"));
    m_previewButton = stepButton(tr("Preview"), false);
    for (QWidget *button : {m_markObjButton, m_markBkgButton, m_previewButton})
        layout->addWidget(button);
    return box;
}

QWidget *KelvToolQuickSelectWidget::buildBoundaryBox()
{
    auto *box = new QGroupBox(tr("Step2:Modify Boundary"));
    box->setObjectName(QStringLiteral("MarkBorderBox"));
    auto *layout = new QVBoxLayout(box);
    m_markBndButton = stepButton(tr("Mark Boundary"), true);
    m_markClrButton = stepButton(tr("Clear Marks"), true);
    m_matteButton = stepButton(tr("Alpha Extract"), false);
    for (QWidget *button : {m_markBndButton, m_markClrButton, m_matteButton})
        layout->addWidget(button);
    return box;
}

QWidget *KelvToolQuickSelectWidget::buildPenBox()
{
    auto *box = new QGroupBox(tr("Pen settings"));
    auto *layout = new QVBoxLayout(box);
    m_radiusLabel = new QLabel(tr("Mark Radius: ") + QString::number(kDefaultValue));
    m_radiusSlider = valueSlider();
    m_lambdaLabel = new QLabel(tr("Sensitivity: ") + QString::number(kDefaultValue));
    m_lambdaSlider = valueSlider();
    for (QWidget *control : std::initializer_list<QWidget *>{m_radiusLabel, m_radiusSlider, m_lambdaLabel, m_lambdaSlider})
        layout->addWidget(control);
    return box;
}

QWidget *KelvToolQuickSelectWidget::buildViewBox()
{
    auto *box = new QGroupBox(tr("View Settings"));
    auto *layout = new QVBoxLayout(box);
    m_showMarkBox = new QCheckBox(tr("Show User Marks"));
    m_showMarkBox->setChecked(true);
    // Radio buttons with the same parent exclude one another, even when checked from code. The
    // mark buttons are push buttons without that rule, hence the loop in checkMarkButton().
    m_viewImageButton = new QRadioButton(tr("View Image"));
    m_viewImageButton->setChecked(true);
    m_viewMatteButton = new QRadioButton(tr("View Matte"));
    m_viewAlphaButton = new QRadioButton(tr("View Alpha"));
    for (QWidget *control : std::initializer_list<QWidget *>{m_showMarkBox, m_viewImageButton, m_viewMatteButton, m_viewAlphaButton})
        layout->addWidget(control);
    return box;
}

void KelvToolQuickSelectWidget::buildLayout()
{
    auto *central = new QWidget;
    auto *layout = new QHBoxLayout(central);
    auto *scroll = new QScrollArea;
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setBackgroundRole(QPalette::Dark);
    m_imageBox = new KelvToolQuickSelectImageBox;
    // Empty until load() calls fitToImage(). The scroll area takes ownership but, by default,
    // leaves the size to the box.
    m_imageBox->resize(0, 0);
    scroll->setWidget(m_imageBox);
    layout->addWidget(scroll, 1);

    auto *column = new QVBoxLayout;
    column->addWidget(buildMarkBox());
    column->addWidget(buildBoundaryBox());
    column->addWidget(buildPenBox());
    column->addWidget(buildViewBox());
    column->addStretch();
    m_resetButton = new QPushButton(tr("Reset"));
    m_okButton = new QPushButton(tr("OK"));
    m_closeButton = new QPushButton(tr("Cancel"));
    for (QWidget *button : {m_resetButton, m_okButton, m_closeButton})
        column->addWidget(button);
    layout->addLayout(column);
    setCentralWidget(central);

    QStatusBar *bar = statusBar();
    bar->setStyleSheet(QStringLiteral("QStatusBar::item {border: 0px;}"));
    m_statusLabel = new QLabel(tr("Doing ..."));
    m_statusLabel->setMinimumWidth(kStatusWidth);
    m_statusLabel->setAlignment(Qt::AlignCenter);
    m_progressBar = new QProgressBar;
    m_progressBar->setFixedWidth(kStatusWidth);
    m_progressBar->setFormat(QString());
    m_progressBar->setValue(50);
    auto *spare = new QLabel;
    spare->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_statusLabel);
    bar->addWidget(m_progressBar);
    bar->addWidget(spare);
}

void KelvToolQuickSelectWidget::connectSignals()
{
    Thread *worker = m_worker.get();
    // These slots touch widgets and must run on the window's thread, while the worker emits from
    // its own. Queued delivery also keeps the order, so refreshes sent during a phase arrive
    // before finished.
    connect(worker, &Thread::progress, this, &KelvToolQuickSelectWidget::on_progress, Qt::QueuedConnection);
    connect(worker, &Thread::setPainting, this, &KelvToolQuickSelectWidget::setPainting, Qt::QueuedConnection);
    connect(worker, &Thread::setMessage, this, &KelvToolQuickSelectWidget::setMessage, Qt::QueuedConnection);
    connect(worker, &Thread::refreshView, this, &KelvToolQuickSelectWidget::refreshWholeView, Qt::QueuedConnection);
    connect(worker, &Thread::selectMatteView, this, &KelvToolQuickSelectWidget::selectMatteView,
            Qt::QueuedConnection);
    connect(worker, &QThread::finished, this, &KelvToolQuickSelectWidget::onWorkerFinished, Qt::QueuedConnection);

    // The check box and radio buttons use clicked, which setChecked() doesn't emit, so code that
    // changes them must refresh the view itself. setValue() does emit valueChanged for a new
    // value, so reset() updates labels and pen radius through the slots.
    connect(m_showMarkBox, &QCheckBox::clicked, this, &KelvToolQuickSelectWidget::on_showMarkBox_clicked);
    connect(m_radiusSlider, &QSlider::valueChanged, this, &KelvToolQuickSelectWidget::updateRadius);
    connect(m_lambdaSlider, &QSlider::valueChanged, this, &KelvToolQuickSelectWidget::updateLambda);
    connect(m_viewImageButton, &QRadioButton::clicked, this, &KelvToolQuickSelectWidget::on_viewImageButton_clicked);
    connect(m_viewMatteButton, &QRadioButton::clicked, this, &KelvToolQuickSelectWidget::on_viewMatteButton_clicked);
    connect(m_viewAlphaButton, &QRadioButton::clicked, this, &KelvToolQuickSelectWidget::on_viewAlphaButton_clicked);
    connect(m_previewButton, &QPushButton::clicked, this, &KelvToolQuickSelectWidget::mark);
    connect(m_matteButton, &QPushButton::clicked, this, &KelvToolQuickSelectWidget::matte);
    connect(m_resetButton, &QPushButton::clicked, this, &KelvToolQuickSelectWidget::reset);
    connect(m_okButton, &QPushButton::clicked, this, &KelvToolQuickSelectWidget::apply);
    connect(m_closeButton, &QPushButton::clicked, this, &KelvToolQuickSelectWidget::on_closeButton_clicked);
    connect(m_imageBox, &KelvToolQuickSelectImageBox::line, this, &KelvToolQuickSelectWidget::line);
    connect(m_markObjButton, &QPushButton::clicked, this, &KelvToolQuickSelectWidget::on_markObjButton_clicked);
    connect(m_markBkgButton, &QPushButton::clicked, this, &KelvToolQuickSelectWidget::on_markBkgButton_clicked);
    connect(m_markBndButton, &QPushButton::clicked, this, &KelvToolQuickSelectWidget::on_markBndButton_clicked);
    connect(m_markClrButton, &QPushButton::clicked, this, &KelvToolQuickSelectWidget::on_markClrButton_clicked);
}

// Worker ----------------------------------------------------------------------------------

bool KelvToolQuickSelectWidget::isWorking() const
{
    // The flag covers the time when the thread has ended but its finished signal still waits in
    // the event queue. With isRunning() alone, a new phase could start in that gap.
    return m_working || m_worker->isRunning();
}

void KelvToolQuickSelectWidget::stopWorker()
{
    if (!m_worker)
        return;
    m_data.stopRequested = true;
    m_worker->wait();
    // The queued finished signal needs the event loop, but load() goes straight on to reset() and
    // startPhase(), which refuse while m_working is set; so the state is put back here directly.
    onWorkerFinished();
}

void KelvToolQuickSelectWidget::startPhase(int mode)
{
    if (isWorking() || m_data.workingImage.isNull())
        return;
    m_working = true;
    // stopWorker() leaves the request set, and the new phase must not find it.
    m_data.stopRequested = false;
    // Nothing on this thread writes the data until the worker has ended.
    setControlsEnabled(false);
    m_imageBox->setPainting(false);
    m_worker->setMode(mode);
    m_worker->start(QThread::InheritPriority);
}

void KelvToolQuickSelectWidget::onWorkerFinished()
{
    // A finished signal can arrive late: load() may stop one phase and start the next before the
    // event loop delivers it. Without this test it would enable the controls in the middle of the
    // new phase.
    if (m_worker->isRunning())
        return;
    m_working = false;
    setControlsEnabled(true);
    m_imageBox->setPainting(true);
}

void KelvToolQuickSelectWidget::setControlsEnabled(bool on)
{
    // Mark buttons, sliders, view buttons and Cancel stay usable during a phase; line() tests
    // isWorking() itself, and the sliders change only labels and the pen radius.
    for (QWidget *control : {m_previewButton, m_matteButton, m_resetButton, m_okButton})
        control->setEnabled(on);
}

void KelvToolQuickSelectWidget::clearData()
{
    m_data.clear();
    m_imageBox->deleteViewImage();
}

void KelvToolQuickSelectWidget::mark()
{
    // The cut reads the value the slider had when it started.
    m_data.sensitivity = m_lambdaSlider->value();
    startPhase(1);
}

void KelvToolQuickSelectWidget::matte()
{
    startPhase(2);
}

// Loading and the data --------------------------------------------------------------------

void KelvToolQuickSelectWidget::load(KelvContext *context)
{
    if (!context || !context->getCanvas())
        return;
    // The old phase must end before m_data.load() replaces the pictures it works on.
    stopWorker();
    setWindowTitle(tr("Initializing..."));
    // The rendered image is owned here. If nothing was rendered, the title goes back and the
    // earlier pictures stay as they were.
    std::unique_ptr<QImage> rendered(context->getCanvas()->renderToImage(context));
    if (!rendered || rendered->isNull()) {
        setWindowTitle(m_title);
        return;
    }
    m_data.load(*rendered);
    rendered.reset();
    m_imageBox->fitToImage(m_data.workingImage.size());
    m_imageBox->setViewImage(m_data.workingImage);
    m_imageBox->update();
    update();
    // This must come before startPhase(): once m_working is set, reset() returns without doing
    // anything.
    reset();
    startPhase(0);
    setWindowTitle(QStringLiteral("%1 x %2 - %3")
                       .arg(m_data.workingImage.width())
                       .arg(m_data.workingImage.height())
                       .arg(m_title));
}

void KelvToolQuickSelectWidget::reset()
{
    if (isWorking())
        return;
    m_data.reset();
    m_showMarkBox->setChecked(true);
    checkMarkButton(m_markObjButton);
    m_radiusSlider->setValue(kDefaultValue);
    m_lambdaSlider->setValue(kDefaultValue);
    m_viewImageButton->setChecked(true);
    if (!m_data.workingImage.isNull())
        m_imageBox->setViewImage(m_data.workingImage);
    refreshWholeView();
}

void KelvToolQuickSelectWidget::apply()
{
    if (isWorking() || !m_tool)
        return;
    m_tool->apply(m_data.alphaImage);
}

// Marks and the view ----------------------------------------------------------------------

QRgb KelvToolQuickSelectWidget::markColor() const
{
    // checkMarkButton() leaves one button checked, so the order of the tests doesn't matter; with
    // none checked the answer is foreground. Clear yields 0, a fully transparent colour that
    // erases because line() paints in Source mode.
    if (m_markBkgButton->isChecked())
        return KelvQuickSelectData::kBackgroundMark;
    if (m_markBndButton->isChecked())
        return KelvQuickSelectData::kBoundaryMark;
    if (m_markClrButton->isChecked())
        return 0;
    return KelvQuickSelectData::kForegroundMark;
}

void KelvToolQuickSelectWidget::line(QPoint p1, QPoint p2, bool inverse)
{
    // The slider value is the full width of the pen. Zero is refused because QPen draws width 0 as
    // a one-pixel line, and strokes count only in the image view, the one that shows marks.
    const int radius = m_radiusSlider->value();
    if (!m_viewImageButton->isChecked() || radius <= 0 || isWorking() || m_data.marksImage.isNull())
        return;
    QRgb color = markColor();
    // An inverse stroke swaps foreground and background; boundary and clear strokes stay as they
    // are.
    if (inverse && color == KelvQuickSelectData::kForegroundMark)
        color = KelvQuickSelectData::kBackgroundMark;
    else if (inverse && color == KelvQuickSelectData::kBackgroundMark)
        color = KelvQuickSelectData::kForegroundMark;
    {
        QPainter painter(&m_data.marksImage);
        // Source mode replaces pixels instead of blending, so a new mark overwrites an older one
        // and colour 0 clears it. The inner block ends the painter before updateImageBox() reads
        // the image.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        QPen pen(QBrush(QColor::fromRgba(color)), radius, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        // A click can give two equal points; the tiny offset gives the line a length, so the round
        // caps draw a dot.
        if (p1 == p2)
            painter.drawLine(QPointF(p1), QPointF(p2.x(), p2.y() + 0.001));
        else
            painter.drawLine(p1, p2);
    }
    m_showMarkBox->setChecked(true);
    // More than the half pen width the stroke needs. Width 10 from (20, 30) to (40, 30) grows by
    // 13 to columns 7 to 53 and rows 17 to 43, then is cut to the image.
    const int grow = radius + 3;
    const QRect spanned = QRect(p1, p2).normalized().adjusted(-grow, -grow, grow, grow);
    updateImageBox(spanned & m_data.marksImage.rect());
}

void KelvToolQuickSelectWidget::updateImageBox(QRect rect)
{
    if (m_data.workingImage.isNull())
        return;
    QImage *view = m_imageBox->getViewImage();
    if (!view)
        return;
    {
        QPainter painter(view);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (m_viewMatteButton->isChecked()) {
            // The old content has to be wiped before the matte is blended in. The fill needs
            // Source mode, as a transparent colour painted with SourceOver changes nothing.
            painter.fillRect(rect, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.drawImage(rect.topLeft(), m_data.matteImage, rect);
        } else if (m_viewAlphaButton->isChecked()) {
            painter.drawImage(rect.topLeft(), m_data.alphaImage, rect);
        } else {
            painter.drawImage(rect.topLeft(), m_data.workingImage, rect);
            if (m_showMarkBox->isChecked()) {
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                painter.drawImage(rect.topLeft(), m_data.marksImage, rect);
            }
        }
    }
    m_imageBox->updateImageRect(rect);
}

void KelvToolQuickSelectWidget::refreshWholeView()
{
    if (m_data.workingImage.isNull())
        return;
    QImage *view = m_imageBox->getViewImage();
    // updateImageBox() copies at equal coordinates and does nothing without a view image, so a
    // missing or wrong-sized one is replaced first.
    if (!view || view->size() != m_data.workingImage.size()) {
        QImage blank(m_data.workingImage.size(), QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        m_imageBox->setViewImage(blank);
    }
    // The whole image, last row and column included.
    updateImageBox(m_data.workingImage.rect());
}

void KelvToolQuickSelectWidget::selectMatteView()
{
    // No clicked signal follows from setChecked(), so this only selects the mode; the pixels
    // change with the next refresh.
    m_viewMatteButton->setChecked(true);
}

void KelvToolQuickSelectWidget::setPainting(bool on)
{
    m_imageBox->setPainting(on);
}

void KelvToolQuickSelectWidget::setMessage(QString text)
{
    KelvMessageSink::information(m_title, text);
}

void KelvToolQuickSelectWidget::on_progress(QString text, int value)
{
    m_statusLabel->setText(text);
    m_progressBar->setValue(value);
}

void KelvToolQuickSelectWidget::updateRadius()
{
    m_radiusLabel->setText(tr("Mark Radius: ") + QString::number(m_radiusSlider->value()));
    m_radiusLabel->adjustSize();
    // The slider holds the pen's width, the box takes its radius; integer division turns 15 into
    // 7.
    m_imageBox->setPenRadius(m_radiusSlider->value() / 2);
}

// Changes the label only; the value reaches the data when mark() starts a cut.
void KelvToolQuickSelectWidget::updateLambda()
{
    m_lambdaLabel->setText(tr("Sensitivity: ") + QString::number(m_lambdaSlider->value()));
    m_lambdaLabel->adjustSize();
}

void KelvToolQuickSelectWidget::on_closeButton_clicked()
{
    if (m_tool)
        m_tool->disActive();
}

void KelvToolQuickSelectWidget::checkMarkButton(QPushButton *button)
{
    // Clear gets white here rather than its drawing colour 0, which colorSheet() would turn into
    // black.
    const std::pair<QPushButton *, QRgb> buttons[] = {{m_markObjButton, KelvQuickSelectData::kForegroundMark},
                                                      {m_markBkgButton, KelvQuickSelectData::kBackgroundMark},
                                                      {m_markBndButton, KelvQuickSelectData::kBoundaryMark},
                                                      {m_markClrButton, 0xFFFFFFFFu}};
    for (const auto &[each, color] : buttons) {
        each->setChecked(each == button);
        each->setStyleSheet(each == button ? colorSheet(color) : QString());
    }
    // line() accepts strokes only in the image view, so choosing a mark switches to it.
    m_viewImageButton->setChecked(true);
    refreshWholeView();
}

void KelvToolQuickSelectWidget::on_markObjButton_clicked()
{
    checkMarkButton(m_markObjButton);
}

void KelvToolQuickSelectWidget::on_markBkgButton_clicked()
{
    checkMarkButton(m_markBkgButton);
}

void KelvToolQuickSelectWidget::on_markBndButton_clicked()
{
    checkMarkButton(m_markBndButton);
}

void KelvToolQuickSelectWidget::on_markClrButton_clicked()
{
    checkMarkButton(m_markClrButton);
}

// The button has its new state before clicked is emitted, so the refresh finds the right mode; the
// slots below rely on the same order.
void KelvToolQuickSelectWidget::on_viewImageButton_clicked()
{
    refreshWholeView();
}

void KelvToolQuickSelectWidget::on_viewMatteButton_clicked()
{
    refreshWholeView();
}

void KelvToolQuickSelectWidget::on_viewAlphaButton_clicked()
{
    refreshWholeView();
}

void KelvToolQuickSelectWidget::on_showMarkBox_clicked()
{
    refreshWholeView();
}
