#ifndef KELVQUICKSELECTTESTSUPPORT_H
#define KELVQUICKSELECTTESTSUPPORT_H

#include "IKelvQuickSelectReporter.h"
#include "KelvQuickSelectData.h"
#include "KelvQuickSelectRegions.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTest>

#include <functional>

// Records the phases' reports as text lines ("progress Marking.. 10", "painting 0",
// "message ...", "refresh", "matte view") and can request a stop at a given report.
class KelvRecordingReporter : public IKelvQuickSelectReporter
{
public:
    explicit KelvRecordingReporter(KelvQuickSelectData &data) : m_data(data) { data.reporter = this; }

    QStringList calls;
    // The report after which a stop is requested; empty for none.
    QString stopAfter;

    void progress(const QString &text, int value) override { record(QString("progress %1 %2").arg(text).arg(value)); }
    void setPainting(bool on) override { record(QString("painting %1").arg(int(on))); }
    void setMessage(const QString &text) override { record("message " + text); }
    void refreshView() override { record("refresh"); }
    void selectMatteView() override { record("matte view"); }

    QStringList progressValues() const { return calls.filter("progress "); }

private:
    KelvQuickSelectData &m_data;

    void record(const QString &call)
    {
        calls << call;
        if (!stopAfter.isEmpty() && call == stopAfter)
            m_data.stopRequested = true;
    }
};

namespace KelvQuickSelectTest {

// A picture of rows of the given colours, the rows listed top to bottom.
inline QImage picture(const QVector<QVector<QRgb>> &rows)
{
    QImage image(rows.isEmpty() ? 0 : rows.first().size(), rows.size(), QImage::Format_ARGB32);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            image.setPixel(x, y, rows[y][x]);
    return image;
}

// Loads the picture and builds its regions and graph.
inline bool loadAndInit(KelvQuickSelectData &data, const QImage &image)
{
    data.load(image);
    return KelvQuickSelectRegions::initRegionGraph(data);
}

// Paints a filled rectangle of a mark colour into the marks, replacing what was there.
inline void mark(KelvQuickSelectData &data, const QRect &rect, QRgb color)
{
    QPainter painter(&data.marksImage);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect, QColor::fromRgba(color));
}

// A left part of one colour and a right part of another, with a little deterministic
// texture so that both over-segment into several regions.
inline QImage twoParts(int width, int height, int split, QRgb left, QRgb right)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb base = x < split ? left : right;
            const int t = ((x * 7 + y * 13) % 5) * 3;
            image.setPixel(x, y, qRgb(qBound(0, qRed(base) + t, 255), qBound(0, qGreen(base) + t, 255),
                                      qBound(0, qBlue(base) + t, 255)));
        }
    }
    return image;
}

// Runs the phase on prepared data once to learn its reports, then again once for each
// report but the first and the last `tail`, with a stop requested right after that
// report: the phase must fail and report nothing further.
inline void verifyStops(const std::function<void(KelvQuickSelectData &)> &prepare,
                        const std::function<bool(KelvQuickSelectData &)> &phase, int tail)
{
    KelvQuickSelectData reference;
    KelvRecordingReporter all(reference);
    prepare(reference);
    all.calls.clear();
    QVERIFY(phase(reference));
    const QStringList expected = all.calls;
    for (int stopAt = 1; stopAt < expected.size() - tail; ++stopAt) {
        KelvQuickSelectData data;
        KelvRecordingReporter reporter(data);
        prepare(data);
        reporter.calls.clear();
        reporter.stopAfter = expected[stopAt];
        QVERIFY2(!phase(data), qPrintable(reporter.stopAfter));
        QCOMPARE(reporter.calls, expected.mid(0, stopAt + 1));
    }
}

} // namespace KelvQuickSelectTest

#endif // KELVQUICKSELECTTESTSUPPORT_H
