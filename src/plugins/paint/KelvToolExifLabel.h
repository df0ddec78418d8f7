#ifndef KELVTOOLEXIFLABEL_H
#define KELVTOOLEXIFLABEL_H

#include "IKelvTool.h"
#include "KelvFilterContainer.h"
#include "KelvToolExifLabelWidget.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QSizeF>
#include <QStringList>

class KelvHistoryMemo;
class KelvTextLayer;

// The Exif text label: a text layer whose text is the picture's camera data (model,
// aperture, exposure time, ISO or the tags the user picks), placed in one of nine
// positions with a margin, in the chosen font, size, style and colour. While the tool is
// open every change of its panel lays the label out again; OK keeps the layer, Cancel
// (and closing the panel, and any deactivation) removes it.
//
// The values come from the Exif layer's manager and are escaped before they go into the
// label's HTML, as is the font family: a value shows as text and never loads anything.
// The label is found again by its permanent index, only in the document it was made in
// and only while that document lives. Removing it takes back its own undo step (and
// frees the layer) when nothing was recorded since, and is a step of its own otherwise,
// so that the history and the layer list always agree.
class KelvToolExifLabel : public IKelvTool
{
    Q_OBJECT

public:
    explicit KelvToolExifLabel(QObject *parent);
    ~KelvToolExifLabel() override;

    void active(KelvContext *context) override;
    void disActive() override;
    void init() override;
    void release() override;
    QWidget *getWidget() override;

    // Horizontal 1 left, 2 right, 4 centre; vertical 32 top, 64 bottom, 128 centre.
    void setAnchor(int horizontal, int vertical);
    void setHorizontalMargin(int margin) { m_horizontalMargin = margin; }
    void setVerticalMargin(int margin) { m_verticalMargin = margin; }
    void setLabelFont(const QFont &font) { m_font = font; }
    void setLabelColor(const QColor &colour) { m_colour = colour; }
    // 0 the values in one line joined by ",", 1 one value a line.
    void setFieldLayout(int layout);
    void setExifKeys(const QStringList &keys) { m_exifKeys = keys; }
    // Builds the label and places it, making the layer the first time.
    void updateLabel();
    // OK: the label stays, the tool closes.
    void commit();
    // The values of the keys (the default four for none), escaped, each followed by the
    // separator but the last; a null string without the Exif layer's manager.
    QString buildExifText();

    // The label layer of the current document, or null.
    KelvTextLayer *getLabelLayer() const;
    int getLabelLayerIndex() const { return m_labelLayerIndex; }
    QStringList getExifKeys() const { return m_exifKeys; }
    QString getSeparator() const { return m_separator; }
    QString getAlignWord() const { return m_alignWord; }
    QFont getLabelFont() const { return m_font; }
    QColor getLabelColor() const { return m_colour; }
    int getHorizontalMargin() const { return m_horizontalMargin; }
    int getVerticalMargin() const { return m_verticalMargin; }
    QSizeF getTextSize() const { return m_textSize; }
    KelvToolExifLabelWidget *getPanel() const { return m_panel; }
    KelvFilterContainer *getContainer() const { return m_container; }

    static QStringList defaultKeys();

protected:
    // Closing the container is Cancel.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void close();
    // The label layer in the document's layer list, when the document is the label's.
    KelvTextLayer *labelLayerOf(KelvContext *document) const;
    void removeLabelLayer();
    void renderDocument(KelvContext *document);

    QPointer<KelvToolExifLabelWidget> m_panel;
    QPointer<KelvFilterContainer> m_container;
    QPointer<KelvContext> m_document; // the document the tool is open on, null once it closes
    QPointer<KelvContext> m_labelDocument; // the document the label was made in
    QPointer<KelvHistoryMemo> m_labelMemo; // the step that added the label
    bool m_changedBeforeLabel = false; // whether the document had changes before that step
    int m_labelLayerIndex = -1;
    QStringList m_exifKeys;
    QString m_separator = QStringLiteral("<br /> ");
    int m_horizontalAnchor = 1;
    int m_verticalAnchor = 32;
    QString m_alignWord;
    // The margins the panel shows at first.
    int m_horizontalMargin = 5;
    int m_verticalMargin = 5;
    QFont m_font;
    QColor m_colour = QColor(QStringLiteral("#000000"));
    QSizeF m_textSize;
};

#endif // KELVTOOLEXIFLABEL_H
