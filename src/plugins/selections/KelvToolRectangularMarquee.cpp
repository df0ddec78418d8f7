/*
 * Lets the user select a rectangle by dragging or by typing its start and size. Both ways share
 * the corners m_x1 to m_y2: cornersChanged() writes them to the four text fields, and each field's
 * textChanged slot writes back to the corners. The two directions call each other until the texts
 * stop changing. makePath() turns the corners into the selection path.
 */
#include "KelvToolRectangularMarquee.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvLayerManager.h"
#include "KelvSelectionPath.h"
#include "KelvToolRectangularMarqueeWidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtGui/qopengl.h>

#include <algorithm>

namespace {

KelvContext *currentDocument()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

} // namespace

KelvToolRectangularMarquee::KelvToolRectangularMarquee(QObject *parent)
    : KelvToolBoxSelectionBase(parent)
{
    m_name = QStringLiteral("Rectangular Marquee Tool");
    m_GUID = QStringLiteral("95EDCB73-6A06-4479-BC81-893395270521");

    m_marqueeWidget = new KelvToolRectangularMarqueeWidget(this);
    m_container = makeBar(m_marqueeWidget);

    // editingFinished comes with Enter and when the field loses focus, so either applies the box
    // just as the OK button does.
    for (QLineEdit *edit : {m_marqueeWidget->startXEdit(), m_marqueeWidget->startYEdit(),
                            m_marqueeWidget->widthEdit(), m_marqueeWidget->heightEdit()})
        connect(edit, &QLineEdit::editingFinished, this, &KelvToolRectangularMarquee::on_okBtn_clicked);
    connect(m_marqueeWidget->startXEdit(), &QLineEdit::textChanged, this,
            &KelvToolRectangularMarquee::on_startXEdit_textChanged);
    connect(m_marqueeWidget->startYEdit(), &QLineEdit::textChanged, this,
            &KelvToolRectangularMarquee::on_startYEdit_textChanged);
    connect(m_marqueeWidget->widthEdit(), &QLineEdit::textChanged, this,
            &KelvToolRectangularMarquee::on_widthEdit_textChanged);
    connect(m_marqueeWidget->heightEdit(), &QLineEdit::textChanged, this,
            &KelvToolRectangularMarquee::on_heightEdit_textChanged);
    connect(m_marqueeWidget->okButton(), &QPushButton::clicked, this, &KelvToolRectangularMarquee::on_okBtn_clicked);
}

KelvToolRectangularMarquee::~KelvToolRectangularMarquee()
{
    // A container that was put into another widget is deleted by that parent.
    if (m_container && !m_container->parent())
        delete m_container; // and the two panels in it
}

QWidget *KelvToolRectangularMarquee::getWidget()
{
    return m_container;
}

void KelvToolRectangularMarquee::active(KelvContext *context)
{
    m_context = context;
    if (!hasLayers(context))
        return;
    // A fresh activation resets the corners and takes the limits from the canvas; activating an
    // active tool again skips this.
    if (!m_active) {
        resetCorners();
        m_marqueeWidget->show();
        if (KelvCanvas *view = context->getCanvas())
            m_marqueeWidget->setLimits(view->getCanvasWidth(), view->getCanvasHeight());
        cornersChanged();
    }
    KelvToolBoxSelectionBase::active(context);
    if (m_container)
        m_container->show();
}

void KelvToolRectangularMarquee::disActive()
{
    KelvToolBoxSelectionBase::disActive();
    if (m_container)
        m_container->hide();
}

bool KelvToolRectangularMarquee::ignoresPointer() const
{
    return m_context && m_context->isColorPickerMode();
}

void KelvToolRectangularMarquee::cornersChanged()
{
    updateMarqueePanel(int(m_x1), int(m_y1), int(m_x2), int(m_y2));
}

// The box ---------------------------------------------------------------------------------

std::unique_ptr<KelvSelectionPath> KelvToolRectangularMarquee::makePath() const
{
    auto path = std::make_unique<KelvSelectionPath>();
    // The corners go round the edge, so the sides don't cross. The first isn't repeated, unlike in
    // onDrawFeedback(), where the line strip needs it to close.
    path->addPoint(QPointF(m_x1, m_y1));
    path->addPoint(QPointF(m_x1, m_y2));
    path->addPoint(QPointF(m_x2, m_y2));
    path->addPoint(QPointF(m_x2, m_y1));
    path->setType(KelvSelectionPath::Rectangle);
    return path;
}

void KelvToolRectangularMarquee::onDrawFeedback()
{
    if (!m_drawing || !m_moved)
        return;
    glColor4f(1, 1, 1, 1);
    glBegin(GL_LINE_STRIP);
    glVertex2d(m_x1, m_y1);
    glVertex2d(m_x2, m_y1);
    glVertex2d(m_x2, m_y2);
    glVertex2d(m_x1, m_y2);
    glVertex2d(m_x1, m_y1);
    glEnd();
}

// The numeric panel -----------------------------------------------------------------------

void KelvToolRectangularMarquee::updateMarqueePanel(int x1, int y1, int x2, int y2)
{
    KelvContext *document = currentDocument();
    KelvCanvas *view = document ? document->getCanvas() : nullptr;
    if (!view)
        return;
    const int lastColumn = view->getCanvasWidth() - 1, lastRow = view->getCanvasHeight() - 1;
    // std::clamp needs a low bound not above the high one; an empty canvas would give -1 as last
    // column, hence the max.
    x1 = std::clamp(x1, 0, std::max(lastColumn, 0));
    x2 = std::clamp(x2, 0, std::max(lastColumn, 0));
    y1 = std::clamp(y1, 0, std::max(lastRow, 0));
    y2 = std::clamp(y2, 0, std::max(lastRow, 0));
    // Both corners belong to the box, so columns 10 to 29 are 20 wide; a second corner left of the
    // first counts as one pixel. The texts are fixed before the loop because the slots run by
    // setText() move the corners.
    const QString texts[] = {QString::number(x1), QString::number(y1), QString::number(std::max(x2 - x1, 0) + 1),
                             QString::number(std::max(y2 - y1, 0) + 1)};
    QLineEdit *edits[] = {m_marqueeWidget->startXEdit(), m_marqueeWidget->startYEdit(), m_marqueeWidget->widthEdit(),
                          m_marqueeWidget->heightEdit()};
    // A changed text runs its handler as if typed, which moves the corners onto it.
    for (int i = 0; i < 4; ++i)
        edits[i]->setText(texts[i]);
}

void KelvToolRectangularMarquee::panelEdited()
{
    // Rewrites the fields at once, so a size beyond the canvas is cut back while typing. The
    // nested calls end because setText() emits no textChanged for an unchanged text.
    cornersChanged();
    KelvContext *document = currentDocument();
    if (document && document->getCanvas() && m_moved)
        document->getCanvas()->update();
}

void KelvToolRectangularMarquee::on_startXEdit_textChanged(const QString &text)
{
    const int x = text.toInt(); // anything else than a number counts as 0
    // The second corner moves along, so the size stays: with columns 10 to 29, typing 40 gives 40
    // to 59. It must move first, as it needs the old m_x1.
    m_x2 += x - m_x1;
    m_x1 = x;
    panelEdited();
}

void KelvToolRectangularMarquee::on_startYEdit_textChanged(const QString &text)
{
    const int y = text.toInt();
    m_y2 += y - m_y1;
    m_y1 = y;
    panelEdited();
}

void KelvToolRectangularMarquee::on_widthEdit_textChanged(const QString &text)
{
    // The end column is inclusive: start 10 and width 20 end at 29. An emptied field counts as 0
    // and gives 9, which the panel writes back as width 1.
    m_x2 = m_x1 + text.toInt() - 1;
    panelEdited();
}

void KelvToolRectangularMarquee::on_heightEdit_textChanged(const QString &text)
{
    m_y2 = m_y1 + text.toInt() - 1;
    panelEdited();
}

void KelvToolRectangularMarquee::on_okBtn_clicked()
{
    apply();
}
