/*
 * Blends several pictures of one size into one. The CPU path takes a weighted average in which
 * pixels of middling lightness count most, and it works through one row at a time in host memory.
 * The OpenCL path cuts the height into bands, and for each band uploads those rows of every
 * picture, runs the kernel and reads the merged rows back. Band sizes, buffer sizes and offsets
 * all derive from the same rows-per-band value, so they have to change together. Covered
 * rectangles tell either path which part of a picture holds usable pixels.
 */
#include "KelvHDRMerge.h"

#include "KelvComputeEnvironment.h"
#include "KelvOpenCLRuntime.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// An OpenCL object released through the runtime when it goes out of scope.
template <typename Handle>
class KelvCLObject
{
public:
    using Release = cl_int(CL_API_CALL *)(Handle);
    // The release function comes from the runtime's table of entry points, so the runtime must be
    // loaded before an object is constructed.
    explicit KelvCLObject(Release release) : m_release(release) {}
    ~KelvCLObject()
    {
        if (m_handle)
            m_release(m_handle);
    }
    // A copy would hold the same handle and release it a second time.
    KelvCLObject(const KelvCLObject &) = delete;
    KelvCLObject &operator=(const KelvCLObject &) = delete;

    Handle get() const { return m_handle; }
    // Does not release a handle already held, so give each object one handle only. Storing null is
    // fine, as the destructor skips it.
    void reset(Handle handle) { m_handle = handle; }

private:
    Handle m_handle = nullptr;
    Release m_release;
};

// The weights by the sum of the largest and the smallest channel, 0..510.
const std::array<float, 511> &weightTable()
{
    // Built once, on first use, and shared afterwards. The weight is exp(-d²), with d the distance
    // of the lightness from 0.5: sum 255 gives d = 0 and weight 1, while sums 0 and 510 give d =
    // ±0.5 and weight exp(-0.25), about 0.779. No weight is zero, which the division in
    // cpuHdrMerge relies on.
    static const std::array<float, 511> table = [] {
        std::array<float, 511> weights{};
        for (int sum = 0; sum <= 510; ++sum) {
            const float lightness = float(sum / 2.0 / 255.0);
            const float distance = lightness - 0.5f;
            const float exponent = -(distance * distance) / 1.0f;
            weights[sum] = std::exp(exponent);
        }
        return weights;
    }();
    return table;
}

// Returns false so that a caller can store the reason and leave in one statement. A null error
// discards the reason.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

QString clFailure(const char *step, cl_int code)
{
    return QStringLiteral("%1 failed with error %2").arg(QLatin1String(step)).arg(code);
}

QString buildLog(const KelvOpenCLRuntime *cl, cl_program program, cl_device_id device)
{
    if (!cl->clGetProgramBuildInfo)
        return QString();
    // The buffer starts zeroed and the query may fill all but its last byte, so the text is
    // terminated whatever the driver writes.
    std::vector<char> log(8192, 0);
    if (cl->clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, log.size() - 1, log.data(), nullptr)
        != CL_SUCCESS)
        return QString();
    return QString::fromLocal8Bit(log.data()).trimmed();
}

} // namespace

// Divides the pixel budget of a band by the pixels that one row takes across all pictures. With a
// budget of 1,000,000, a width of 1000 and 3 pictures, that is 1,000,000 / 3000 = 333 rows. The
// product is 64-bit so that large sizes do not overflow, and the result is at least 1 even when a
// single row exceeds the budget.
int hdrRowsPerBand(int width, int pictures)
{
    const qint64 pixels = qint64(std::max(width, 1)) * std::max(pictures, 1);
    return int(std::max<qint64>(1, kHdrBandPixels / pixels));
}

// Full bands come first and a shorter one takes the remainder: height 10 with 4 rows per band
// gives 4, 4, 2. Only the last band may be short, since openclHdrMerge finds a band's start as its
// index times rowsPerBand.
QVector<int> hdrBandRows(int height, int rowsPerBand)
{
    QVector<int> bands;
    if (rowsPerBand <= 0)
        return bands;
    for (int b = 0; b < height / rowsPerBand; ++b)
        bands.append(rowsPerBand);
    if (height % rowsPerBand)
        bands.append(height % rowsPerBand);
    return bands;
}

// Rounds up to a multiple of the work-group width, because a global size given with a local size
// must be divisible by it. With a local width of 64, 1000 becomes 1063 / 64 * 64 = 1024.
size_t hdrGlobalWidth(int width)
{
    return (size_t(std::max(width, 0)) + kHdrLocalWidth - 1) / kHdrLocalWidth * kHdrLocalWidth;
}

// Out-of-range sums are clamped to the ends of the table instead of reading past it.
float hdrWeight(int maxPlusMin)
{
    return weightTable()[size_t(qBound(0, maxPlusMin, 510))];
}

// Writes *result only on success. The rectangle of the first picture is not consulted: that
// picture contributes to every pixel, so each one has at least one weight.
bool cpuHdrMerge(const QList<QImage *> &pictures, const QVector<QRect> &covered, QImage *result, QString *error)
{
    if (pictures.isEmpty())
        return fail(error, QStringLiteral("no pictures to merge"));
    if (covered.size() != pictures.size())
        return fail(error, QStringLiteral("one covered rectangle per picture is needed"));
    const QSize size = pictures.first()->size();
    // The loops below use one width for all pictures and read scan lines as QRgb, which needs
    // equal sizes and four bytes a pixel.
    for (const QImage *picture : pictures) {
        if (picture->size() != size)
            return fail(error, QStringLiteral("the pictures differ in size"));
        if (picture->depth() != 32)
            return fail(error, QStringLiteral("the pictures must have 32 bits a pixel"));
    }
    const auto &weights = weightTable();
    const int width = size.width();
    QImage merged(size, QImage::Format_RGB32);
    // Four running totals per column: weighted red, green and blue, then the weight itself. The
    // row is reused, so it must be zeroed for each r.
    std::vector<float> sums(size_t(width) * 4);
    for (int r = 0; r < size.height(); ++r) {
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (int j = 0; j < pictures.size(); ++j) {
            int first = 0;
            int last = width; // exclusive
            if (j > 0) {
                // QRect's bottom() and right() are inclusive, hence the > here and the + 1 below.
                // Columns are also clipped to the picture.
                if (r < covered[j].top() || r > covered[j].bottom())
                    continue;
                first = std::max(0, covered[j].left());
                last = std::min(width, covered[j].right() + 1);
            }
            const QRgb *in = reinterpret_cast<const QRgb *>(pictures[j]->constScanLine(r));
            for (int c = first; c < last; ++c) {
                const int red = qRed(in[c]);
                const int green = qGreen(in[c]);
                const int blue = qBlue(in[c]);
                // The sum of the extremes is twice the HSL lightness and indexes the table
                // directly: (200, 100, 50) gives 200 + 50 = 250.
                const int sum = std::max({red, green, blue}) + std::min({red, green, blue});
                const float weight = weights[size_t(sum)];
                float *s = &sums[size_t(c) * 4];
                s[0] += float(red) * weight;
                s[1] += float(green) * weight;
                s[2] += float(blue) * weight;
                s[3] += weight;
            }
        }
        QRgb *out = reinterpret_cast<QRgb *>(merged.scanLine(r));
        for (int c = 0; c < width; ++c) {
            const float *s = &sums[size_t(c) * 4];
            // Dividing by the total weight keeps each channel within 0..255, and the cast
            // truncates. Greys 255 (weight about 0.779) and 128 (weight about 1) give 326.6 /
            // 1.779 = 183.6, stored as 183.
            out[c] = qRgb(int(s[0] / s[3]), int(s[1] / s[3]), int(s[2] / s[3]));
        }
    }
    *result = merged;
    return true;
}

QString hdrKernelResource()
{
    return QStringLiteral(":/hdr.cl_");
}

// Treats every picture as wholly covered and drops the failure text; only the -1 tells the caller
// that the merge failed.
qint64 openclHdrMerge(uchar *out, const uchar *const *inputs, int width, int height, int n)
{
    return openclHdrMerge(out, inputs, nullptr, width, height, n, hdrRowsPerBand(width, n), hdrKernelResource(),
                          nullptr);
}

// Returns the milliseconds spent in the kernel, or -1 with the reason in error. Inputs and out are
// tightly packed rows of width * 4 bytes. A null covered means that all pictures are covered in
// full. A failure in a later band leaves the earlier bands already written to out.
qint64 openclHdrMerge(uchar *out, const uchar *const *inputs, const QRect *covered, int width, int height, int n,
                      int rowsPerBand, const QString &kernelResource, QString *error)
{
    const auto failed = [error](const QString &why) -> qint64 {
        fail(error, why);
        return -1;
    };
    if (!loadOpenCLRuntime())
        return failed(KelvOpenCLRuntime::getInstance()->getError());
    if (width <= 0 || height <= 0 || n <= 0 || rowsPerBand <= 0)
        return failed(QStringLiteral("nothing to merge"));
    const KelvOpenCLRuntime *cl = KelvOpenCLRuntime::getInstance();
    cl_device_id device = KelvComputeEnvironment::getInstance()->getSelectedDevice();
    if (!device)
        return failed(QStringLiteral("no OpenCL device is selected"));

    const size_t rowBytes = size_t(width) * 4;
    const size_t q = size_t(rowsPerBand);
    cl_int status = CL_SUCCESS;
    // The wrappers are destroyed in reverse order of declaration on every return, so kernel,
    // program, buffers and queue are released before the context they were created from.
    KelvCLObject<cl_context> context(cl->clReleaseContext);
    context.reset(cl->clCreateContext(nullptr, 1, &device, nullptr, nullptr, &status));
    if (!context.get() || status != CL_SUCCESS)
        return failed(clFailure("clCreateContext", status));
    KelvCLObject<cl_command_queue> queue(cl->clReleaseCommandQueue);
    queue.reset(cl->clCreateCommandQueue(context.get(), device, 0, &status));
    if (!queue.get() || status != CL_SUCCESS)
        return failed(clFailure("clCreateCommandQueue", status));
    KelvCLObject<cl_mem> input(cl->clReleaseMemObject);
    // Holds one full band of every picture, one after another. It is allocated once and reused, so
    // no band may have more than q rows.
    input.reset(cl->clCreateBuffer(context.get(), CL_MEM_READ_ONLY, rowBytes * q * size_t(n), nullptr, &status));
    if (!input.get() || status != CL_SUCCESS)
        return failed(clFailure("clCreateBuffer (input)", status));
    KelvCLObject<cl_mem> output(cl->clReleaseMemObject);
    output.reset(cl->clCreateBuffer(context.get(), CL_MEM_WRITE_ONLY, rowBytes * q, nullptr, &status));
    if (!output.get() || status != CL_SUCCESS)
        return failed(clFailure("clCreateBuffer (output)", status));

    // Each picture's covered rectangle as left, top, right, bottom (exclusive).
    std::vector<cl_int> rects(size_t(n) * 4);
    for (int j = 0; j < n; ++j) {
        const QRect rect = covered ? covered[j] : QRect(0, 0, width, height);
        rects[size_t(j) * 4 + 0] = rect.left();
        rects[size_t(j) * 4 + 1] = rect.top();
        rects[size_t(j) * 4 + 2] = rect.right() + 1;
        rects[size_t(j) * 4 + 3] = rect.bottom() + 1;
    }
    KelvCLObject<cl_mem> coveredBuffer(cl->clReleaseMemObject);
    coveredBuffer.reset(cl->clCreateBuffer(context.get(), CL_MEM_READ_ONLY, rects.size() * sizeof(cl_int), nullptr,
                                           &status));
    if (!coveredBuffer.get() || status != CL_SUCCESS)
        return failed(clFailure("clCreateBuffer (covered)", status));
    // The blocking write means that rects has been read completely by the time the call returns.
    status = cl->clEnqueueWriteBuffer(queue.get(), coveredBuffer.get(), CL_TRUE, 0, rects.size() * sizeof(cl_int),
                                      rects.data(), 0, nullptr, nullptr);
    if (status != CL_SUCCESS)
        return failed(clFailure("clEnqueueWriteBuffer (covered)", status));

    QByteArray text;
    if (!loadKernelSource(kernelResource, &text))
        return failed(QStringLiteral("the kernel %1 cannot be read").arg(kernelResource));
    // source points into text, so text must outlive the call that creates the program. The
    // explicit length makes a terminating zero unnecessary.
    const char *source = text.constData();
    const size_t length = size_t(text.size());
    KelvCLObject<cl_program> program(cl->clReleaseProgram);
    program.reset(cl->clCreateProgramWithSource(context.get(), 1, &source, &length, &status));
    if (!program.get() || status != CL_SUCCESS)
        return failed(clFailure("clCreateProgramWithSource", status));
    status = cl->clBuildProgram(program.get(), 1, &device, nullptr, nullptr, nullptr);
    if (status != CL_SUCCESS)
        return failed(clFailure("clBuildProgram", status) + QLatin1Char(' ') + buildLog(cl, program.get(), device));
    KelvCLObject<cl_kernel> kernel(cl->clReleaseKernel);
    kernel.reset(cl->clCreateKernel(program.get(), "simpleHDRoclKerneluchar", &status));
    if (!kernel.get() || status != CL_SUCCESS)
        return failed(clFailure("clCreateKernel", status));

    // The work size stays at q rows even for a short last band, which is why the real width and
    // row count are passed as kernel arguments.
    const size_t global[2] = {hdrGlobalWidth(width), q};
    const size_t local[2] = {kHdrLocalWidth, 1};
    long double kernelSeconds = 0;
    const QVector<int> bands = hdrBandRows(height, rowsPerBand);
    for (int b = 0; b < bands.size(); ++b) {
        const cl_int rows = bands[b];
        const size_t bandBytes = rowBytes * size_t(rows);
        // With q = 4 and height 10, the third band starts at row 8 and has 2 rows. Its pictures
        // are packed 2 rows apart in the input buffer, not 4, because the spacing is bandBytes.
        const size_t pictureOffset = rowBytes * q * size_t(b);
        for (int j = 0; j < n; ++j) {
            status = cl->clEnqueueWriteBuffer(queue.get(), input.get(), CL_TRUE, size_t(j) * bandBytes, bandBytes,
                                              inputs[j] + pictureOffset, 0, nullptr, nullptr);
            if (status != CL_SUCCESS)
                return failed(clFailure("clEnqueueWriteBuffer", status));
        }
        const cl_mem outputBuffer = output.get();
        const cl_mem inputBuffer = input.get();
        const cl_mem rectBuffer = coveredBuffer.get();
        const cl_int widthArg = width;
        const cl_int count = n;
        // The rectangles are in whole-picture coordinates while the buffers hold a single band, so
        // the kernel is given the band's first row as well.
        const cl_int firstRow = cl_int(q * size_t(b));
        const bool argumentsSet =
            cl->clSetKernelArg(kernel.get(), 0, sizeof(cl_mem), &outputBuffer) == CL_SUCCESS
            && cl->clSetKernelArg(kernel.get(), 1, sizeof(cl_mem), &inputBuffer) == CL_SUCCESS
            && cl->clSetKernelArg(kernel.get(), 2, sizeof(cl_int), &widthArg) == CL_SUCCESS
            && cl->clSetKernelArg(kernel.get(), 3, sizeof(cl_int), &rows) == CL_SUCCESS
            && cl->clSetKernelArg(kernel.get(), 4, sizeof(cl_int), &count) == CL_SUCCESS
            && cl->clSetKernelArg(kernel.get(), 5, sizeof(cl_mem), &rectBuffer) == CL_SUCCESS
            && cl->clSetKernelArg(kernel.get(), 6, sizeof(cl_int), &firstRow) == CL_SUCCESS;
        if (!argumentsSet)
            return failed(QStringLiteral("clSetKernelArg failed"));
        const long double start = elapsedSeconds();
        status = cl->clEnqueueNDRangeKernel(queue.get(), kernel.get(), 2, nullptr, global, local, 0, nullptr,
                                            nullptr);
        if (status != CL_SUCCESS)
            return failed(clFailure("clEnqueueNDRangeKernel", status));
        // Enqueueing only queues the work. Waiting here makes the time cover the execution, and
        // keeps uploads and the read below out of it.
        status = cl->clFinish(queue.get());
        if (status != CL_SUCCESS)
            return failed(clFailure("clFinish", status));
        kernelSeconds += elapsedSeconds() - start;
        status = cl->clEnqueueReadBuffer(queue.get(), output.get(), CL_TRUE, 0, bandBytes, out + pictureOffset, 0,
                                         nullptr, nullptr);
        if (status != CL_SUCCESS)
            return failed(clFailure("clEnqueueReadBuffer", status));
    }
    return qint64(kernelSeconds * 1000);
}
