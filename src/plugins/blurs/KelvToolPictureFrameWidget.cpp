/*
 * Connects the frame's controls to the tool in both directions. The widths and the light angle are
 * left to the base class, while the relief check box and the colours are handled here: a change by
 * the user is stored in the tool and rendered only while the panel is updating. In the other
 * direction updateWidget copies the tool's values into the controls with updating switched off, so
 * that filling them in does not render each time.
 */
#include "KelvToolPictureFrameWidget.h"

#include "KelvColorButtonDialog.h"
#include "KelvControlRange.h"
#include "KelvFilterParams.h"
#include "KelvToolPictureFrame.h"
#include "ui_KelvToolPictureFrameWidget.h"

#include <QSignalBlocker>

namespace {

// The outer edge is returned after the switch, so a value outside the enum gives that colour too.
QColor colorOf(const KelvToolPictureFrame &frame, KelvToolPictureFrameWidget::ColorButton which)
{
    switch (which) {
    case KelvToolPictureFrameWidget::Border:
        return frame.borderColor();
    case KelvToolPictureFrameWidget::InnerEdge:
        return frame.innerEdgeColor();
    case KelvToolPictureFrameWidget::OuterEdge:
        break;
    }
    return frame.outerEdgeColor();
}

void setColorOf(KelvToolPictureFrame &frame, KelvToolPictureFrameWidget::ColorButton which, const QColor &color)
{
    switch (which) {
    case KelvToolPictureFrameWidget::Border:
        frame.setBorderColor(color);
        return;
    case KelvToolPictureFrameWidget::InnerEdge:
        frame.setInnerEdgeColor(color);
        return;
    case KelvToolPictureFrameWidget::OuterEdge:
        frame.setOuterEdgeColor(color);
        return;
    }
}

} // namespace

KelvToolPictureFrameWidget::KelvToolPictureFrameWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolPictureFrameWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{0, 100, 0, 1}.applyTo(m_ui->border);
    KelvControlRange{0, 10, 1, 0.1}.applyTo(m_ui->innerEdge);
    KelvControlRange{0, 10, 1, 0.1}.applyTo(m_ui->outerEdge);
    KelvControlRange{-180, 180, 0, 1}.applyTo(m_ui->lightAngle);
    KelvControlRange::alignSpinBoxes({m_ui->border, m_ui->innerEdge, m_ui->outerEdge, m_ui->lightAngle},
                                     {m_ui->border, m_ui->innerEdge, m_ui->outerEdge, m_ui->lightAngle}, 6);
    // Each initial colour equals the tool's default for the same part of the frame.
    m_colors[Border] = makeColorButton(Border, QColor(0, 0, 0));
    m_colors[InnerEdge] = makeColorButton(InnerEdge, QColor(255, 255, 255));
    m_colors[OuterEdge] = makeColorButton(OuterEdge, QColor(204, 204, 204));
    // Relief is off by default, so the angle starts disabled. After this the toggled signal keeps
    // it in step with the box, except in updateWidget, which blocks that signal.
    enableLightAngle(false);
    connect(m_ui->stereoeffect, &QCheckBox::toggled, this, &KelvToolPictureFrameWidget::enableLightAngle);
}

KelvToolPictureFrameWidget::~KelvToolPictureFrameWidget() = default;

// Null until the panel has parameters. The cast is unchecked, so the panel must only be given the
// parameters of a picture frame tool.
KelvToolPictureFrame *KelvToolPictureFrameWidget::tool() const
{
    return params() ? static_cast<KelvToolPictureFrame *>(params()->tool()) : nullptr;
}

KelvColorButtonDialog *KelvToolPictureFrameWidget::makeColorButton(ColorButton which, const QColor &initial)
{
    // Indexed by ColorButton, so the order must follow the enum.
    QPushButton *buttons[] = {m_ui->borderColorBtn, m_ui->innerEdgeColorBtn, m_ui->outerEdgeColorBtn};
    auto *button = new KelvColorButtonDialog(
        buttons[which], initial,
        [this, which] {
            // With no tool to ask, the button's own colour is the answer. That path reads
            // m_colors[which], which is filled only after this function has returned.
            KelvToolPictureFrame *frame = tool();
            return frame ? colorOf(*frame, which) : m_colors[which]->color();
        },
        [this, which](const QColor &color) {
            // The colour is stored whether or not the panel is updating; the flag decides only
            // about the render.
            if (KelvToolPictureFrame *frame = tool()) {
                setColorOf(*frame, which, color);
                if (isUpdating())
                    frame->apply();
            }
        },
        this);
    return button;
}

void KelvToolPictureFrameWidget::enableLightAngle(bool enabled)
{
    m_ui->label_lightAngle->setEnabled(enabled);
    m_ui->lightAngle->setEnabled(enabled);
}

// setupUi connects this slot by its name, so renaming it or the check box breaks the link. Qt
// passes 0 for unticked and 2 for ticked.
void KelvToolPictureFrameWidget::on_stereoeffect_stateChanged(int state)
{
    KelvToolPictureFrame *frame = tool();
    if (!frame)
        return;
    frame->setStereoeffect(state);
    if (isUpdating())
        frame->apply();
}

void KelvToolPictureFrameWidget::updateWidget()
{
    KelvToolPictureFrame *frame = tool();
    if (!frame)
        return;
    setUpdating(false);
    const int state = frame->stereoeffect();
    {
        // The box shows on or off; the tool keeps the value it holds (a stored 1 stays 1).
        const QSignalBlocker quiet(m_ui->stereoeffect);
        // Unblocked, this would run the state slot and overwrite a stored 1 with 2.
        m_ui->stereoeffect->setChecked(state != 0);
    }
    // The blocked signal also skips enableLightAngle, so it is called by hand.
    enableLightAngle(state != 0);
    for (ColorButton which : {Border, InnerEdge, OuterEdge})
        m_colors[which]->showColor(colorOf(*frame, which));
    // Comes last so that the check box and colours are already in place when the base class fills
    // in the declared controls.
    KelvFilterParamsWidget::updateWidget();
}
