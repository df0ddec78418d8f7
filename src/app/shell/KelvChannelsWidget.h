#ifndef KELVCHANNELSWIDGET_H
#define KELVCHANNELSWIDGET_H

#include <QIcon>
#include <QWidget>

class KelvContext;
class KelvLayer;
class QTableWidget;

// The channels panel of the side bar: the composite, red, green and blue channels and,
// while the active raster layer has one, its mask. A name chooses the channels filters
// change and the canvas shows; an eye shows or hides a channel. The channel sets live in
// the current document; the panel only remembers the highlighted row.
class KelvChannelsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvChannelsWidget(QWidget *parent = nullptr);

    // The channel bits of each colour row: composite, red, green, blue.
    static constexpr int channelBits[4] = {7, 1, 2, 4};
    static constexpr int maskRow = 4;

    QTableWidget *channelsTable() const { return m_table; }
    int selectedRow() const { return m_selectedRow; }

    QSize sizeHint() const override { return QSize(120, 120); }

public slots:
    void updateTable();
    void on_channelsTable_cellClicked(int row, int column);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void clickColourRow(KelvContext *document, KelvLayer *layer, int row, int column);
    void clickMaskRow(KelvContext *document, KelvLayer *layer, int column);
    void highlightSelectedRow();

    QIcon m_eyeIcon;
    QTableWidget *m_table = nullptr;
    int m_selectedRow = 0;
};

#endif // KELVCHANNELSWIDGET_H
