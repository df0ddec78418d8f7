/*
 * Shows a palette as a grid of cells and edits it with the mouse. The constructor fills the
 * palette from the file or the built-in list; a single click then picks a colour or adds the
 * foreground colour, and a left double click on a colour offers to delete it. Both edits end in
 * paletteChanged(), which repaints, saves and lays out again. Painting and hit testing share
 * columns(), so a click meets the cell that is drawn there.
 */
#include "KelvSwatchWidget.h"

#include "KelvCanvas.h"
#include "KelvColorPicker.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvLog.h"
#include "KelvMessageSink.h"
#include "KelvWholeFile.h"

#include <QDataStream>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kCountSize = 4;
constexpr int kRecordSize = 11;
constexpr qint8 kFirstModel = 1; // RGB; 0 is no colour
constexpr qint8 kLastModel = 4;  // HSL

const char *const kBuiltIn[] = {
    "#ff0000", "#ffff00", "#00ff00", "#00ffff", "#0000ff", "#ff00ff", "#ffffff", "#eeeeee", "#e5e5e5",
    "#dcdcdc", "#d2d2d2", "#bfbfbf", "#b5b5b5", "#aaaaaa", "#a0a0a0", "#e60012", "#e4007f", "#959595",
    "#898989", "#7d7d7d", "#707070", "#626262", "#535353", "#1b1b1b", "#f29b76", "#facd89", "#32b16c",
    "#acd598", "#acd598", "#5f52a0", "#8957a1", "#ae5da1", "#ea68a2", "#fff100", "#22ac38", "#009e96",
    "#392482", "#1d2088", "#887612", "#548712", "#365148", "#987413", "#124596", "#984563", "#574896",
    "#124583", "#874589", "#aa8726", "#54871a", "#a3542f", "#9874a3", "#adf245", "#154812", "#2384a1",
    "#ad2384", "#874512", "#1ad284", "#654125", "#87471a", "#145714", "#6a005f", "#0075a9", "#440062",
    "#a40035", "#df2438", "#6a3906", "#7ecef4", "#996c33", "#fff100", "#eb6100", "#001c58", "#f29c9f",
    "#959595", "#535353", "#434343"};

// One 11-byte record: the colour, or an invalid colour when it holds none.
QColor readRecord(const QByteArray &record)
{
    // The leading byte is checked before decoding, so a model outside the accepted range never
    // reaches the stream operator.
    const auto model = qint8(record.at(0));
    if (model < kFirstModel || model > kLastModel)
        return QColor();
    QDataStream stream(record);
    // Reader and writer pin the same stream version, which keeps the record layout fixed whichever
    // Qt runs the program.
    stream.setVersion(QDataStream::Qt_4_7);
    QColor color;
    stream >> color;
    return color;
}

} // namespace

KelvSwatchWidget::KelvSwatchWidget(QWidget *parent)
    : QLabel(parent)
{
    m_pickerCursor = KelvConfig::getInstance()->loadCursor(QStringLiteral("cursor-color-picker.png"), Qt::CrossCursor);
    m_addCursor = KelvConfig::getInstance()->loadCursor(QStringLiteral("tool-bucket-fill.png"), Qt::PointingHandCursor);
    setCursor(m_pickerCursor);
    // Without tracking, moves arrive only while a button is held, and the cursor would not follow
    // the cell under it.
    setMouseTracking(true);
    connect(this, &KelvSwatchWidget::colorPicked, KelvColorPicker::getInstance(),
            &KelvColorPicker::onColorDialogSelected);
    // The built-in colours stand in only for a missing file; one that exists but is damaged leaves
    // just the colours that could be read, perhaps none.
    if (QFile::exists(m_filePath))
        loadSwatches(m_filePath);
    else
        m_palette = builtInPalette();
}

QVector<QColor> KelvSwatchWidget::builtInPalette()
{
    QVector<QColor> palette;
    for (const char *name : kBuiltIn)
        palette.append(QColor(QLatin1String(name)));
    return palette;
}

bool KelvSwatchWidget::loadSwatches(const QString &path)
{
    QFile file(path);
    // Cleared before the file is opened, so a failed open leaves an empty palette, not the former
    // one.
    m_palette.clear();
    if (!file.open(QIODevice::ReadOnly)) {
        KelvLog::Instance()->Log("Cannot open the swatch file %s\n", qPrintable(path));
        return false;
    }
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_7);
    quint32 count = 0;
    stream >> count;
    // The count is trusted only as far as the bytes that follow can hold it.
    const qint64 room = qMax<qint64>(0, file.size() - kCountSize) / kRecordSize;
    // A file of 37 bytes that claims 1000 colours has room for (37 - 4) / 11 = 3, so three are
    // read and the file counts as damaged.
    const qint64 records = qMin<qint64>(count, room);
    bool damaged = stream.status() != QDataStream::Ok || records != count;
    m_palette.reserve(int(records));
    for (qint64 i = 0; i < records; ++i) {
        // The stream keeps no read-ahead, so reading the file directly continues right after the
        // count. Taking whole records keeps the next one aligned even when this one is bad.
        const QByteArray record = file.read(kRecordSize);
        const QColor color = record.size() == kRecordSize ? readRecord(record) : QColor();
        if (color.isValid())
            m_palette.append(color);
        else
            damaged = true;
    }
    if (damaged)
        KelvLog::Instance()->Log("The swatch file %s is damaged: it claims %u colours, %d were read\n",
                                 qPrintable(path), count, int(m_palette.size()));
    return !damaged;
}

bool KelvSwatchWidget::saveSwatches(const QString &path) const
{
    return KelvWholeFile::write(path, [this](QIODevice *file) {
        QDataStream stream(file);
        stream.setVersion(QDataStream::Qt_4_7);
        stream << quint32(m_palette.size());
        for (const QColor &color : m_palette) {
            // The file knows the four classic models only; a wide-gamut colour goes as RGB. Only
            // an RGB colour, wide or not, equals its extended copy: HSV, CMYK and HSL stay.
            const bool rgb = color.toExtendedRgb() == color;
            stream << (rgb ? color.toRgb() : color);
        }
        return stream.status() == QDataStream::Ok;
    });
}

int KelvSwatchWidget::columns() const
{
    // At least one column, since the painting divides by this number.
    return qMax(1, width() / (m_cellSize + m_gap));
}

int KelvSwatchWidget::swatchAt(QPoint point) const
{
    const int step = m_cellSize + m_gap;
    // Negative points must go first, as division rounds towards zero and would put them in cell 0.
    // A point right of the last column would otherwise count as a cell of the next row.
    if (point.x() < 0 || point.y() < 0 || point.x() / step >= columns())
        return -1;
    // With a step of 20 and 10 columns, the point (45, 30) is row 1, column 2: index 12.
    const qint64 index = qint64(columns()) * (point.y() / step) + point.x() / step;
    return index < m_palette.size() ? int(index) : -1;
}

void KelvSwatchWidget::setLayoutWidth(int width)
{
    m_layoutWidth = width;
    const int step = m_cellSize + m_gap;
    const int count = qMax(1, width / step);
    // The extra row always leaves a free cell to click for adding: at 10 columns, 75 colours take
    // 8 rows and 80 take 9. The width is a whole number of steps, so columns() arrives at the same
    // count.
    resize(step * count, step * (int(m_palette.size()) / count + 1));
}

void KelvSwatchWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int step = m_cellSize + m_gap;
    const int count = columns();
    for (int i = 0; i < m_palette.size(); ++i) {
        const QPoint corner(step * (i % count) + 1, step * (i / count) + 1);
        // The black square is larger than the colour by the gap, which leaves a line to the right
        // of and below each cell.
        painter.fillRect(QRect(corner, QSize(step, step)), Qt::black);
        painter.fillRect(QRect(corner, QSize(m_cellSize, m_cellSize)), m_palette[i]);
    }
}

void KelvSwatchWidget::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(swatchAt(event->position().toPoint()) >= 0 ? m_pickerCursor : m_addCursor);
    QLabel::mouseMoveEvent(event);
}

void KelvSwatchWidget::mousePressEvent(QMouseEvent *event)
{
    // Clears a flag left set when the release of a double click did not arrive here, so that this
    // click is not swallowed.
    m_doubleClicked = false;
    QLabel::mousePressEvent(event);
}

void KelvSwatchWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // A double click ends in a second release, which must not pick or add again; the first release
    // has already acted.
    if (m_doubleClicked) {
        m_doubleClicked = false;
        return;
    }
    const int index = swatchAt(event->position().toPoint());
    if (index >= 0)
        emit colorPicked(m_palette[index]);
    else if (event->button() == Qt::LeftButton) // any button picks; only a click adds
        addForegroundColor();
}

void KelvSwatchWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Another button's second click picks as its first did: only clicks change the palette.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    // Set before the question opens, because the release may come while the box is up.
    m_doubleClicked = true;
    const int index = swatchAt(event->position().toPoint());
    if (index >= 0)
        deleteSwatch(index);
}

void KelvSwatchWidget::addForegroundColor()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    KelvCanvas *canvas = document ? document->getCanvas() : nullptr;
    if (!canvas)
        return;
    m_palette.append(canvas->getFgColor());
    paletteChanged();
}

void KelvSwatchWidget::deleteSwatch(int index)
{
    const QString text = tr("Delete this color: ") + m_palette[index].name() + QLatin1Char('?');
    if (KelvMessageSink::question(tr("Alert"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        != QMessageBox::Yes)
        return;
    m_palette.remove(index);
    paletteChanged();
}

void KelvSwatchWidget::paletteChanged()
{
    update();
    // A file that cannot be written leaves the change in memory for this run; saying so
    // once is enough.
    if (!saveSwatches(m_filePath) && !m_writeFailureReported) {
        m_writeFailureReported = true;
        KelvMessageSink::warning(tr("Alert"), tr("The swatches could not be saved to %1.").arg(m_filePath));
    }
    // The number of rows may have changed. The remembered width is used because width() is already
    // rounded down to whole cells and would keep the grid from using the room it was given.
    setLayoutWidth(m_layoutWidth);
}
