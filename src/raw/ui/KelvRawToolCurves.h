#ifndef KELVRAWTOOLCURVES_H
#define KELVRAWTOOLCURVES_H

#include "KelvRawColorMappingFilter.h"

#include <QList>
#include <QPointF>
#include <QStringList>

#include <array>
#include <vector>

struct KelvRawCurvesParams;
class KelvRawToolCurvesWidget;

// Maps the RGB table through a master curve and one curve per colour channel. Each curve
// is a list of control points on a 0 to 255 square, joined by cubic segments; a list with
// only its two end points leaves its channel alone. The samples hold every curve's value
// at x = 0 ... 255 for the editor.
class KELVRAW_EXPORT KelvRawToolCurves : public KelvRawColorMappingFilter
{
    Q_OBJECT

public:
    static constexpr int kSampleCount = 256;
    using Samples = std::array<double, kSampleCount * 4>;

    explicit KelvRawToolCurves(QObject *parent);

    QWidget *getWidget() override;
    // Whether any curve of the tool's group holds more than two points.
    bool isEnabled() override;
    // Re-evaluates the samples and points the editor at the stored channel.
    void updateWidget() override;
    void applyToTable(KelvRawColorTable *table) override;
    virtual QString getToolName() const;
    virtual QStringList getChannelNames() const;

    bool isHsl() const { return m_hsl; }
    // The curve group of the tool in the current parameter block; null without one.
    KelvRawCurvesParams *currentCurves() const;
    // The four curves at x = 0 ... 255, x-major (sample x of curve c at 4x + c).
    const Samples &getSamples() const { return m_samples; }
    // Evaluates the samples from the current curves (identity without a raw context).
    void evaluateSamples();

    // The curve through `points` at x, clamped to 0 ... 255 (the two-point line is not);
    // fewer than two points or points sharing an x never divide by zero.
    static double evaluate(const QList<QPointF> &points, double x);
    static void evaluateAll(const KelvRawCurvesParams *curves, Samples &samples);

protected:
    KelvRawToolCurves(const QString &name, const char *guidSuffix, bool hsl, const QStringList &channels,
                      QObject *parent);

private:
    // Every table value (0 to entries - 1) looked up through curve c of the samples.
    static std::vector<quint16> curveMapping(int entries, const Samples &samples, int c);

    bool m_hsl;
    QStringList m_channels;
    Samples m_samples{};
    KelvRawToolCurvesWidget *m_panel;
};

#endif // KELVRAWTOOLCURVES_H
