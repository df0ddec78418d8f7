/*
 * Makes brush tips, either computed from a radial profile or read from PNG files, and samples them
 * between cells. Round tips go through roundTable, a lookup by distance, which createRoundBrush
 * spreads over the square of cells. Image tips come from loadImageBrush and are resized by
 * resampled. The create and load functions return raw pointers that the caller must look after.
 * Resizing yields a new tip and leaves the old one as it was.
 */
#include "KelvBrush.h"

#include "KelvConfig.h"
#include "KelvLog.h"

#include <QDir>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

const char kHardIcon[] = "./data/skin/kelvari_replace_style/icon/brushes/hard.png";
const char kSoftIcon[] = "./data/skin/kelvari_replace_style/icon/brushes/soft.png";

// The radial profile of a round tip at distance x from the centre: 1 at the centre,
// 0 from the radius on; the exponent k sets how long it stays near 1.
double roundProfile(double x, double radius, double k)
{
    if (x > radius)
        return 0.0;
    // Two parabolas that meet at u = 0.5 with the value 0.5, so the fall is smooth. With k = 1 a
    // point at a quarter of the radius gives 1 - 2 x 0.0625 = 0.875.
    const double u = std::pow(x / radius, k);
    if (u > 0.5)
        return 2.0 * (1.0 - u) * (1.0 - u);
    return 1.0 - 2.0 * u * u;
}

} // namespace

// The profile averaged over a running box of four samples, which softens even a hard
// edge over three quarters of a pixel.
std::vector<double> KelvBrush::roundTable(double radius, float hardness)
{
    const double outer = radius + 1.0;
    // Four entries a pixel, out to beyond the corner of the square. Radius 10 gives 68, while
    // createRoundBrush reads no further than index 43.
    const int entries = int(4.0 * std::ceil(std::sqrt(2.0 * std::pow(std::ceil(outer), 2.0)) + 1.0));
    std::vector<double> table(size_t(entries), 0.0);
    // Full hardness would divide by zero; the huge exponent makes the profile a step instead.
    // Hardness 0.5 gives 0.8 and hardness 0 gives 0.4.
    const double k = (1.0 - hardness < 4e-7) ? 1000000.0 : 0.4 / (1.0 - hardness);

    double box[4];
    double sum = 0.0;
    // The box starts with four samples placed evenly about the centre, at distances 0.375, 0.125,
    // 0.125 and 0.375.
    for (int j = 0; j < 4; ++j) {
        box[j] = roundProfile(std::abs((j + 0.5) * 0.25 - 0.5), radius, k);
        sum += box[j];
    }
    // Each step replaces the oldest of the four samples and goes on past the radius until the box
    // is empty. A fully hard tip of radius 10 gets 0.75, 0.5 and 0.25 at entries 40 to 42, then 0.
    // The cap at 1 absorbs rounding errors of the running sum.
    for (int i = 0; i < entries && (i / 4.0 < radius || sum > 1e-5); ++i) {
        sum -= box[i % 4];
        box[i % 4] = roundProfile(i / 4.0, radius, k);
        sum += box[i % 4];
        table[size_t(i)] = std::min(1.0, sum / 4.0);
    }
    return table;
}

// m_size must stay declared ahead of m_mask, because the allocation reads it.
KelvBrush::KelvBrush(int diameter, float hardness)
    : m_diameter(diameter)
    , m_nativeDiameter(diameter)
    , m_size(diameter + 2)
    , m_mask(new float[size_t(m_size) * size_t(m_size)])
    , m_hardness(hardness)
{
    std::memset(m_mask.get(), 0xC0, sizeof(float) * size_t(m_size) * size_t(m_size));
}

KelvBrush::~KelvBrush() = default;

float KelvBrush::sampleBilinear(int column, int row, float fx, float fy) const
{
    // The cell to the right and the one below are read too, so the last column and row cannot be a
    // starting cell.
    if (column < 0 || row < 0 || column >= m_size - 1 || row >= m_size - 1)
        return 0.0f;
    const float *top = m_mask.get() + size_t(row) * size_t(m_size) + size_t(column);
    const float *bottom = top + m_size;
    const float v = top[1] * fx * (1 - fy) + top[0] * (1 - fx) * (1 - fy) + bottom[0] * (1 - fx) * fy
                    + bottom[1] * fx * fy;
    // Negative cells take part in the sum and the clamp lifts the result to 0: halfway between a
    // cell of 1 and one of -1 the coverage is 0.
    return std::clamp(v, 0.0f, 1.0f);
}

KelvBrush *KelvBrush::createWithHardness(float hardness)
{
    // The same object comes back here, not a copy, so a caller that deletes the old tip must
    // compare the pointers first.
    if (!isRound())
        return this;
    return createRoundBrush(m_diameter, hardness);
}

KelvBrush *KelvBrush::createWithDiameter(int diameter)
{
    if (isRound())
        return createRoundBrush(diameter, m_hardness);
    // A resized tip resized again starts from the file, so errors do not add up.
    if (!m_fileName.isEmpty() && m_diameter != m_nativeDiameter) {
        // The reloaded tip lives just for this call; the resampled one has cells of its own.
        if (std::unique_ptr<KelvBrush> native{loadImageBrush(m_fileName)})
            return native->resampled(diameter);
    }
    return resampled(diameter);
}

KelvBrush *KelvBrush::resampled(int diameter) const
{
    auto *tip = new KelvBrush(diameter, 1.0f);
    tip->m_nativeDiameter = m_nativeDiameter;
    tip->m_fileName = m_fileName;
    const int n = tip->m_size, m = m_size;
    float *target = tip->m_mask.get();
#pragma omp parallel for schedule(static)
    for (int y = 0; y < n; ++y) {
        // Positions scale by the table sizes, not the diameters. From 50 to 100 cells, cell 15
        // reads at 7.5, midway between cells 7 and 8. Since sampleBilinear clamps, cells that were
        // negative become 0 in the new tip.
        const double sy = double(y) * m / n;
        for (int x = 0; x < n; ++x) {
            const double sx = double(x) * m / n;
            target[size_t(y) * size_t(n) + size_t(x)] =
                sampleBilinear(int(sx), int(sy), float(sx - int(sx)), float(sy - int(sy)));
        }
    }
    return tip;
}

KelvBrush *KelvBrush::createRoundBrush(int diameter, float hardness)
{
    // Keeps the radius above zero, which roundProfile divides by.
    diameter = std::max(diameter, 1);
    auto *tip = new KelvBrush(diameter, hardness);
    const double radius = diameter / 2.0;
    const double outer = radius + 1.0;
    const std::vector<double> table = roundTable(radius, hardness);

    // For an even diameter the centre cell sits half a cell off the geometric centre.
    const int centre = int(std::ceil(radius));
    const int size = tip->m_size;
    for (int b = 0; b < size; ++b) {
        for (int a = 0; a < size; ++a) {
            const double dx = a - centre, dy = b - centre;
            const double t = std::sqrt(dx * dx + dy * dy);
            // Cells at or beyond outer keep the constructor's negative fill and so count as
            // outside. For diameter 20 the centre is 10 and outer is 11: column 20 on the centre
            // row reads entry 40, column 21 stays outside.
            if (t < outer)
                tip->m_mask[size_t(b) * size_t(size) + size_t(a)] = float(table[size_t(std::floor(4.0 * t))]);
        }
    }

    // The type and the name switch at different hardnesses: 0.7 gives RoundSoft, but the name and
    // icon of the hard tip.
    tip->m_type = hardness >= 1.0f ? RoundHard : RoundSoft;
    const bool hard = hardness >= 0.5f;
    tip->m_name = hard ? QStringLiteral("Hard Round") : QStringLiteral("Soft Round");
    tip->m_icon = QIcon(KelvConfig::getStyleImageName(QLatin1String(hard ? kHardIcon : kSoftIcon)));
    return tip;
}

int KelvBrush::diameterInFileName(const QString &fileName)
{
    const int hyphen = fileName.lastIndexOf(QLatin1Char('-'));
    // The last four characters are taken to be the extension without a look at them. "star-48.png"
    // has its hyphen at 4 and suffix at 7, which leaves "48".
    const int suffix = fileName.size() - 4;
    if (hyphen < 0 || suffix <= hyphen)
        return 0;
    bool number = false;
    const int diameter = fileName.mid(hyphen + 1, suffix - hyphen - 1).toInt(&number, 10);
    return number ? diameter : 0;
}

KelvBrush *KelvBrush::loadImageBrush(const QString &fileName)
{
    const int diameter = diameterInFileName(fileName);
    if (diameter <= 0)
        return nullptr;
    if (diameter > kLargestImageDiameter) {
        KelvLog::Instance()->Log("Brush tip %s skipped: diameter %d is above %d\n", qPrintable(fileName), diameter,
                                 kLargestImageDiameter);
        return nullptr;
    }
    QImageReader reader(fileName);
    // Refuses a wrong width before the pixels are decoded. A reader that cannot tell the size
    // passes, so the width is tested again on the decoded image.
    if (reader.size().isValid() && reader.size().width() != diameter + 2)
        return nullptr;
    const QImage file = reader.read();
    if (file.isNull() || file.width() != diameter + 2)
        return nullptr;
    const QImage image = file.convertToFormat(QImage::Format_ARGB32);

    auto *tip = new KelvBrush(diameter, 1.0f);
    const int size = tip->m_size;
    // The height need not match: missing rows keep the negative fill, surplus ones are ignored.
    const int rows = std::min(size, image.height());
    float *mask = tip->m_mask.get();
#pragma omp parallel for schedule(static)
    for (int y = 0; y < rows; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // Brightness is the coverage, white being 1. Alpha matters solely where it is 0, which
        // marks the cell as outside.
        for (int x = 0; x < size; ++x)
            mask[size_t(y) * size_t(size) + size_t(x)] = qAlpha(line[x]) == 0 ? -1.0f : qGray(line[x]) / 255.0f;
    }

    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    const int hyphen = fileName.lastIndexOf(QLatin1Char('-'));
    // The text between the last slash and the last hyphen; without a slash, -1 + 1 starts it at
    // the first character.
    tip->m_name = fileName.mid(slash + 1, hyphen - slash - 1);
    tip->m_icon = QIcon(fileName);
    tip->m_fileName = fileName;
    return tip;
}

void KelvBrush::loadImageBrushes(QVector<KelvBrush *> &list, const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return;
    const QStringList files = dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // Files that are refused leave no gap or null in the list. The tips are appended to what
        // it already holds, and nothing here deletes them.
        if (KelvBrush *tip = loadImageBrush(dir.filePath(file)))
            list.append(tip);
    }
}
