/*
 * Lays out the histogram panel and turns clicks on its controls into modes of the drawing widget.
 * setupUi() creates and names the children, and retranslateUi() fills in their texts. The slots
 * are then connected by name, so the object names and the slot names have to agree. Showing the
 * panel makes the current document's canvas update its histogram and records in the global
 * settings that the histogram is visible.
 */
#include "KelvHistogramWindowWidget.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGlobalSettings.h"
#include "KelvHistogramWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

// Has to equal the context given to QT_TRANSLATE_NOOP below: translations are looked up by context
// and source text, and a mismatch would show the untranslated text.
const char *const kHistogramContext = "KelvHistogramWindowWidgetClass";

QString translated(const char *text)
{
    return QCoreApplication::translate(kHistogramContext, text);
}

} // namespace

KelvHistogramWindowWidget::KelvHistogramWindowWidget(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    // Has to follow setupUi(), because it finds the senders by object name: "channel" for
    // on_channel_currentIndexChanged, "modeBtn" for on_modeBtn_clicked. It also means that filling
    // the combo box, which moves its index from -1 to 0, does not reach the slot.
    QMetaObject::connectSlotsByName(this);
}

void KelvHistogramWindowWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(kHistogramContext));
    resize(229, 46);
    setProperty("class", QStringLiteral("darkstyle"));

    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);

    // Made without a parent; addLayout() below hands it to the vertical layout.
    m_horizontalLayout = new QHBoxLayout;
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setSpacing(0);
    m_horizontalLayout->setContentsMargins(4, 4, 4, 4);

    m_modeBtn = new QPushButton(this);
    m_modeBtn->setObjectName(QStringLiteral("modeBtn"));
    m_modeBtn->setFocusPolicy(Qt::NoFocus); // chrome: the keyboard stays on the canvas
    m_modeBtn->setMinimumWidth(80);
    m_modeBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_horizontalLayout->addWidget(m_modeBtn);
    m_horizontalLayout->addItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_horizontalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_horizontalLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_horizontalLayout->addWidget(m_label);

    m_channel = new QComboBox(this);
    m_channel->setObjectName(QStringLiteral("channel"));
    // A plain list view, so that the style sheets reach the drop-down list.
    m_channel->setView(new QListView(m_channel));
    // Empty items only reserve the places. retranslateUi() sets their texts by index, and
    // setItemText() does nothing for an index that does not exist, so the count here and there has
    // to be the same.
    for (int item = 0; item < 6; ++item)
        m_channel->addItem(QString());
    m_horizontalLayout->addWidget(m_channel);
    m_verticalLayout->addLayout(m_horizontalLayout);

    m_histogram = new KelvHistogramWidget(this);
    m_histogram->setObjectName(QStringLiteral("histogram"));
    m_histogram->setMinimumSize(0, 0);
    m_histogram->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_verticalLayout->addWidget(m_histogram);

    setTabOrder(m_modeBtn, m_channel);
    retranslateUi();
}

void KelvHistogramWindowWidget::retranslateUi()
{
    setWindowTitle(translated(QT_TRANSLATE_NOOP("KelvHistogramWindowWidgetClass", "Histogram")));
    // Fits the initial m_plot of true: the button offers the other mode.
    m_modeBtn->setText(translated(QT_TRANSLATE_NOOP("KelvHistogramWindowWidgetClass", "Bar Mode")));
    m_modeBtn->setProperty("class", translated(QT_TRANSLATE_NOOP("KelvHistogramWindowWidgetClass", "Histogram")));
    m_label->setText(translated(QT_TRANSLATE_NOOP("KelvHistogramWindowWidgetClass", "Channel:")));
    // The position is the meaning: the index is cast to KelvHistogramWidget::Mode when a channel
    // is chosen, so reordering the texts would select the wrong drawing.
    const char *const channels[] = {QT_TRANSLATE_NOOP("KelvHistogramWindowWidgetClass", "Colors"),
                                    QT_TRANSLATE_NOOP("KelvHistogramWindowWidgetClass", "Red"),
                                    QT_TRANSLATE_NOOP("KelvHistogramWindowWidgetClass", "Green"),
                                    QT_TRANSLATE_NOOP("KelvHistogramWindowWidgetClass", "Blue"),
                                    QT_TRANSLATE_NOOP("KelvHistogramWindowWidgetClass", "RGB"),
                                    QT_TRANSLATE_NOOP("KelvHistogramWindowWidgetClass", "Luminosity")};
    for (int item = 0; item < 6; ++item)
        m_channel->setItemText(item, translated(channels[item]));
}

void KelvHistogramWindowWidget::setHistogram(KelvHistogram *histogram)
{
    m_histogram->setHistogram(histogram);
    // Asks for a repaint, so that the drawing of the former histogram does not stay on the screen.
    if (!histogram)
        m_histogram->update();
}

void KelvHistogramWindowWidget::on_channel_currentIndexChanged(int index)
{
    // The items run in the drawing widget's mode order; "RGB" draws the gray histogram.
    if (index >= KelvHistogramWidget::AllColors && index <= KelvHistogramWidget::Luminosity)
        m_histogram->setMode(KelvHistogramWidget::Mode(index));
}

void KelvHistogramWindowWidget::on_modeBtn_clicked()
{
    // Flipped first, so the drawing and the text both follow the new state: the first click turns
    // true into false, leaves plot mode and makes the button read " Plot Mode ".
    m_plot = !m_plot;
    m_histogram->setPlotMode(m_plot);
    // The button names the mode the next click selects.
    m_modeBtn->setText(m_plot ? translated(QT_TRANSLATE_NOOP("KelvHistogramWindowWidgetClass", " Bar Mode "))
                              : translated(QT_TRANSLATE_NOOP("KelvHistogramWindowWidgetClass", " Plot Mode ")));
}

void KelvHistogramWindowWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The view of the current document is the process's one canvas view; without a
    // document there is nothing to count.
    if (KelvContext *document = KelvContextManager::getInstance()->getCurrentContext())
        if (KelvCanvas *canvas = document->getCanvas())
            canvas->updateHistogram();
    // Recorded even when there is no document or canvas to update.
    KelvGlobalSettings::getInstance()->setHistogramVisible(true);
}

void KelvHistogramWindowWidget::paintEvent(QPaintEvent *)
{
    // A plain QWidget subclass does not draw its style-sheet background by itself; the style has
    // to be asked to.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
