// Filter preset files and their display-name files, read by a filter tool from its
// presets folder.
#include "KelvFuzzSetup.h"
#include "KelvToolBase.h"

#include <QDir>
#include <QFile>

namespace {

// The filter base with two parameters of its own, read and written as any tool's are.
class FuzzFilter : public KelvToolBase
{
public:
    FuzzFilter()
        : KelvToolBase(nullptr)
    {
        m_name = QStringLiteral("Fuzz Filter");
    }
    void serializeParams(QDataStream &stream) override { stream << m_amount << m_label; }
    void deserializeParams(QDataStream &stream) override { stream >> m_amount >> m_label; }

private:
    double m_amount = 0;
    QString m_label;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kelvFuzzSetup(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzFilter filter;
    const QByteArray bytes = kelvFuzzBytes(data, size);
    const QString folder = filter.getPresetsPath();
    QDir().mkpath(folder);
    for (const char *name : {"fuzz", "fuzz.name"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return 0;
    }
    filter.readPreset(QStringLiteral("fuzz"));
    return 0;
}
