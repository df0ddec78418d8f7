/*
 * Shows chosen Exif values as a text layer that follows the panel's settings until it is committed
 * or withdrawn. active() opens the panel and places the label, updateLabel() rewrites that same
 * layer, commit() keeps it and disActive() takes it away. The layer is remembered by permanent
 * index together with its document and looked up anew for each use, so one that has since left the
 * stack is noticed. The undo step and the changed state from its creation are kept for the
 * withdrawal.
 */
#include "KelvToolExifLabel.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvExivManager.h"
#include "KelvFilterContainer.h"
#include "KelvHistory.h"
#include "KelvHistoryMemo.h"
#include "KelvLayerManager.h"
#include "KelvTextLayer.h"
#include "KelvToolExifLabelWidget.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QTextDocument>

namespace {

const char kExifIsoKey[] = "Exif.Photo.ISOSpeedRatings";

// The family goes into a style attribute in single quotes.
QString exifStyleEscaped(const QString &text)
{
    // toHtmlEscaped() leaves single quotes alone. They are replaced afterwards, since the
    // ampersand of the new entity would otherwise be escaped too.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

} // namespace

KelvToolExifLabel::KelvToolExifLabel(QObject *parent)
    : IKelvTool(parent)
{
    m_name = QStringLiteral("Exif Text Label");
    m_toolType = QStringLiteral("Tools");
    m_GUID = QStringLiteral("A5R8B819-D140-4dc0-A831-B76ACFAK4P5D");
    m_info = QString();
    m_version = QStringLiteral("1.0");
    m_font.setPointSize(12);
}

// The container holds the panel: deleting it deletes both.
KelvToolExifLabel::~KelvToolExifLabel()
{
    delete m_container;
    delete m_panel;
}

QStringList KelvToolExifLabel::defaultKeys()
{
    return {QStringLiteral("Exif.Image.Model"), QStringLiteral("Exif.Photo.FNumber"),
            QStringLiteral("Exif.Photo.ExposureTime"), QString::fromLatin1(kExifIsoKey)};
}

void KelvToolExifLabel::init()
{
}

void KelvToolExifLabel::release()
{
}

QWidget *KelvToolExifLabel::getWidget()
{
    return m_panel;
}

void KelvToolExifLabel::setAnchor(int horizontal, int vertical)
{
    m_horizontalAnchor = horizontal;
    m_verticalAnchor = vertical;
    // Only the horizontal anchor has a word for the table cell; an unknown value leaves the
    // previous word standing.
    if (horizontal == Qt::AlignLeft)
        m_alignWord = QStringLiteral("left");
    else if (horizontal == Qt::AlignRight)
        m_alignWord = QStringLiteral("right");
    else if (horizontal == Qt::AlignHCenter)
        m_alignWord = QStringLiteral("center");
}

void KelvToolExifLabel::setFieldLayout(int layout)
{
    if (layout == 0)
        m_separator = QStringLiteral(",");
    else if (layout == 1)
        m_separator = QStringLiteral("<br /> ");
}

// Activation --------------------------------------------------------------------------------

void KelvToolExifLabel::active(KelvContext *context)
{
    // A label needs a document that already has a layer; without one the tool stays inactive.
    if (m_active || !context || context->getLayerManager()->getLayerCount() == 0)
        return;
    m_active = true;
    if (!m_panel) {
        m_panel = new KelvToolExifLabelWidget;
        m_container = new KelvFilterContainer(m_panel, KelvTitleWidget::TitleButtonFlag(0), false, nullptr, false);
        m_container->installEventFilter(this);
        m_panel->bindTool(this);
    } else {
        m_panel->fillExifList();
    }
    // An empty list makes buildExifText() fall back to the default keys, so each activation starts
    // with those.
    m_exifKeys.clear();
    m_context = context;
    m_document = context;
    updateLabel();
    m_panel->show();
    m_container->show(true);
}

void KelvToolExifLabel::disActive()
{
    if (!m_active)
        return;
    // Closing does not forget the label, so it can still be found and removed afterwards.
    close();
    removeLabelLayer();
}

void KelvToolExifLabel::commit()
{
    // Brings the layer up to date before closing. Its index and document stay remembered, so a
    // later activation on the same document works on this layer again.
    updateLabel();
    if (m_document)
        m_document->setSaveAble(true);
    if (m_active)
        close();
}

void KelvToolExifLabel::close()
{
    // Cleared first: should a call below lead back to disActive(), that returns at once and a
    // committed label is not removed.
    m_active = false;
    if (m_document)
        m_document->setCurrentTool(nullptr);
    if (m_panel)
        m_panel->hide();
    if (m_container)
        m_container->hide();
}

bool KelvToolExifLabel::eventFilter(QObject *watched, QEvent *event)
{
    // Closing the window counts as cancelling: the label is withdrawn.
    if (watched == m_container && event->type() == QEvent::Close)
        disActive();
    return IKelvTool::eventFilter(watched, event);
}

// The label -----------------------------------------------------------------------------------

QString KelvToolExifLabel::buildExifText()
{
    KelvExivManager *manager = KelvExivManager::getInstance();
    if (!manager)
        return QString();
    // A list holding a single empty key counts as empty too. That key stays in front of the
    // defaults and is skipped by the loop.
    if (m_exifKeys.isEmpty() || (m_exifKeys.size() == 1 && m_exifKeys.first().isEmpty()))
        m_exifKeys.append(defaultKeys());
    QString text;
    for (const QString &key : qAsConst(m_exifKeys)) {
        if (key.isEmpty())
            continue;
        const QString value = manager->getValueByKey(key.toStdString());
        // Skipped before the separator is added, so a missing value leaves no gap in the label.
        if (value.isEmpty())
            continue;
        if (key == QLatin1String(kExifIsoKey))
            text += QStringLiteral("ISO ");
        // Only the value is escaped; the separator may be a line break tag and has to stay markup.
        text += value.toHtmlEscaped() + m_separator;
    }
    // Drops the separator after the last value: "F2.8,1/60,ISO 200," loses its final comma, and
    // the line break form loses its whole tag. An empty text stays empty.
    text.chop(m_separator.size());
    return text;
}

KelvTextLayer *KelvToolExifLabel::getLabelLayer() const
{
    // A label in another document does not count, so updateLabel() creates a new one for the
    // current document.
    return m_labelDocument == m_document ? labelLayerOf(m_labelDocument) : nullptr;
}

KelvTextLayer *KelvToolExifLabel::labelLayerOf(KelvContext *document) const
{
    if (m_labelLayerIndex < 0 || !document)
        return nullptr;
    KelvLayerManager *layers = document->getLayerManager();
    auto *layer = qobject_cast<KelvTextLayer *>(layers->getLayerByPermanentIndex(m_labelLayerIndex));
    // Being found by permanent index is not enough: a layer without a place in the stack is
    // treated as gone.
    return layer && layers->getLayerIndex(layer) >= 0 ? layer : nullptr;
}

void KelvToolExifLabel::updateLabel()
{
    KelvContext *document = m_document;
    if (!document || document->getLayerManager()->getLayerCount() == 0)
        return;
    KelvCanvas *canvas = document->getCanvas();
    const int width = canvas ? canvas->getCanvasWidth() : 0, height = canvas ? canvas->getCanvasHeight() : 0;
    const QString text = buildExifText();

    KelvLayerManager *layers = document->getLayerManager();
    KelvTextLayer *layer = getLabelLayer();
    if (layer) {
        layers->activeLayerByPermanentIndex(unsigned(m_labelLayerIndex));
        layers->unselectDisactiveLayers();
    } else {
        layer = new KelvTextLayer(QString());
        layer->setAlpha(1.0f);
        // The step count and the changed state must be read before addLayer() can alter them.
        const int steps = document->getHistory()->getMemoCount();
        m_changedBeforeLabel = document->isSaveAble();
        layers->addLayer(layer, true);
        const QVector<KelvHistoryMemo *> &memos = document->getHistory()->getMemos();
        // With 4 steps before and 5 after, the last one is the label's own. If the list has not
        // grown, no step is remembered and removal goes through deleteLayer().
        m_labelMemo = memos.size() > steps ? memos.last() : nullptr;
        m_labelLayerIndex = layer->getPermanentIndex();
        m_labelDocument = document;
    }

    QString rich = text;
    if (m_font.bold())
        rich = QStringLiteral("<b>") + rich + QStringLiteral("</b>");
    if (m_font.italic())
        rich = QStringLiteral("<i>") + rich + QStringLiteral("</i>");
    if (m_font.underline())
        rich = QStringLiteral("<u>") + rich + QStringLiteral("</u>");
    // One pass of arg(): a value is never read as a place marker.
    const QString html =
        QStringLiteral("<table><tr><td style='color:%1; font-size:%2px; font-family:%3;' align='%4' >%5</td></tr></table>")
            .arg(m_colour.name(), QString::number(m_font.pointSize()), exifStyleEscaped(m_font.family()), m_alignWord,
                 rich);
    layer->setText(text);
    layer->setHtml(html);
    layer->setFont(m_font);
    layer->setLayerName(tr("Exif Text Label"));

    // Measured only once the HTML and the font are set, because the position depends on the laid
    // out size.
    m_textSize = layer->getDoc()->documentLayout()->documentSize();
    // On an 800 x 600 canvas a 200 x 40 text leaves 600 x 560. With margins of 10, right and
    // bottom anchoring gives (590, 550); centring gives (300, 280) and ignores the margins. A text
    // larger than the canvas makes these values negative.
    const QSizeF free(width - m_textSize.width(), height - m_textSize.height());
    double x = m_horizontalMargin, y = m_verticalMargin;
    if (m_horizontalAnchor == Qt::AlignRight)
        x = free.width() - m_horizontalMargin;
    else if (m_horizontalAnchor == Qt::AlignHCenter)
        x = free.width() * 0.5;
    if (m_verticalAnchor == Qt::AlignBottom)
        y = free.height() - m_verticalMargin;
    else if (m_verticalAnchor == Qt::AlignVCenter)
        y = free.height() * 0.5;
    // The fraction is cut off so that the layer starts on a whole pixel.
    layer->setPosition(QPointF(int(x), int(y)));
    layer->renderText();
    renderDocument(document);
}

// Takes the label back: its own undo step when that is still the newest, otherwise a
// removal step of its own.
void KelvToolExifLabel::removeLabelLayer()
{
    KelvContext *document = m_labelDocument;
    KelvTextLayer *layer = labelLayerOf(document);
    // Forgotten only after the lookup above, which needs the index, and before the history is
    // touched, so a nested call finds no label to remove.
    m_labelLayerIndex = -1;
    m_labelDocument = nullptr;
    if (!layer || !document)
        return;
    KelvHistory *history = document->getHistory();
    const QVector<KelvHistoryMemo *> &memos = history->getMemos();
    // Stepping back is right only if it undoes the label and nothing else: its step still exists,
    // no other memo is open, nothing has been undone and no later step follows it.
    if (m_labelMemo && !document->getLastMemo() && history->getCurrent() == memos.size() && !memos.isEmpty()
        && memos.last() == m_labelMemo.data()) {
        history->stepBackward();
        // Redo could otherwise bring back the layer that is released next.
        history->clearRedoStack();
        // No step knows the label any more: it goes with its text and textures, and the
        // document is as changed as it was before.
        document->getLayerManager()->releaseLayer(layer);
        document->setSaveAble(m_changedBeforeLabel);
    } else {
        document->getLayerManager()->deleteLayer(layer, true);
    }
    m_labelMemo = nullptr;
    renderDocument(document);
}

void KelvToolExifLabel::renderDocument(KelvContext *document)
{
    // A document without a canvas has nothing to redraw; the layer changes stand all the same.
    if (KelvCanvas *canvas = document->getCanvas()) {
        canvas->Render(document);
        canvas->update();
    }
}
