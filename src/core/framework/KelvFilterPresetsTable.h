#ifndef KELVFILTERPRESETSTABLE_H
#define KELVFILTERPRESETSTABLE_H

#include <QImage>
#include <QStringList>
#include <QTableWidget>
#include <QVector>

// The thumbnail grid of the preset panel: as many columns as fit, each item an icon
// above its caption. Item role 8888 holds the preset name, 9999 the caption of the fill.
class KelvFilterPresetsTable : public QTableWidget
{
    Q_OBJECT

public:
    static constexpr int kPresetNameRole = 8888;
    static constexpr int kDisplayNameRole = 9999;

    explicit KelvFilterPresetsTable(QWidget *parent = nullptr);

    // Takes the three lists (in step) and fills the grid with them.
    void setPresets(const QVector<QImage> &images, const QStringList &displayNames, const QStringList &presetNames);

signals:
    void mouseLeave();
    void mouseEnter();

protected:
    void leaveEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void initViewItemOption(QStyleOptionViewItem *option) const override;

private:
    void layoutGrid();
    void fillGrid();

    bool m_filled = false;
    QVector<QImage> m_images;
    QStringList m_displayNames;
    QStringList m_presetNames;
};

#endif // KELVFILTERPRESETSTABLE_H
