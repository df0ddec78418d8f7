/*
 * Holds one set of develop settings with a name and a table of colour samples, moves it to and
 * from a file, and paints small previews on the CPU. capture fills settings and samples from the
 * running tools and render control, save writes them, and load reads them back in the same order:
 * block, name, samples. The path is set once a load or save has succeeded, and isValid relies on
 * that. renderImage uses the samples alone, not the settings.
 */
#include "KelvRawPreset.h"

#include "KelvMessageSink.h"
#include "KelvRawColorTable.h"
#include "KelvRawData.h"
#include "KelvRawParamHandler.h"
#include "KelvRawRenderControl.h"
#include "KelvRawTool.h"
#include "KelvWholeFile.h"

#include <QColor>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QtGlobal>

KelvRawPreset::KelvRawPreset(QObject *parent)
    : QObject(parent)
    , m_params(std::make_unique<KelvRawParamHandler>())
{
    fillIdentitySamples();
}

KelvRawPreset::KelvRawPreset(const QString &path, QObject *parent)
    : KelvRawPreset(parent)
{
    // The result is not passed on: after a failed load the path stays empty, which isValid
    // reports.
    load(path);
}

KelvRawPreset::~KelvRawPreset() = default;

// The last index, 768 + 3 * 255 + 2 = 1535, is the array's last byte, so the two tables fill it
// exactly.
void KelvRawPreset::fillIdentitySamples()
{
    for (int t = 0; t < 2; ++t) {
        for (int e = 0; e < 256; ++e) {
            for (int k = 0; k < 3; ++k)
                m_samples[size_t(768 * t + 3 * e + k)] = uchar(e);
        }
    }
}

void KelvRawPreset::capture()
{
    if (const KelvRawParamHandler *current = KelvRawTool::currentParams())
        *m_params = *current;
    const KelvRawRenderControl *control = KelvRawRenderControl::existingInstance();
    const KelvRawColorTable *table = control ? control->getFinalTable() : nullptr;
    if (!table) {
        fillIdentitySamples();
        return;
    }
    const int n = table->getDimension();
    const double d = (n - 1) / 255.0;
    for (int t = 0; t < 2; ++t) {
        const quint16 *values = table->getTable(t);
        for (int e = 0; e < 256; ++e) {
            // With a table of 511 entries d is 2: sample 100 reads entry 200, and a value of 200
            // found there is stored as 100.
            const int i = qBound(0, int(e * d), n - 1);
            for (int k = 0; k < 3; ++k)
                m_samples[size_t(768 * t + 3 * e + k)] = uchar(qBound(0, int(values[i * 3 + k] / d), 255));
        }
    }
}

bool KelvRawPreset::isValid() const
{
    return !m_name.isEmpty() && !m_path.isEmpty() && m_params;
}

bool KelvRawPreset::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_7);
    // Starts from the defaults, so the preset's USM threshold, which the block does not carry,
    // becomes 0 on loading.
    KelvRawParamHandler block;
    if (!block.deserializeParams(stream))
        return false;
    QString name;
    stream >> name;
    Samples samples{};
    if (stream.status() != QDataStream::Ok
        || stream.readRawData(reinterpret_cast<char *>(samples.data()), kSampleBytes) != kSampleBytes)
        return false;
    *m_params = block;
    m_name = name;
    m_samples = samples;
    m_path = path;
    return true;
}

bool KelvRawPreset::save(const QString &path)
{
    if (m_name.isEmpty())
        m_name = tr("Unknow Name");
    const bool written = KelvWholeFile::write(path, [this](QIODevice *file) {
        QDataStream stream(file);
        stream.setVersion(QDataStream::Qt_4_7);
        m_params->serializeParams(stream);
        stream << m_name;
        stream.writeRawData(reinterpret_cast<const char *>(m_samples.data()), kSampleBytes);
        return stream.status() == QDataStream::Ok;
    });
    if (!written)
        return false;
    m_path = path;
    return true;
}

void KelvRawPreset::remove()
{
    // Only the file goes; path and name stay, so isValid does not change.
    if (!QFile::remove(m_path))
        KelvMessageSink::critical(tr("Error"), tr("Failed to delete: ") + m_path);
}

QImage KelvRawPreset::renderImage(const KelvRawData *picture, int width, int height) const
{
    if (!picture || !picture->getData() || width <= 0 || height <= 0)
        return QImage();
    const int w = picture->getWidth();
    const int h = picture->getHeight();
    // A one-pixel side samples the first column or row.
    const double sx = width > 1 ? (w - 1) / double(width - 1) : 0.0;
    // Five rows shown in three give a step of 2, so rows 0, 2 and 4 are taken, the last one
    // included.
    const double sy = height > 1 ? (h - 1) / double(height - 1) : 0.0;
    const quint16 *pixels = picture->getData();
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const int row = qBound(0, int(y * sy), h - 1);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int column = qBound(0, int(x * sx), w - 1);
            const quint16 *pixel = pixels + (size_t(row) * size_t(w) + size_t(column)) * 4;
            // Each pixel is four 16-bit values, blue first; dividing by 257 takes 65535 to 255 and
            // 32768 to 127.
            const int r = pixel[2] / 257;
            const int g = pixel[1] / 257;
            const int b = pixel[0] / 257;
            const QColor mapped(m_samples[size_t(3 * r)], m_samples[size_t(3 * g + 1)], m_samples[size_t(3 * b + 2)]);
            float hue = 0, saturation = 0, lightness = 0;
            mapped.getHslF(&hue, &saturation, &lightness);
            const int hi = int(255 * hue) & 0xFF; // a grey's hue -1 gives index 1
            const int si = int(255 * saturation) & 0xFF;
            const int li = int(255 * lightness) & 0xFF;
            // The second table has a column each for hue, saturation and lightness; dividing by
            // 255 keeps the results in the 0 to 1 that fromHslF takes.
            line[x] = QColor::fromHslF(m_samples[size_t(768 + 3 * hi)] / 255.0f, m_samples[size_t(768 + 3 * si + 1)] / 255.0f,
                                       m_samples[size_t(768 + 3 * li + 2)] / 255.0f)
                          .rgba();
        }
    }
    return image;
}

QIcon KelvRawPreset::renderIcon(const KelvRawData *picture, int width, int height) const
{
    const QImage image = renderImage(picture, width, height);
    // QPixmap needs a running GUI application; renderImage gives the same picture as a plain
    // QImage.
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
