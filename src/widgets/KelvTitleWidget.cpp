/*
 * Builds a window's title bar and turns mouse input on it into actions on the parent widget. A
 * drag moves the parent directly and is reported through movedOffset. Maximising is only asked for
 * with MaxSize; the window answers through maxed(), which swaps the button's icon and stops drags
 * from moving the window. The optional preview check box reads and writes the current document's
 * canvas, and follows that canvas's previewSwitched signal from showing to hiding.
 */
#include "KelvTitleWidget.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

// A title longer than kMaxTitleLength is shown as its first 46 characters and three dots, 49 in
// all.
constexpr int kElidedLength = 46;
constexpr int kMinimumWidth = 100;
constexpr int kTrailingSpacing = 4;

// The library's texts follow the default locale, which the program sets from its
// configuration before any window is built; the first title bar installs them once.
void installTranslatorOnce()
{
    static bool tried = false;
    if (tried)
        return;
    // Set before loading, so that a locale without a translation file is not tried again by each
    // later title bar.
    tried = true;
    const QString file = QStringLiteral("kelvuilib_") + QLocale().name() + QStringLiteral(".qm");
    // Owned by the application, because an installed translator must outlive the title bar that
    // happened to load it.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/KelvTitleWidget/Resources/") + file)
        || translator->load(QStringLiteral(":/KelvTitleWidget/") + file))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

KelvContext *currentDocument()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

// The canvas view of the current document; null without one.
KelvCanvas *currentCanvas()
{
    KelvContext *document = currentDocument();
    return document ? document->getCanvas() : nullptr;
}

QIcon iconFrom(const char *name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/KelvTitleWidget/Resources/") + QLatin1String(name), QSize(),
                 QIcon::Normal, QIcon::Off);
    return icon;
}

} // namespace

KelvTitleWidget::KelvTitleWidget(QWidget *parent, TitleButtonFlag flags, QMenuBar *menuBar)
    : QWidget(parent)
    , m_menuBar(menuBar)
    , m_flags(flags)
{
    setObjectName(QStringLiteral("KelvTitleWidget"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setProperty("class", QStringLiteral("docktitlebar"));
    setMinimumWidth(kMinimumWidth);
    // Has to come before the first tr() below, since each text is looked up at the moment it is
    // set.
    installTranslatorOnce();

    m_maxIcon = iconFrom("window_max_d.png");
    m_normalIcon = iconFrom("window_normal_d.png");
    m_buttonClose = makeButton("m_buttonClose", iconFrom("window_close_d.png"),
                               &KelvTitleWidget::on_m_buttonClose_clicked);
    m_buttonClose->setToolTip(tr("Close"));
    m_buttonMax = makeButton("m_buttonMax", m_maxIcon, &KelvTitleWidget::on_m_buttonMax_clicked);
    m_buttonMin = makeButton("m_buttonMin", iconFrom("window_min_d.png"),
                             &KelvTitleWidget::on_m_buttonMin_clicked);
    m_buttonMin->setToolTip(tr("Minimize"));

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    if (m_flags & TitleLogo) {
        auto *logo = new QLabel(this);
        logo->setObjectName(QStringLiteral("logoLabel"));
        logo->setPixmap(QPixmap(QStringLiteral(":/KelvTitleWidget/Resources/logo.png")));
        logo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_layout->addWidget(logo);
    }
    if (m_menuBar) {
        auto *menuColumn = new QVBoxLayout;
        menuColumn->addStretch();
        menuColumn->addWidget(m_menuBar);
        menuColumn->addStretch();
        m_layout->addLayout(menuColumn);
    }
    // This stretch and the one after the label share the spare width, which centres the title
    // between the items on its left and the buttons, not across the whole bar.
    m_layout->addStretch();
    m_titleLabel = new QLabel(tr("Kelvari"), this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_layout->addWidget(m_titleLabel);
    m_layout->addStretch();
    placeButton(m_buttonMin, TitleButtonMin);
    placeButton(m_buttonMax, TitleButtonMax);
    placeButton(m_buttonClose, TitleButtonClose);
    m_layout->addSpacing(kTrailingSpacing);
}

// Makes the button a child of the title bar but leaves it out of the layout; placeButton() decides
// whether it is seen.
QToolButton *KelvTitleWidget::makeButton(const char *name, const QIcon &icon,
                                         void (KelvTitleWidget::*slot)())
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    // The keyboard belongs to the window's content: a window activated with the focus
    // on its Close button would close on the first Space.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(icon);
    connect(button, &QToolButton::clicked, this, slot);
    return button;
}

// A button without its flag is hidden, not left out, so maxed() can set the icon of m_buttonMax
// whatever the flags are.
void KelvTitleWidget::placeButton(QToolButton *button, TitleButtonFlag flag)
{
    if (m_flags & flag)
        m_layout->addWidget(button);
    else
        button->hide();
}

// An empty title, or "KelvUI", is replaced by the default one. Only the label is shortened: the
// tool tip and this widget's window title keep the full text.
void KelvTitleWidget::setTitle(QString title)
{
    if (title.isEmpty() || title == QLatin1String("KelvUI"))
        title = tr("Kelvari");
    const QString shown = title.size() <= kMaxTitleLength
                              ? title
                              : title.left(kElidedLength) + QStringLiteral("...");
    m_titleLabel->setText(shown);
    m_titleLabel->setToolTip(title);
    QWidget::setWindowTitle(title);
}

// Gives the text as shown, so a long title comes back cut and with its dots.
QString KelvTitleWidget::title() const
{
    return m_titleLabel->text();
}

void KelvTitleWidget::addPreviewCheckButton()
{
    if (previewCheck)
        return;
    previewCheck = new QCheckBox(this);
    previewCheck->setObjectName(QStringLiteral("previewCheck"));
    // Space belongs to the filter's panel, which shows the unfiltered picture while it is held.
    previewCheck->setFocusPolicy(Qt::NoFocus);
    previewCheck->setToolTip(tr("For viewing the effect before or after the filter"));
    auto *label = new QLabel(tr("Preview(CTRL)"), this);
    label->setObjectName(QStringLiteral("previewLabel"));
    // Both go in at position 0, the label first, so the check box ends up leftmost with its label
    // to the right of it.
    m_layout->insertWidget(0, label);
    m_layout->insertWidget(0, previewCheck);
    // Uses clicked and not toggled: setChecked() in updatePreviewCheck() emits no clicked, so
    // following the canvas does not write back to it or render again.
    connect(previewCheck, &QCheckBox::clicked, this, &KelvTitleWidget::on_previewCheck_clicked);
    updatePreviewCheck();
}

void KelvTitleWidget::maxed(bool maximised)
{
    m_maxed = maximised;
    m_buttonMax->setIcon(maximised ? m_normalIcon : m_maxIcon);
    m_buttonMax->setToolTip(maximised ? tr("Normalize") : tr("Maximize"));
}

void KelvTitleWidget::on_m_buttonMax_clicked()
{
    if (parentWidget())
        emit MaxSize();
}

void KelvTitleWidget::on_m_buttonMin_clicked()
{
    if (parentWidget())
        parentWidget()->showMinimized();
}

void KelvTitleWidget::on_m_buttonClose_clicked()
{
    if (parentWidget())
        parentWidget()->close();
}

void KelvTitleWidget::on_previewCheck_clicked()
{
    // currentCanvas() is null without a current document, so a canvas here means that Render()
    // below is given a document.
    KelvCanvas *canvas = currentCanvas();
    if (!previewCheck || !canvas)
        return;
    canvas->setPreviewWhenApply(previewCheck->isChecked());
    canvas->Render(currentDocument());
    canvas->update();
}

// Without a canvas the box keeps its last state.
void KelvTitleWidget::updatePreviewCheck()
{
    if (KelvCanvas *canvas = currentCanvas(); previewCheck && canvas)
        previewCheck->setChecked(canvas->isShowPreviewWhenApply());
}

// Keeps at most one canvas connected. The old connection goes first, so following the same canvas
// twice does not leave two; null just stops following.
void KelvTitleWidget::followCanvas(KelvCanvas *canvas)
{
    if (m_followedCanvas)
        disconnect(m_followedCanvas, &KelvCanvas::previewSwitched, this, &KelvTitleWidget::updatePreviewCheck);
    m_followedCanvas = canvas;
    if (canvas)
        connect(canvas, &KelvCanvas::previewSwitched, this, &KelvTitleWidget::updatePreviewCheck);
}

void KelvTitleWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && parentWidget()) {
        m_pressed = true;
        m_pressPosition = event->globalPosition().toPoint();
        // Global coordinates are used because the bar moves along with the window. With the window
        // at (100, 50) and a press at (130, 60) the offset is (30, 10); moving the mouse to (150,
        // 90) puts the window at (120, 80) and emits movedOffset(20, 30), counted from the press
        // and not from the last move.
        m_dragOffset = m_pressPosition - parentWidget()->pos();
        emit startToMove();
    }
    event->accept();
}

void KelvTitleWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed && !m_maxed && parentWidget()) {
        const QPoint global = event->globalPosition().toPoint();
        parentWidget()->move(global - m_dragOffset);
        emit movedOffset(global - m_pressPosition);
    }
    event->accept();
}

void KelvTitleWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->accept();
}

// Does not call the base handler, which would treat the second press as an ordinary one and start
// a drag.
void KelvTitleWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit MaxSize();
    event->accept();
}

void KelvTitleWidget::paintEvent(QPaintEvent *)
{
    // A plain QWidget subclass that overrides paintEvent has to draw this primitive itself, or a
    // style sheet's background and border would not appear.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void KelvTitleWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!previewCheck)
        return;
    // The canvas is looked up at each showing, as the current document may have changed while the
    // bar was hidden; the box is then brought into step with it.
    followCanvas(currentCanvas());
    updatePreviewCheck();
}

void KelvTitleWidget::hideEvent(QHideEvent *event)
{
    // A hidden bar follows no canvas; the next showing connects again and reads the state afresh.
    followCanvas(nullptr);
    QWidget::hideEvent(event);
}
