// The render of KelvRawSource: white balance as channel multipliers, the turn upright,
// the layouts of diagonal and doubled-row sensors, false-colour suppression and the
// conversion of camera colours to linear sRGB.

#include "KelvRawSource.h"

#include "KelvLog.h"

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// The white level of the working samples. Lines read from the sensor and interpolated doubled rows
// are clipped to it; the chroma step and the final matrix are not, so the finished picture can
// hold values outside 0 to 65535.
constexpr float kRenderTopLevel = 65535.0f;

// 0 to 65535; a value that is not a number gives 0.
inline float clipLevel(float v)
{
    return v > 0.0f ? (v < kRenderTopLevel ? v : kRenderTopLevel) : 0.0f;
}

// a / b rounded up, for a >= 0 and b > 0.
inline int ceilDiv(int a, int b)
{
    // For example, 7 columns at step 2 give 3 + 1 = 4 elements; the last one stands for a partly
    // covered step, and readLine pulls its column back when it would run off the sensor.
    return a / b + (a % b > 0 ? 1 : 0);
}

// The quarter turns, which swap the frame's rows and columns against the buffer's.
bool isTurned(int rotation)
{
    return rotation == 90 || rotation == 270;
}

// An upright frame of rows x cols laid onto the buffer's three planes turned by `rotation`.
struct TurnedFrame
{
    // Pointers into the buffer's own row tables: the frame owns nothing and must not outlive the
    // buffer.
    float *const *planes[3];
    int rotation;
    int rows;
    int cols;

    TurnedFrame(KelvRawRgbBuffer &buffer, int turn, int frameRows, int frameCols)
        : planes{buffer.rows(0), buffer.rows(1), buffer.rows(2)}
        , rotation(turn)
        , rows(frameRows)
        , cols(frameCols)
    {
    }

    // Maps an upright frame position to its place in the turned buffer, without a range check.
    // With 3 rows and 5 columns, pixel (0, 0) lands at buffer row 0, column 2 for 90 (a clockwise
    // turn) and at row 4, column 0 for 270. A rotation other than 90, 180 or 270 leaves the
    // position as it is.
    float &at(int plane, int y, int x) const
    {
        float *const *p = planes[plane];
        switch (rotation) {
        case 90:
            return p[x][rows - 1 - y];
        case 180:
            return p[rows - 1 - y][cols - 1 - x];
        case 270:
            return p[cols - 1 - x][y];
        default:
            return p[y][x];
        }
    }

    // Pixel (y, x) of the frame from element k of a line's three colours.
    void put(int y, int x, const float *const line[3], int k) const
    {
        for (int c = 0; c < 3; ++c)
            at(c, y, x) = line[c][k];
    }
};

// Completes the odd rows of a doubled-row frame of `lines` placed lines (even rows), in
// ascending order of the line that computes them.
void completeD1xRows(const TurnedFrame &frame, int lines)
{
    const auto average = [&](int target, int a, int b) {
        for (int c = 0; c < 3; ++c)
            for (int x = 0; x < frame.cols; ++x)
                frame.at(c, target, x) = (frame.at(c, a, x) + frame.at(c, b, x)) / 2;
    };
    // The frame has 2 * lines - 1 rows, and line n sits on row 2n. Row 1 and the last two odd rows
    // become the mean of their two neighbours, because the four-row formula would reach past the
    // placed rows there or, for the last but one, is passed over. With 5 lines, rows 1, 5 and 7
    // are means and row 3 uses the formula.
    for (int n = 1; n < lines; ++n) {
        const int row = 2 * n;
        if (n <= 2 || n == lines - 1)
            average(row - 1, row, row - 2);
        if (n == lines - 1 && n >= 2) {
            average(row - 3, row - 2, row - 4);
        } else if (n > 2) {
            // Row - 3 lies between the placed rows row - 4 and row - 2. Only even rows are read,
            // so a mean written earlier to an odd row, such as row 3 at n = 2, is simply replaced.
            for (int c = 0; c < 3; ++c) {
                for (int x = 0; x < frame.cols; ++x) {
                    const float v = 0.5625f * frame.at(c, row - 2, x) - 0.0625f * frame.at(c, row, x)
                                    + 0.5625f * frame.at(c, row - 4, x) - 0.0625f * frame.at(c, row - 6, x);
                    // The weights add up to 1, but the negative ones can push the result past its
                    // neighbours: rows of 0, 100, 100 and 0 give 112.5, stored as 112. Hence the
                    // clip, which the plain means do not need.
                    frame.at(c, row - 3, x) = clipLevel(std::trunc(v));
                }
            }
        }
    }
}

// Fills the pixels between the placed ones of a diagonal sensor's frame.
void fillDiagonalGaps(KelvRawRgbBuffer &buffer, int rotation)
{
    const int bw = buffer.width();
    const int bh = buffer.height();
    if (bw < 2 || bh < 2)
        return;
    // The placed pixels form a checkerboard: renderLines puts them where upright row + column is
    // even. Turning the frame can flip that parity in the buffer, and a is 1 when the placed
    // pixels end up where buffer row + column is odd. For 90 the buffer column is bw - 1 - y, so
    // an even bw flips it.
    const int a = ((rotation == 90 && bw % 2 == 0) || (rotation == 180 && (bw % 2 != bh % 2))
                   || (rotation == 270 && bh % 2 == 0))
                      ? 1
                      : 0;
    float *const *planes[3] = {buffer.rows(0), buffer.rows(1), buffer.rows(2)};
    // Fills the gaps of the top or bottom row from the three placed neighbours they have: left,
    // right and the one in the adjoining row.
    const auto edgeFill = [&](int row, int from, int neighbourRow) {
        for (int j = from; j < bw - 1; j += 2)
            for (auto *p : planes)
                p[row][j] = (p[neighbourRow][j] + p[row][j + 1] + p[row][j - 1]) / 3;
    };
    edgeFill(0, 1 + a, 1);
    for (int i = 1; i < bh - 1; ++i) {
        // The first gap of row i at column 1 or later. With a = 0 the gaps are where row + column
        // is odd, so row 1 starts at column 2 and row 2 at column 1.
        const int start = 2 - ((a + i + 1) % 2);
        for (int j = start; j < bw - 1; j += 2) {
            float dh = 0.0f;
            float dv = 0.0f;
            for (auto *p : planes) {
                dh += std::fabs(p[i][j + 1] - p[i][j - 1]);
                dv += std::fabs(p[i + 1][j] - p[i - 1][j]);
            }
            // The direction with the smaller difference weighs more, and the differences are
            // summed over the three planes so that the colours share one pair of weights. With dh
            // = 0 and dv = 99 the weights are 1 and 0.01, so the pixel comes almost wholly from
            // its left and right neighbours. The added 1 avoids a division by zero on flat areas.
            // The four neighbours are placed pixels, so filling in place does not feed one filled
            // gap into another.
            const float eh = 1.0f / (1.0f + dh);
            const float ev = 1.0f / (1.0f + dv);
            for (auto *p : planes)
                p[i][j] = (eh * (p[i][j + 1] + p[i][j - 1]) + ev * (p[i + 1][j] + p[i - 1][j])) / (2 * (eh + ev));
        }
        // A row whose first inner gap is column 2 also has a gap at column 0, which has no left
        // neighbour.
        if (start == 2)
            for (auto *p : planes)
                p[i][0] = (p[i + 1][0] + p[i - 1][0] + p[i][1]) / 3;
        if ((a + i + bw) % 2 == 0)
            for (auto *p : planes)
                p[i][bw - 1] = (p[i + 1][bw - 1] + p[i - 1][bw - 1] + p[i][bw - 2]) / 3;
    }
    // The same parity for the bottom row: with a = 0 and an even bh its index is odd, so its gaps
    // are on even columns and the fill starts at column 2.
    const int b = ((a == 1 && bh % 2 == 1) || (a == 0 && bh % 2 == 0)) ? 1 : 0;
    edgeFill(bh - 1, 1 + b, bh - 2);
}

// One row of a picture in YIQ.
struct YiqRow
{
    std::vector<float> y, i, q;

    explicit YiqRow(int width)
        : y(size_t(width))
        , i(size_t(width))
        , q(size_t(width))
    {
    }

    // Overwrites the row's three arrays. Its vectors are as long as the picture is wide, so the
    // source rows must hold at least that many values.
    void convert(const float *r, const float *g, const float *b)
    {
        for (size_t j = 0; j < y.size(); ++j) {
            const double vr = r[j], vg = g[j], vb = b[j];
            y[j] = float(0.299 * vr + 0.587 * vg + 0.114 * vb);
            i[j] = float(0.596 * vr - 0.275 * vg - 0.321 * vb);
            q[j] = float(0.212 * vr - 0.523 * vg + 0.311 * vb);
        }
    }
};

// The filtered chroma of one row.
struct ChromaRow
{
    std::vector<float> i, q;

    explicit ChromaRow(int width)
        : i(size_t(width))
        , q(size_t(width))
    {
    }
};

inline float median3(float a, float b, float c)
{
    // For 5, 1 and 3 this is max(1, min(5, 3)) = 3.
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

// The median of the 3 x 3 values around each column 1 to width - 3 of the middle row, from
// the rows above, at and below; the other columns take the middle row's value. Each
// column's three values are sorted first: the median of nine is then the median of the
// largest low, the middle middle and the smallest high of three neighbouring columns.
void median9(const float *above, const float *at, const float *below, float *out, int width,
             std::vector<float> &scratch)
{
    // One allocation holds the three sorted arrays one after the other and is reused from row to
    // row.
    scratch.resize(size_t(width) * 3);
    float *lo = scratch.data();
    float *mid = lo + width;
    float *hi = mid + width;
    for (int j = 0; j < width; ++j) {
        const float a = above[j], b = at[j], c = below[j];
        lo[j] = std::min({a, b, c});
        hi[j] = std::max({a, b, c});
        mid[j] = median3(a, b, c);
    }
    // Sorted columns (1, 4, 7), (2, 5, 8) and (3, 6, 9) give largest low 3, middle of the middles
    // 5 and smallest high 7, whose median is 5, the median of all nine.
    for (int j = 1; j < width - 2; ++j)
        out[j] = median3(std::max({lo[j - 1], lo[j], lo[j + 1]}), median3(mid[j - 1], mid[j], mid[j + 1]),
                         std::min({hi[j - 1], hi[j], hi[j + 1]}));
    out[0] = at[0];
    // The lower limit of 1 keeps the start valid for narrow rows: a width of 1 copies nothing more
    // here, and a width of 2 copies column 1.
    for (int j = std::max(1, width - 2); j < width; ++j)
        out[j] = at[j];
}

// The false-colour suppression of the rows [first, end) of a picture of `height` rows,
// exactly as one pass over rows 1 to height - 2 would do it: rows outside the band are
// read from `original`, their values from before the suppression began.
class FalseColourBand
{
public:
    using OriginalRow = std::function<const float *(int plane, int row)>;

    FalseColourBand(KelvRawRgbBuffer &buffer, OriginalRow original)
        : m_buffer(buffer)
        , m_original(std::move(original))
        , m_width(buffer.width())
        , m_plain(3, YiqRow(m_width))
        , m_filtered(3, ChromaRow(m_width))
    {
    }

    // Walks down the band with three rows of plain and three of filtered chroma. A row can be
    // finished only once the filtered rows above and below it exist, and filtering a row needs the
    // plain rows around it, so finishing lags one row behind filtering and filtering one behind
    // conversion. Needs 1 <= first < end <= height - 1.
    void run(int first, int end)
    {
        m_first = first;
        m_end = end;
        const int last = m_buffer.height() - 1;
        // Row first - 1 takes part in the mean of the first row, so it has to be filtered too,
        // which needs row first - 2. When first is 1 that row does not exist, and filter copies
        // the picture's first row instead.
        if (first - 1 > 0)
            convert(first - 2);
        convert(first - 1);
        convert(first);
        filter(first - 1);
        for (int i = first; i < end; ++i) {
            // Row i + 1 is converted before it is rewritten; at this point the band has written
            // rows only up to i - 2, so the filter works on unfiltered input.
            convert(i + 1);
            filter(i);
            if (i > first)
                finish(i - 1);
        }
        // The row after the band is filtered for the mean of row end - 1. Its own lower neighbour
        // is needed only when it is not the last row of the picture.
        if (end < last)
            convert(end + 1);
        filter(end);
        finish(end - 1);
    }

private:
    // Three consecutive rows fall into three different slots, and row r + 1 takes over the slot of
    // row r - 2. The order of steps in run depends on this: a slot must not be reused while a
    // pending filter or finish still reads it.
    static size_t slot(int row) { return size_t(row % 3); }

    // Rows of this band come straight from the buffer; rows outside it may already have been
    // rewritten by another thread and go through m_original.
    const float *source(int plane, int row) const
    {
        return row >= m_first && row < m_end ? m_buffer.row(plane, row) : m_original(plane, row);
    }

    void convert(int row) { m_plain[slot(row)].convert(source(0, row), source(1, row), source(2, row)); }

    // The filtered chroma of a row: its plain chroma on the first and last rows, else the
    // 3 x 3 median.
    void filter(int row)
    {
        const YiqRow &at = m_plain[slot(row)];
        ChromaRow &out = m_filtered[slot(row)];
        if (row == 0 || row == m_buffer.height() - 1) {
            out.i = at.i;
            out.q = at.q;
            return;
        }
        const YiqRow &above = m_plain[slot(row - 1)];
        const YiqRow &below = m_plain[slot(row + 1)];
        median9(above.i.data(), at.i.data(), below.i.data(), out.i.data(), m_width, m_scratch);
        median9(above.q.data(), at.q.data(), below.q.data(), out.q.data(), m_width, m_scratch);
    }

    // New chroma for a row from the 3 x 3 mean of the filtered chroma, with its own Y.
    void finish(int row)
    {
        const ChromaRow *rows[3] = {&m_filtered[slot(row - 1)], &m_filtered[slot(row)], &m_filtered[slot(row + 1)]};
        const std::vector<float> &y = m_plain[slot(row)].y;
        float *r = m_buffer.row(0, row);
        float *g = m_buffer.row(1, row);
        float *b = m_buffer.row(2, row);
        // The first and last columns lack a neighbour for the mean and keep their colours. The
        // luma was stored when the row was converted, so overwriting the row here loses nothing
        // that is still needed.
        for (int j = 1; j < m_width - 1; ++j) {
            double sumI = 0.0;
            double sumQ = 0.0;
            for (const ChromaRow *c : rows) {
                sumI += double(c->i[size_t(j - 1)]) + double(c->i[size_t(j)]) + double(c->i[size_t(j + 1)]);
                sumQ += double(c->q[size_t(j - 1)]) + double(c->q[size_t(j)]) + double(c->q[size_t(j + 1)]);
            }
            const double i = float(sumI / 9);
            const double q = float(sumQ / 9);
            const double luma = y[size_t(j)];
            r[j] = float(luma + 0.956 * i + 0.621 * q);
            g[j] = float(luma - 0.272 * i - 0.647 * q);
            b[j] = float(luma - 1.105 * i + 1.702 * q);
        }
    }

    KelvRawRgbBuffer &m_buffer;
    OriginalRow m_original;
    int m_width;
    int m_first = 0;
    int m_end = 0;
    std::vector<YiqRow> m_plain;
    std::vector<ChromaRow> m_filtered;
    std::vector<float> m_scratch;
};

} // namespace

void KelvRawSource::suppressFalseColour(KelvRawRgbBuffer &buffer)
{
    const int height = buffer.height();
    const int width = buffer.width();
    if (height < 4 || width < 1)
        return;
    // The first and last rows are not rewritten. With a height of 12 and 4 threads, 10 rows make
    // bands of 2 starting at rows 1, 3, 5 and 7, and the last band runs on to row 10. There are at
    // most as many bands as rows, so size is at least 1.
    const int rows = height - 2;
    const int bands = std::max(1, std::min(omp_get_max_threads(), rows));
    const int size = rows / bands;
    const auto bandStart = [&](int band) { return band == bands ? height - 1 : 1 + band * size; };
    // The rows next to each band boundary that a neighbouring band rewrites, as they were.
    std::vector<int> saved;
    // A band reads two rows beyond each of its ends, so the two rows on either side of a boundary
    // are saved. Narrow bands make these ranges overlap; the test against the last entry drops
    // duplicates and keeps the list ascending, as the binary search below requires. The copies
    // must be complete before the parallel loop starts to write.
    for (int band = 1; band < bands; ++band)
        for (int row = bandStart(band) - 2; row <= bandStart(band) + 1; ++row)
            if (row >= 1 && row <= height - 2 && (saved.empty() || saved.back() < row))
                saved.push_back(row);
    std::vector<float> copies(saved.size() * 3 * size_t(width));
    for (size_t s = 0; s < saved.size(); ++s)
        for (int plane = 0; plane < 3; ++plane)
            std::copy_n(buffer.row(plane, saved[s]), width, copies.data() + (s * 3 + size_t(plane)) * size_t(width));
    const auto original = [&](int plane, int row) -> const float * {
        const auto at = std::lower_bound(saved.begin(), saved.end(), row);
        if (at == saved.end() || *at != row)
            return buffer.row(plane, row); // the first or last row, never rewritten
        return copies.data() + (size_t(at - saved.begin()) * 3 + size_t(plane)) * size_t(width);
    };
#pragma omp parallel for schedule(static, 1)
    for (int band = 0; band < bands; ++band) {
        FalseColourBand pass(buffer, original);
        pass.run(bandStart(band), bandStart(band + 1));
    }
}

bool KelvRawSource::channelMultipliers(const KelvRawColorTemp &whiteBalance, int step, float m[3]) const
{
    double target[3];
    KelvRawColorTemp::temperatureToMultipliers(whiteBalance.temperature, whiteBalance.green, target[0], target[1],
                                               target[2]);
    for (int c = 0; c < 3; ++c) {
        double dot = 0.0;
        // Takes the wanted white into camera colours; the multiplier is the camera's own ratio
        // divided by that response.
        for (int k = 0; k < 3; ++k)
            dot += m_rgbToCamera[size_t(c)][size_t(k)] * target[k];
        m[c] = float(m_cameraWbRatio[c] / double(float(dot)));
    }
    float low = std::min({m[0], m[1], m[2]});
    // Dividing by low brings the smallest multiplier to the initial gain, and dividing by the area
    // turns readLine's step x step sums into means. Multipliers 2, 1 and 1.5 with gain 1 and step
    // 2 become 0.5, 0.25 and 0.375.
    low = float(double(low) / m_initialGain);
    const float area = float(step) * float(step);
    bool usable = low > 0.0f && std::isfinite(low);
    for (int c = 0; c < 3; ++c) {
        m[c] = m[c] / low / area;
        // Each channel is tested as well as low, because std::min can pass over a value that is
        // not a number. On a false return m has still been overwritten.
        usable = usable && m[c] > 0.0f && std::isfinite(m[c]);
    }
    return usable;
}

// Turns a region of the upright picture, given without the border, into sensor lines. The steps
// build on each other: add the border, halve the doubled direction, cut to the upright frame, undo
// the turn, and for a diagonal sensor go over to its slanted rows and columns.
KelvRawSource::SensorLines KelvRawSource::sensorLines(const KelvRawRegion &region) const
{
    const int rotation = m_decodeInfo->rotation;
    const int fw = m_decodeInfo->fujiWidth;
    const int step = std::max(1, region.step);
    int x = std::max(0, region.left) + m_border;
    int y = std::max(0, region.top) + m_border;
    int w = std::max(0, region.width);
    int h = std::max(0, region.height);
    // Each sensor row stands for two picture rows, and a quarter turn makes these run along x. The
    // extra line supplies the lower neighbour for the last odd row.
    if (m_d1x) {
        if (isTurned(rotation)) {
            x /= 2;
            w = w / 2 + 1;
        } else {
            y /= 2;
            h = h / 2 + 1;
        }
    }
    // The frame before the turn; a diagonal sensor's is the upright rectangle its slanted lines
    // are laid into, not the sensor's own size.
    const int w0 = m_diagonal ? 2 * fw + 1 : m_width;
    const int h0 = m_diagonal ? 2 * (m_height - fw) + 1 : m_height;
    const int sw = isTurned(rotation) ? h0 : w0;
    const int sh = isTurned(rotation) ? w0 : h0;
    w = std::min(w, sw - 2 * m_border);
    h = std::min(h, sh - 2 * m_border);
    // A region that does not start at the frame's corner still ends inside the border.
    w = std::max(0, std::min(w, sw - m_border - x));
    h = std::max(0, std::min(h, sh - m_border - y));

    int sx1 = x;
    int sy1 = y;
    int sx2 = x + w;
    int sy2 = y + h;
    if (rotation == 180) {
        sx1 = w0 - x - w;
        sy1 = h0 - y - h;
        sx2 = sx1 + w;
        sy2 = sy1 + h;
    } else if (rotation == 90) {
        // Undoes the turn of TurnedFrame::at. With h0 = 100, x = 4 and w = 10, the picture columns
        // 4 to 13 are the sensor rows 95 down to 86, so sy1 is 86.
        sx1 = y;
        sy1 = h0 - x - w;
        sx2 = sx1 + h;
        sy2 = sy1 + w;
    } else if (rotation == 270) {
        sx1 = w0 - y - h;
        sy1 = x;
        sx2 = sx1 + h;
        sy2 = sy1 + w;
    }

    SensorLines lines;
    if (m_diagonal) {
        lines.left = (sx1 + sy1) / 2;
        lines.top = (sy1 - sx2) / 2 + fw;
        const int right = (sx2 + sy2) / 2 + 1;
        const int bottom = (sy2 - sx1) / 2 + fw;
        lines.offset = (sx2 - sx1) / 2 / step;
        lines.length = ceilDiv(std::max(0, right - lines.left), step);
        lines.count = ceilDiv(std::max(0, bottom - lines.top), step);
    } else {
        lines.left = sx1;
        lines.top = sy1;
        lines.length = ceilDiv(sx2 - sx1, step);
        lines.count = ceilDiv(sy2 - sy1, step);
    }
    return lines;
}

void KelvRawSource::limitLines(SensorLines &lines, const KelvRawRgbBuffer &buffer) const
{
    // A diagonal sensor's lines cross the buffer at a slant, so renderLines tests their pixels one
    // by one instead.
    if (m_diagonal)
        return;
    const bool turned = isTurned(m_decodeInfo->rotation);
    const int across = turned ? buffer.height() : buffer.width();
    int down = turned ? buffer.width() : buffer.height();
    // n lines take 2n - 1 rows, so half the buffer's extent, rounded down, is sure to fit.
    if (m_d1x)
        down /= 2;
    lines.length = std::min(lines.length, across);
    lines.count = std::min(lines.count, down);
}

// Line n of the region: the step x step sums of each colour from the sensor row of the
// line, times the multipliers, clipped to 0 to 65535.
void KelvRawSource::readLine(const SensorLines &lines, int n, int step, const float m[3], float *const out[3]) const
{
    // Near the bottom edge the row is pulled back so that the whole step x step block stays
    // inside: with height 100 and step 2, row 99 becomes 97 and rows 97 and 98 are read. This
    // needs a height above step, which render checks.
    int row = lines.top + step * n;
    if (row >= m_height - step)
        row = m_height - step - 1;
    const int lastColumn = m_width - step - 1;
    // A mosaic is read from the three demosaiced planes, one value per pixel; other pictures are
    // read from the working array, where the three colours of a pixel lie side by side.
    const int samples = m_mosaic ? 1 : 3;
    const KelvArray2D *planes[3] = {&m_red, &m_green, &m_blue};
    for (int c = 0; c < 3; ++c) {
        const KelvArray2D &source = m_mosaic ? *planes[c] : m_working;
        const int offset = m_mosaic ? 0 : c;
        float *line = out[c];
        if (step == 1) {
            const float *values = source[row] + offset;
            for (int k = 0; k < lines.length; ++k) {
                int col = lines.left + k;
                if (col > lastColumn)
                    col = lastColumn;
                line[k] = clipLevel(values[col * samples] * m[c]);
            }
            continue;
        }
        for (int k = 0; k < lines.length; ++k) {
            int col = lines.left + step * k;
            if (col > lastColumn)
                col = lastColumn;
            float sum = 0.0f;
            for (int dy = 0; dy < step; ++dy)
                for (int dx = 0; dx < step; ++dx)
                    sum += source[row + dy][(col + dx) * samples + offset];
            line[k] = clipLevel(sum * m[c]);
        }
    }
}

void KelvRawSource::renderLines(const SensorLines &lines, int step, const float m[3], KelvRawRgbBuffer &buffer) const
{
    const int rotation = m_decodeInfo->rotation;
    const int bw = buffer.width();
    const int bh = buffer.height();
    const int count = lines.count;
    const int length = lines.length;
    const int o = lines.offset;
    // The upright frame the lines are placed in: the whole buffer for a diagonal sensor,
    // doubled rows for a doubled-row one, else the lines as they are.
    const bool turned = isTurned(rotation);
    const int rows = m_diagonal ? (turned ? bw : bh) : m_d1x ? 2 * count - 1 : count;
    const int cols = m_diagonal ? (turned ? bh : bw) : length;
    const TurnedFrame frame(buffer, rotation, rows, cols);
#pragma omp parallel
    {
        // Each thread has its own line buffer. Different lines write different pixels, so the loop
        // needs no locking.
        std::vector<float> storage(size_t(length) * 3);
        float *const line[3] = {storage.data(), storage.data() + length, storage.data() + 2 * size_t(length)};
#pragma omp for schedule(static)
        for (int n = 0; n < count; ++n) {
            // With nothing to turn or spread out, the line is read straight into the buffer's row,
            // which limitLines has made sure is long enough.
            if (!m_diagonal && !m_d1x && rotation == 0) {
                float *const row[3] = {frame.planes[0][n], frame.planes[1][n], frame.planes[2][n]};
                readLine(lines, n, step, m, row);
                continue;
            }
            readLine(lines, n, step, m, line);
            if (m_diagonal) {
                const int end = std::min({2 * count - o - n + 1, o + n + 1, length});
                for (int k = std::abs(o - n); k < end; ++k) {
                    const int y = n + k - o;
                    const int x = o - n + k;
                    if (x >= 0 && x < cols && y >= 0 && y < rows)
                        frame.put(y, x, line, k);
                }
            } else {
                const int y = m_d1x ? 2 * n : n;
                for (int k = 0; k < length; ++k)
                    frame.put(y, k, line, k);
            }
        }
    }
    // Must wait for the end of the parallel block, since the odd rows are computed from lines that
    // different threads placed.
    if (m_d1x)
        completeD1xRows(frame, count);
}

void KelvRawSource::convertToSrgb(KelvRawRgbBuffer &buffer) const
{
    const Matrix3 &matrix = m_cameraToSrgb;
    const int width = buffer.width();
#pragma omp parallel for schedule(static)
    for (int row = 0; row < buffer.height(); ++row) {
        float *r = buffer.row(0, row);
        float *g = buffer.row(1, row);
        float *b = buffer.row(2, row);
        for (int col = 0; col < width; ++col) {
            // The three values are copied first because the next lines overwrite them one after
            // the other.
            const double v[3] = {r[col], g[col], b[col]};
            r[col] = float(matrix[0][0] * v[0] + matrix[0][1] * v[1] + matrix[0][2] * v[2]);
            g[col] = float(matrix[1][0] * v[0] + matrix[1][1] * v[1] + matrix[1][2] * v[2]);
            b[col] = float(matrix[2][0] * v[0] + matrix[2][1] * v[1] + matrix[2][2] * v[2]);
        }
    }
}

bool KelvRawSource::render(const KelvRawColorTemp &whiteBalance, KelvRawRgbBuffer &buffer,
                           const KelvRawRegion &region) const
{
    // This case returns false without a log entry.
    if (!m_decodeInfo || buffer.isNull())
        return false;
    const int step = std::max(1, region.step);
    float m[3];
    // Checked before the first write, so a failure leaves the buffer as it was.
    if (!channelMultipliers(whiteBalance, step, m)) {
        KelvLog::Instance()->Log("Raw develop: the white balance %f K, green %f gives unusable multipliers\n",
                                 whiteBalance.temperature, whiteBalance.green);
        return false;
    }
    SensorLines lines = sensorLines(region);
    limitLines(lines, buffer);
    // Every source row and column read lies inside the picture.
    if (m_width > step && m_height > step && lines.length > 0 && lines.count > 0)
        renderLines(lines, step, m, buffer);
    // The order matters: the gaps must be filled before the chroma filter reads its neighbours,
    // and that filter works on camera colours, before the matrix. These steps run over the whole
    // buffer, whatever the size of the region.
    if (m_diagonal)
        fillDiagonalGaps(buffer, m_decodeInfo->rotation);
    suppressFalseColour(buffer);
    convertToSrgb(buffer);
    return true;
}
