/*
 * Computes soft alpha values for the band the user marked as boundary. The alpha picture first
 * serves as a trimap of known foreground, known background and unknown pixels; pixels with a known
 * match of the same colour nearby are then settled, and the rest are estimated from known pixels
 * bordering the band. The estimates overwrite the trimap in place, so classification must be
 * finished before sampling, and sampling before estimating. Smoothing runs last. A stop between
 * these steps leaves the alpha picture in whatever state it has reached.
 */
#include "KelvQuickSelectMatting.h"

#include "KelvQuickSelectData.h"
#include "KelvQuickSelectSmoothing.h"

#include <cmath>
#include <limits>

namespace {

using MattingSample = KelvQuickSelectMatting::Sample;

// Two colours count as the same when their squared distance in fractions is below
// 0.0001, i.e. below 6.5025 in 8-bit steps.
bool sameColor(QRgb p, QRgb q)
{
    // Differences of 2, 1 and 1 give 6 * 10000 = 60000, below 65025, and match; 2, 2 and 0 give
    // 80000 and do not.
    const int r = qRed(p) - qRed(q);
    const int g = qGreen(p) - qGreen(q);
    const int b = qBlue(p) - qBlue(q);
    return qint64(r * r + g * g + b * b) * 10000 < qint64(255 * 255);
}

QRgb *mattingRow(QImage &image, int y)
{
    // scanLine() detaches a shared picture and so may copy it; code that only reads uses
    // constRow(), which does not.
    return reinterpret_cast<QRgb *>(image.scanLine(y));
}

const QRgb *constRow(const QImage &image, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y));
}

MattingSample mattingSampleAt(QRgb color, int x, int y)
{
    return {qRed(color) / 255.0f, qGreen(color) / 255.0f, qBlue(color) / 255.0f, x, y};
}

float colorDistance(const MattingSample &p, const MattingSample &q)
{
    const float r = p.red - q.red;
    const float g = p.green - q.green;
    const float b = p.blue - q.blue;
    return std::sqrt(r * r + g * g + b * b);
}

// exp(-d² / m²) with the results IEEE division gives for m = 0 (not a number for d = 0,
// otherwise exp(-infinity) = 0), without dividing by zero.
float closeness(float distance, float smallest)
{
    if (smallest == 0.0f)
        return distance == 0.0f ? std::numeric_limits<float>::quiet_NaN() : 0.0f;
    // The nearest sample has d = m and gets exp(-1), about 0.37; one twice as far in colour gets
    // exp(-4), about 0.02.
    return std::exp(-(distance * distance) / (smallest * smallest));
}

// Points into the caller's sample list, which must stay unchanged while the choice is in use. The
// distance is the squared one between pixel positions, not between colours.
struct Chosen
{
    const MattingSample *sample;
    int distance;
};

// The samples in list order fill the choice; each later one replaces the first chosen
// sample that lies farther from the pixel than itself.
void choose(const MattingSample &pixel, const std::vector<MattingSample> &samples, std::vector<Chosen> &chosen)
{
    chosen.clear();
    for (const MattingSample &sample : samples) {
        const int dx = sample.x - pixel.x;
        const int dy = sample.y - pixel.y;
        const int distance = dx * dx + dy * dy;
        if (int(chosen.size()) < KelvQuickSelectMatting::kChosenSamples) {
            chosen.push_back({&sample, distance});
            continue;
        }
        // Only the first farther entry gives way, not the farthest: in a full choice beginning
        // with 25 and 100, a sample at 16 replaces the 25 and the 100 stays. The outcome therefore
        // depends on the order of the samples.
        for (Chosen &entry : chosen) {
            if (entry.distance > distance) {
                entry = {&sample, distance};
                break;
            }
        }
    }
}

// The colour distances of the chosen samples to the pixel; returns the smallest, 1e10
// when none is chosen.
float distances(const MattingSample &pixel, const std::vector<Chosen> &chosen, std::vector<float> &out)
{
    // The output runs parallel to the choice, so one index finds both a sample and its colour
    // distance.
    out.clear();
    float smallest = 1e10f;
    for (const Chosen &entry : chosen) {
        out.push_back(colorDistance(pixel, *entry.sample));
        smallest = qMin(smallest, out.back());
    }
    return smallest;
}

// True when a 4-neighbour inside the picture is unknown.
bool hasUnknownNeighbour(const QImage &trimap, int x, int y)
{
    const int width = trimap.width();
    const int height = trimap.height();
    constexpr QRgb unknown = KelvQuickSelectMatting::kUnknown;
    // Each bounds test stands before its read, so pixels at the picture's edge never reach outside
    // it.
    return (x > 0 && constRow(trimap, y)[x - 1] == unknown) || (x + 1 < width && constRow(trimap, y)[x + 1] == unknown)
        || (y > 0 && constRow(trimap, y - 1)[x] == unknown)
        || (y + 1 < height && constRow(trimap, y + 1)[x] == unknown);
}

} // namespace

bool KelvQuickSelectMatting::buildTrimap(KelvQuickSelectData &data)
{
    QImage &trimap = data.alphaImage;
    const int width = trimap.width();
    const int height = trimap.height();
    // Zero means not yet classified until the end of this method, so none of the three trimap
    // values may be zero. The previous alpha is lost here.
    trimap.fill(0);
    std::vector<int> queue;
    for (int y = 0; y < height; ++y) {
        if (data.isStopRequested())
            return false;
        const QRgb *marks = constRow(data.marksImage, y);
        QRgb *line = mattingRow(trimap, y);
        for (int x = 0; x < width; ++x) {
            // Red wins over green and green over blue where a mark has several channels. Red
            // pixels also become the seeds of the fill below.
            if (qRed(marks[x])) {
                line[x] = kKnownForeground;
                queue.push_back(y * width + x);
            } else if (qGreen(marks[x])) {
                line[x] = kUnknown;
            } else if (qBlue(marks[x])) {
                line[x] = kKnownBackground;
            }
        }
    }
    if (!data.reportStep(tr("Alpha Extracting .."), 10))
        return false;

    QRgb *pixels = mattingRow(trimap, 0);
    const qsizetype stride = trimap.bytesPerLine() / qsizetype(sizeof(QRgb));
    // The fill spreads foreground from the red marks over unmarked pixels and halts at green and
    // blue ones. It moves only to 4-neighbours, so it cannot slip between band pixels that touch
    // diagonally. The loop uses an index because the queue grows, and may move in memory, while it
    // is being read.
    for (size_t head = 0; head < queue.size(); ++head) {
        const int u = queue[head];
        const int x = u % width;
        const int y = u / width;
        if (head % size_t(width) == 0 && data.isStopRequested())
            return false;
        const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto &[nx, ny] : around) {
            if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                continue;
            QRgb &pixel = pixels[ny * stride + nx];
            if (pixel == 0) {
                // Setting the pixel before queueing it keeps it from being queued twice, which
                // bounds the queue by the number of pixels.
                pixel = kKnownForeground;
                queue.push_back(ny * width + nx);
            }
        }
    }
    if (!data.reportStep(tr("Alpha Extracting .."), 20))
        return false;

    for (int y = 0; y < height; ++y) {
        if (data.isStopRequested())
            return false;
        QRgb *line = mattingRow(trimap, y);
        for (int x = 0; x < width; ++x) {
            // What the fill did not reach is background; without any red mark that is every pixel
            // outside the green band.
            if (line[x] == 0)
                line[x] = kKnownBackground;
        }
    }
    return true;
}

// Settles unknown pixels by copying the class of a known pixel of the same colour. Passes repeat
// until one changes nothing, which must happen since every change uses up an unknown pixel.
// Results are written in place, so a pixel settled now can already serve the next one in the same
// pass.
bool KelvQuickSelectMatting::propagate(KelvQuickSelectData &data)
{
    QImage &trimap = data.alphaImage;
    const QImage &image = data.workingImage;
    const int width = trimap.width();
    const int height = trimap.height();
    for (bool changed = true; changed;) {
        changed = false;
        if (data.isStopRequested())
            return false;
        for (int y = 0; y < height; ++y) {
            if (data.isStopRequested())
                return false;
            QRgb *line = mattingRow(trimap, y);
            const QRgb *colors = constRow(image, y);
            for (int x = 0; x < width; ++x) {
                if (line[x] != kUnknown)
                    continue;
                // Candidates lie on a grid of 4-pixel steps reaching 16 pixels each way, from top
                // to bottom and left to right. Pixel (100, 50) tries (84, 34) first, then (88,
                // 34). The first match decides, and the loop condition then ends the outer search
                // that the inner break cannot leave.
                for (int dy = -4; dy <= 4 && line[x] == kUnknown; ++dy) {
                    const int cy = y + 4 * dy;
                    if (cy < 0 || cy >= height)
                        continue;
                    const QRgb *candidates = constRow(trimap, cy);
                    const QRgb *candidateColors = constRow(image, cy);
                    for (int dx = -4; dx <= 4; ++dx) {
                        const int cx = x + 4 * dx;
                        if ((dx == 0 && dy == 0) || cx < 0 || cx >= width || candidates[cx] == kUnknown)
                            continue;
                        if (sameColor(colors[x], candidateColors[cx])) {
                            line[x] = candidates[cx];
                            changed = true;
                            break;
                        }
                    }
                }
            }
        }
    }
    return true;
}

int KelvQuickSelectMatting::estimate(const MattingSample &pixel, const std::vector<MattingSample> &foreground,
                                     const std::vector<MattingSample> &background)
{
    struct Pair
    {
        float alpha;
        float score;
    };
    std::vector<Chosen> chosenForeground;
    std::vector<Chosen> chosenBackground;
    // Foreground and background samples are chosen separately by position; colour enters only
    // afterwards, when pairs are formed from the two choices.
    choose(pixel, foreground, chosenForeground);
    choose(pixel, background, chosenBackground);
    std::vector<float> foregroundDistances;
    std::vector<float> backgroundDistances;
    const float nearestForeground = distances(pixel, chosenForeground, foregroundDistances);
    const float nearestBackground = distances(pixel, chosenBackground, backgroundDistances);

    Pair pairs[kPairs];
    int listed = 0;
    for (size_t i = 0; i < chosenForeground.size(); ++i) {
        const MattingSample &f = *chosenForeground[i].sample;
        const float dF = foregroundDistances[i];
        for (size_t j = 0; j < chosenBackground.size(); ++j) {
            const MattingSample &b = *chosenBackground[j].sample;
            const float dB = backgroundDistances[j];
            // Alpha is the background's share of the two colour distances: 0.1 to the foreground
            // and 0.3 to the background give 0.75. The lower bound on the sum turns two zero
            // distances into alpha 0 instead of a division by zero.
            const float alpha = dB / qMax(dF + dB, 1e-6f);
            // What remains after mixing both samples with this alpha; a mix that reproduces the
            // pixel leaves zero in all three channels.
            const float r = pixel.red - (alpha * f.red + (1 - alpha) * b.red);
            const float g = pixel.green - (alpha * f.green + (1 - alpha) * b.green);
            const float bl = pixel.blue - (alpha * f.blue + (1 - alpha) * b.blue);
            const float score = closeness(dF, nearestForeground) * closeness(dB, nearestBackground)
                * (r * r + g * g + bl * bl);
            // The first kPairs pairs enter whatever their score. A later one replaces the first
            // listed pair with a larger score, so low scores are kept.
            if (listed < kPairs) {
                pairs[listed++] = {alpha, score};
                continue;
            }
            // A score that is not a number never compares larger.
            for (Pair &pair : pairs) {
                if (pair.score > score) {
                    pair = {alpha, score};
                    break;
                }
            }
        }
    }
    // Without samples on one of the sides there are no pairs, and the pixel becomes fully
    // background. This also avoids dividing by zero below.
    if (listed == 0)
        return 0;
    float sum = 0;
    for (int k = 0; k < listed; ++k)
        sum += pairs[k].alpha;
    return KelvQuickSelectSmoothing::alphaByte(sum / listed);
}

bool KelvQuickSelectMatting::extractAlpha(KelvQuickSelectData &data)
{
    if (!data.hasPictures())
        return false;
    const QString text = tr("Alpha Extracting ..");
    data.reportPainting(false);
    if (!data.reportStep(text, 0))
        return false;

    if (!buildTrimap(data))
        return false;
    if (!data.reportStep(text, 30))
        return false;
    if (!propagate(data))
        return false;
    if (!data.reportStep(text, 40))
        return false;

    QImage &trimap = data.alphaImage;
    const QImage &image = data.workingImage;
    const int width = trimap.width();
    const int height = trimap.height();
    std::vector<MattingSample> foreground;
    std::vector<MattingSample> background;
    std::vector<MattingSample> band;
    for (int y = 0; y < height; ++y) {
        if (data.isStopRequested())
            return false;
        const QRgb *line = constRow(trimap, y);
        const QRgb *colors = constRow(image, y);
        for (int x = 0; x < width; ++x) {
            // Only known pixels touching the band become samples. No pixel is unclassified any
            // more, so one that is neither unknown nor foreground must be background. The row
            // order of these lists matters, as choose() depends on it.
            if (line[x] == kUnknown)
                band.push_back(mattingSampleAt(colors[x], x, y));
            else if (hasUnknownNeighbour(trimap, x, y))
                (line[x] == kKnownForeground ? foreground : background).push_back(mattingSampleAt(colors[x], x, y));
        }
    }
    if (!data.reportStep(text, 50))
        return false;

    // Each band pixel depends only on the samples, so the estimates may be written as
    // they come.
    int lastRow = -1;
    for (const MattingSample &pixel : band) {
        // The band was gathered row by row, so this tests the flag once per row that has band
        // pixels; the starting -1 matches no row and makes the first pixel test it too.
        if (pixel.y != lastRow && data.isStopRequested())
            return false;
        lastRow = pixel.y;
        const quint32 value = quint32(estimate(pixel, foreground, background));
        // The multiplication copies the value into all three channels: 128 becomes 0xFF808080. It
        // needs a value of 0 to 255, or one channel would spill into the next. Pixels outside the
        // band keep their trimap value as alpha.
        mattingRow(trimap, pixel.y)[pixel.x] = 0xFF000000u | (value * 0x010101u);
    }
    if (!data.reportStep(text, 60) || !data.reportStep(text, 70))
        return false;
    if (!KelvQuickSelectSmoothing::smoothAlpha(data, kSmoothingRounds, false, text, {75, 80}))
        return false;
    // Reached only when every step has completed, so the view changes to the matte only for a
    // finished result.
    data.reportMatteView();
    data.reportRefresh();
    data.reportProgress(tr("Alpha Extract done .."), 0);
    data.reportPainting(true);
    return true;
}
