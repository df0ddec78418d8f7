#ifndef KELVRAWPRESET_H
#define KELVRAWPRESET_H

#include "KelvRawGlobal.h"

#include <QIcon>
#include <QObject>
#include <QString>

#include <array>
#include <memory>

class KelvRawData;
class KelvRawParamHandler;

// One develop preset and its krp file: the parameter block, the name, and 8-bit samples of
// the final lookup tables (256 entries of three bytes for the RGB table, then as many for
// the HSL table) from which the presets panel draws its previews without the GPU.
class KELVRAW_EXPORT KelvRawPreset : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSampleBytes = 1536;
    using Samples = std::array<uchar, kSampleBytes>;

    explicit KelvRawPreset(QObject *parent = nullptr);
    // Loads the file; the caller then asks isValid.
    KelvRawPreset(const QString &path, QObject *parent);
    ~KelvRawPreset() override;

    // The current raw context's parameters and samples of the render control's final
    // tables (identity samples without them).
    void capture();
    void setName(const QString &name) { m_name = name; }
    QString getName() const { return m_name; }
    QString getPath() const { return m_path; }
    KelvRawParamHandler *getParams() const { return m_params.get(); }
    const Samples &getSamples() const { return m_samples; }
    Samples &samples() { return m_samples; }
    // A name, a path and a block.
    bool isValid() const;

    // False, path and name kept, when the block is unusable (with its message) or the file
    // cannot be read or ends before its samples.
    bool load(const QString &path);
    // Writes block, name and samples as a whole or not at all; an empty name becomes
    // "Unknow Name". False, path unchanged, when the file cannot be written.
    bool save(const QString &path);
    // Deletes the file, with a message when that fails.
    void remove();
    // The picture as this preset would develop it, scaled to width x height; a null icon
    // without a picture or for an empty size.
    QIcon renderIcon(const KelvRawData *picture, int width, int height) const;
    QImage renderImage(const KelvRawData *picture, int width, int height) const;

    KelvRawPreset(const KelvRawPreset &) = delete;
    KelvRawPreset &operator=(const KelvRawPreset &) = delete;

private:
    void fillIdentitySamples();

    QString m_path;
    QString m_name;
    std::unique_ptr<KelvRawParamHandler> m_params;
    Samples m_samples{};
};

#endif // KELVRAWPRESET_H
