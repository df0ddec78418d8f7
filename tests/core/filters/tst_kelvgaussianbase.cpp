#include "KelvFilterFixture.h"
#include "KelvGpuManager.h"
#include "KelvTestDerivedFilters.h"
#include "KelvToolUtil.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <vector>

// The Gaussian base: the single blurred image's passes and working size, the pyramid's
// size and levels, the preview cache, and whole-layer applications in both modes.
class TestKelvGaussianBase : public KelvFilterTestCase
{
    Q_OBJECT

private:
    static QImage flatImage(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(qRgba(90, 140, 200, 255));
        return image;
    }
    // The largest difference of two byte strings.
    static int maxDifference(const QByteArray &a, const QByteArray &b)
    {
        int most = 0;
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            most = std::max(most, std::abs(int(uchar(a[i])) - int(uchar(b[i]))));
        return most;
    }

    // A picture dark on the left half and light on the right.
    static QImage edgeImage(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y)
                image.setPixel(x, y, x < width / 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
        return image;
    }
    // The spread (standard deviation, in texels) of the slope of a blurred edge profile.
    static double spreadOf(const std::vector<double> &profile)
    {
        double total = 0, mean = 0, square = 0;
        for (size_t x = 0; x + 1 < profile.size(); ++x) {
            const double slope = profile[x + 1] - profile[x];
            total += slope;
            mean += slope * double(x);
            square += slope * double(x) * double(x);
        }
        mean /= total;
        return std::sqrt(square / total - mean * mean);
    }
    // What the passes make of the edge on the CPU: each pass weighs the samples at -1, 0
    // and +1 step by 1, 2 and 1 quarters, sampling linearly between texel centres with
    // the edge texels repeated, and keeps 8 bits.
    static std::vector<double> modelledEdge(const QVector<float> &steps, int width)
    {
        std::vector<double> row(static_cast<size_t>(width));
        for (int x = 0; x < width; ++x)
            row[size_t(x)] = x < width / 2 ? 0.0 : 1.0;
        auto texel = [&](const std::vector<double> &from, int x) { return from[size_t(std::clamp(x, 0, width - 1))]; };
        for (float step : steps) {
            std::vector<double> next(row.size());
            for (int x = 0; x < width; ++x) {
                double sum = 0;
                for (int i = -1; i <= 1; ++i) {
                    const double at = x + i * double(step);
                    const int left = int(std::floor(at));
                    const double f = at - left;
                    sum += (2 - std::abs(i)) / 4.0 * ((1 - f) * texel(row, left) + f * texel(row, left + 1));
                }
                next[size_t(x)] = std::round(sum * 255) / 255;
            }
            row = next;
        }
        return row;
    }
    // A flat 16-bit layer whose colours lie between two 8-bit levels.
    KelvLayer *openFlatSixteenBit(int width, int height)
    {
        KelvLayer *layer = m_fixture->open(flatImage(width, height), 8);
        auto *words = reinterpret_cast<quint16 *>(layer->getPictureHost()->getData());
        for (qint64 i = 0; i < qint64(width) * height * 4; ++i)
            words[i] = kFlatWords[i % 4];
        layer->refresh();
        KelvFilterFixture::canvas()->Render(nullptr);
        return layer;
    }
    static constexpr quint16 kFlatWords[4] = {0x1234, 0x5a5b, 0xa1f0, 0xffff};

    static QByteArray radiusBytes(double radius) { return KelvFilterFixture::amountBytes(radius); }

private slots:
    void cleanup()
    {
        KelvFilterTestCase::cleanup();
        KelvGpuManager::getInstance()->setVendorOverride(QString());
    }

    // Passes alternate A, B, A...; the result is where the last pass wrote.
    void passSchedule_data()
    {
        QTest::addColumn<float>("radius");
        QTest::addColumn<bool>("inA");
        QTest::newRow("2: one pass, step 2/3") << 2.0f << true;
        QTest::newRow("3: one pass like its neighbours") << 3.0f << true;
        QTest::newRow("4: steps 1 and 4/3") << 4.0f << false;
        QTest::newRow("9: steps 1 and 3") << 9.0f << false;
        QTest::newRow("10: steps 1, 3 and 10/3") << 10.0f << true;
    }
    void passSchedule()
    {
        QFETCH(float, radius);
        QFETCH(bool, inA);
        KelvLayer *layer = m_fixture->open(KelvGLTest::patternImage(40, 30));
        KelvTestGaussianFilter tool;
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        tool.setBlurRadius(radius);
        QCOMPARE(tool.getBluredImage(), inA ? tool.workA() : tool.workB());
        // Something was blurred into it.
        QVERIFY(maxDifference(KelvFilterFixture::texels(tool.getBluredImage(), 4),
                              KelvFilterFixture::texels(layer->getEntireTexture(), 4)) > 10);
        tool.disActive();
    }

    void passSteps_data()
    {
        QTest::addColumn<float>("radius");
        QTest::addColumn<QVector<float>>("steps");
        QTest::newRow("2") << 2.0f << QVector<float>{2.0f / 3};
        QTest::newRow("3") << 3.0f << QVector<float>{1};
        QTest::newRow("9") << 9.0f << QVector<float>{1, 3};
        QTest::newRow("10") << 10.0f << QVector<float>{1, 3, 10.0f / 3};
        QTest::newRow("27") << 27.0f << QVector<float>{1, 3, 9};
        QTest::newRow("81") << 81.0f << QVector<float>{1, 3, 9, 27};
    }
    void passSteps()
    {
        QFETCH(float, radius);
        QFETCH(QVector<float>, steps);
        KelvTestGaussianFilter tool;
        QCOMPARE(tool.passSteps(radius), steps);
    }

    // The blur of an edge spreads as the passes do on the CPU, and never less for a
    // larger radius, also at the powers of three.
    void spreadGrowsWithTheRadius()
    {
        const int width = 320;
        m_fixture->open(edgeImage(width, 3));
        KelvTestGaussianFilter tool;
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        double previous = 0;
        for (float radius : {2.0f, 8.9f, 9.0f, 9.1f, 26.9f, 27.0f, 27.1f, 80.9f, 81.0f, 81.1f}) {
            tool.setBlurRadius(radius);
            const QImage blurred = tool.getBluredImage()->toQImage();
            std::vector<double> measured(static_cast<size_t>(width));
            for (int x = 0; x < width; ++x)
                measured[size_t(x)] = qGreen(blurred.pixel(x, 1)) / 255.0;
            const double spread = spreadOf(measured);
            const double modelled = spreadOf(modelledEdge(tool.passSteps(radius), width));
            const QString what = QStringLiteral("radius %1: spread %2, model %3, previous %4")
                                     .arg(radius).arg(spread).arg(modelled).arg(previous);
            QVERIFY2(std::abs(spread - modelled) <= 0.03 * modelled, qPrintable(what));
            QVERIFY2(spread >= previous, qPrintable(what));
            previous = spread;
        }
        tool.disActive();
    }

    void workingSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("working");
        QTest::newRow("4096 x 1024") << 4096 << 1024 << 0.5f << QSize(2048, 512);
        QTest::newRow("1000 x 600") << 1000 << 600 << 1.0f << QSize(1000, 600);
    }
    void workingSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(float, scale);
        QFETCH(QSize, working);
        m_fixture->open(flatImage(width, height));
        KelvTestGaussianFilter tool;
        tool.active(m_fixture->document());
        tool.setBlurRadius(5);
        QCOMPARE(tool.getWorkingScale(), scale);
        QCOMPARE(QSize(tool.workA()->getWidth(), tool.workA()->getHeight()), working);
        QCOMPARE(QSize(tool.workB()->getWidth(), tool.workB()->getHeight()), working);
        tool.disActive();
        QVERIFY(!tool.workA() && !tool.getBluredImage());
    }

    // The pyramid's limit follows the vendor's whole words only.
    void pyramidSize_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<double>("width");
        QTest::newRow("Mesa") << "Mesa" << 1024.0;
        QTest::newRow("NVIDIA") << "NVIDIA Corporation" << 2048.0;
        QTest::newRow("ATI") << "ATI Technologies Inc." << 2048.0;
        QTest::newRow("ati inside a word") << "Radiation Graphics" << 1024.0;
    }
    void pyramidSize()
    {
        QFETCH(QString, vendor);
        QFETCH(double, width);
        KelvGpuManager::getInstance()->setVendorOverride(vendor);
        m_fixture->open(flatImage(4096, 64));
        KelvTestGaussianFilter tool(true);
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        QCOMPARE(tool.getWorkingWidth(), width);
        QCOMPARE(tool.getWorkingHeight(), std::ceil(64 * width / 4096));
        tool.disActive();
    }

    void levels()
    {
        KelvLayer *layer = m_fixture->open(KelvGLTest::patternImage(40, 30));
        KelvTestGaussianFilter tool(true);
        tool.active(m_fixture->document());
        QCOMPARE(tool.getGaussianTexture(-1), layer->getEntireTexture());
        QVERIFY(!tool.getGaussianTexture(5));
        QVERIFY(!tool.level(2));
        KelvGLTexture2D *second = tool.getGaussianTexture(2);
        QVERIFY(second && tool.level(0) && tool.level(1)); // built from the levels below
        QCOMPARE(second->getActualWidth(), 40.0);
        // Each level is smoother than the one below.
        const QByteArray original = KelvFilterFixture::texels(layer->getEntireTexture(), 4);
        QVERIFY(maxDifference(KelvFilterFixture::texels(tool.level(0), 4), original) > 10);
        QVERIFY(maxDifference(KelvFilterFixture::texels(second, 4), KelvFilterFixture::texels(tool.level(1), 4)) > 0);
        tool.disActive();
        QVERIFY(!tool.level(0));
    }

    void levelChoice_data()
    {
        QTest::addColumn<float>("radius");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<float>("weight");
        QTest::newRow("300, limited to 242") << 300.0f << 3 << 4 << float(std::log(242.0) / std::log(3.0) - 4);
        QTest::newRow("2") << 2.0f << 0 << 1 << float(2.0 / 3 - 1);
        QTest::newRow("27") << 27.0f << 2 << 3 << 0.0f;
        QTest::newRow("1000 stays at the top") << 1000.0f << 3 << 4 << float(std::log(242.0) / std::log(3.0) - 4);
    }
    void levelChoice()
    {
        QFETCH(float, radius);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(float, weight);
        KelvTestGaussianFilter tool(true);
        tool.setBlurRadius(radius);
        const KelvToolGaussianBlurBased::LevelChoice choice = tool.chooseLevels();
        QCOMPARE(choice.lower, lower);
        QCOMPARE(choice.upper, upper);
        QVERIFY(std::abs(choice.weight - weight) < 1e-4f);
    }

    // Cached by source and radius: another source never gets the first one's blur, not
    // even one under the same GL name.
    void previewCache()
    {
        KelvLayer *layer = m_fixture->open(KelvGLTest::patternImage(40, 30));
        KelvTestGaussianFilter tool;
        tool.active(m_fixture->document());
        KelvGLTexture2D *entire = layer->getEntireTexture();
        KelvGLTexture2D *first = tool.getBluredImageForPreview(entire, 3);
        QVERIFY(first);
        QCOMPARE(tool.getBluredImageForPreview(entire, 3), first);
        KelvGLTexture2D *other = tool.getBluredImageForPreview(layer->getThumbTexture(), 3);
        QVERIFY(other && other != first);
        QCOMPARE(other->getWidth(), layer->getThumbTexture()->getWidth());
        QVERIFY(tool.getBluredImageForPreview(entire, 4) != first);

        // The same GL name with new storage is another source.
        KelvGLTexture2D reused(8, 8, GL_RGBA8, true);
        const unsigned name = reused.getHandle();
        KelvGLTexture2D *before = tool.getBluredImageForPreview(&reused, 3);
        reused.load(5, 5, nullptr, true);
        QCOMPARE(reused.getHandle(), name);
        KelvGLTexture2D *after = tool.getBluredImageForPreview(&reused, 3);
        QVERIFY(after != before);
        QCOMPARE(after->getWidth(), 5);
        tool.deleteBluredImagesForPreview();
        tool.disActive();
    }

    // OK blurs the layer; a flat picture stays flat in both modes.
    void apply_data()
    {
        QTest::addColumn<bool>("pyramid");
        QTest::newRow("single image") << false;
        QTest::newRow("pyramid") << true;
    }
    void apply()
    {
        QFETCH(bool, pyramid);
        for (bool flat : {false, true}) {
            m_fixture->open(flat ? flatImage(64, 48) : KelvGLTest::patternImage(64, 48));
            const QByteArray before = m_fixture->pixels();
            KelvTestGaussianFilter tool(pyramid);
            tool.active(m_fixture->document());
            QVERIFY(tool.isActive());
            tool.setBlurRadius(6);
            tool.apply();
            tool.ok();
            QVERIFY(!tool.isActive());
            QVERIFY(!tool.level(0)); // emptied after the application
            const int difference = maxDifference(m_fixture->pixels(), before);
            if (flat)
                QVERIFY2(difference <= 1, qPrintable(QString::number(difference)));
            else
                QVERIFY(difference > 20);
            QVERIFY(m_fixture->messages().isEmpty());
        }
    }

    // 16-bit layers are blurred in 16 bits: a flat layer between two 8-bit levels
    // stays where it is.
    void sixteenBitBlurKeepsItsLevels()
    {
        QFETCH(bool, pyramid);
        openFlatSixteenBit(64, 48);
        KelvTestGaussianFilter tool(pyramid);
        tool.active(m_fixture->document());
        tool.setBlurRadius(12);
        tool.ok();
        const QByteArray after = m_fixture->pixels();
        const auto *words = reinterpret_cast<const quint16 *>(after.constData());
        int worst = 0;
        for (int i = 0; i < after.size() / 2; ++i)
            worst = std::max(worst, std::abs(int(words[i]) - int(kFlatWords[i % 4])));
        QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
    }
    void sixteenBitBlurKeepsItsLevels_data() { apply_data(); }

    // A filter that leaves the picture alone gives a wide 16-bit layer back bit for bit.
    // The program's own linear samples land exactly on texel centres only where the
    // width is a power of two, so here it samples the layer at its nearest texel: what
    // is checked is everything around the program.
    void neutralFilterKeepsSixteenBitExact()
    {
        QFETCH(bool, pyramid);
        KelvLayer *layer = m_fixture->open(KelvGLTest::patternImage(2500, 6), 8);
        const QByteArray before = m_fixture->pixels();
        KelvTestGaussianFilter tool(pyramid);
        tool.setStrength(0);
        tool.active(m_fixture->document());
        tool.setBlurRadius(5);
        glBindTexture(GL_TEXTURE_2D, layer->getEntireTexture()->getHandle());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        tool.ok();
        QVERIFY(m_fixture->pixels() == before);
    }
    void neutralFilterKeepsSixteenBitExact_data() { apply_data(); }

    // Full applications of an 8-bit layer by a program that reads at its own texel
    // sample the layer and the selection at their nearest texel: the bytes of linear
    // sampling, here at an odd size, under a selection away from the origin whose value
    // changes from texel to texel. 16-bit layers keep linear sampling and their bytes
    // (nearest texels would change some words by up to 2). The layer's own filters are
    // back afterwards.
    void nearestTexelsGiveTheLinearResult_data()
    {
        QTest::addColumn<bool>("pyramid");
        QTest::addColumn<int>("bytesPerPixel");
        for (bool pyramid : {false, true}) {
            for (int bytes : {4, 8})
                QTest::addRow("%s, %d bytes", pyramid ? "pyramid" : "single image", bytes) << pyramid << bytes;
        }
    }
    void nearestTexelsGiveTheLinearResult()
    {
        QFETCH(bool, pyramid);
        QFETCH(int, bytesPerPixel);
        const QRect selected(37, 23, 201, 149);
        std::vector<unsigned char> mask(size_t(selected.width()) * size_t(selected.height()));
        for (int y = 0; y < selected.height(); ++y) {
            for (int x = 0; x < selected.width(); ++x)
                mask[size_t(y * selected.width() + x)] = uchar((x * 29 + y * 13) & 255);
        }
        QByteArray before;
        QByteArray results[2];
        for (bool nearest : {true, false}) {
            KelvLayer *layer = m_fixture->open(KelvGLTest::patternImage(333, 211), bytesPerPixel);
            before = m_fixture->pixels();
            KelvSelection *selection = m_fixture->document()->getSelection();
            selection->mode = KelvSelection::New;
            selection->addMask(mask.data(), selected.width(), selected.height(), selected.x(), selected.y());
            KelvTestGaussianFilter tool(pyramid);
            tool.setReadsOwnTexel(nearest);
            tool.active(m_fixture->document());
            tool.setBlurRadius(7);
            tool.ok();
            results[nearest] = m_fixture->pixels();
            GLint filters[2] = {0, 0};
            glBindTexture(GL_TEXTURE_2D, layer->getEntireTexture()->getHandle());
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filters[0]);
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filters[1]);
            glBindTexture(GL_TEXTURE_2D, 0);
            QCOMPARE(filters[0], GLint(GL_LINEAR));
            QCOMPARE(filters[1], GLint(GL_LINEAR));
        }
        QVERIFY(results[1] != before);
        QVERIFY(results[1] == results[0]);
    }

    // Each preset's thumbnail is the live preview of the same part of the layer.
    void presetThumbnailsMatchTheLivePreview()
    {
        QFETCH(bool, pyramid);
        KelvLayer *layer = m_fixture->open(KelvGLTest::patternImage(200, 150));
        const QString folder = QStringLiteral("data/presets/filters/Test Gaussian/");
        QVERIFY(QDir().mkpath(folder));
        const QList<double> radii = {2, 6, 20, 45};
        for (double radius : radii) {
            QFile preset(folder + QStringLiteral("r%1").arg(radius, 2, 'f', 0, QLatin1Char('0')));
            QVERIFY(preset.open(QIODevice::WriteOnly) && preset.write(radiusBytes(radius)) == 8);
        }
        KelvTestGaussianFilter tool(pyramid);
        tool.enablePresets();
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        tool.setBlurRadius(3);
        tool.updatePresetThumbs(layer);
        auto *panel = tool.getPresetsWidget();
        QVERIFY(panel);
        QMetaObject::invokeMethod(panel, "on_presetsButton_clicked");
        tool.updatePresetThumbs(layer);
        QCOMPARE(tool.getBlurRadius(), 3.0f); // the user's radius comes back
        QCOMPARE(tool.presetRegion(), QRectF(40, 15, 120, 120));
        QCOMPARE(layer->getThumbRegion(), QRectF(0, 0, 200, 150));

        auto *table = panel->findChild<QTableWidget *>();
        QList<QTableWidgetItem *> items;
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem *item = table->item(r, c))
                    items << item;
        QCOMPARE(items.size(), radii.size());
        for (int i = 0; i < radii.size(); ++i) {
            const QImage thumbnail = items[i]->icon().pixmap(QSize(120, 120)).toImage();
            tool.setBlurRadius(float(radii[i]));
            tool.actuallyApply();
            const QImage live = layer->getThumbTexture()->toQImage().copy(40, 15, 120, 120);
            const int difference = KelvGLTest::maxDifference(thumbnail, live);
            QVERIFY2(difference <= 2, qPrintable(QStringLiteral("radius %1: %2").arg(radii[i]).arg(difference)));
            // And it shows a blur, not the picture or black.
            QVERIFY(KelvGLTest::maxDifference(thumbnail, KelvGLTest::patternImage(200, 150).copy(40, 15, 120, 120)) > 30);
        }
        tool.disActive();
    }
    void presetThumbnailsMatchTheLivePreview_data() { apply_data(); }

    // The tool never reads a closed document or its layers: activation, deactivation,
    // closing, another document, a blur while inactive, activation and a replay.
    void closedDocumentIsNeverRead()
    {
        QFETCH(bool, pyramid);
        m_fixture->open(KelvGLTest::patternImage(48, 40));
        KelvTestGaussianFilter tool(pyramid);
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        tool.setBlurRadius(4);
        tool.disActive();
        m_fixture->close();

        m_fixture->open(flatImage(30, 20));
        const QByteArray flat = m_fixture->pixels();
        tool.readParamBytes(radiusBytes(7)); // blurs the current document's layer
        QCOMPARE(tool.getBlurRadius(), 7.0f);
        tool.applyEntire(true);
        QVERIFY(maxDifference(m_fixture->pixels(), flat) <= 1);
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        tool.actuallyApply();
        tool.disActive();
        tool.applyEntire(true);
        QVERIFY(maxDifference(m_fixture->pixels(), flat) <= 1);
        QVERIFY(m_fixture->messages().isEmpty());
    }
    void closedDocumentIsNeverRead_data() { apply_data(); }

    // A tool deleted while active takes its textures with it.
    void toolDeletedWhileActive()
    {
        QFETCH(bool, pyramid);
        m_fixture->open(KelvGLTest::patternImage(48, 40));
        auto tool = std::make_unique<KelvTestGaussianFilter>(pyramid);
        tool->active(m_fixture->document());
        tool->setBlurRadius(5);
        tool->actuallyApply();
        QPointer<QObject> watched = tool.get();
        tool.reset();
        QVERIFY(!watched);
        QCOMPARE(m_fixture->document()->getCurrentTool(), nullptr);
    }
    void toolDeletedWhileActive_data() { apply_data(); }

    // A whole-layer application right after a radius change takes the blur made for it,
    // unless the layer or the blurred image was written since: then it blurs again, and
    // the result is that of the newest pixels.
    void applicationBlursTheNewestPixels_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("blursAgain");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("pass drawn into the layer") << "pass" << true;
        QTest::newRow("storage copy into the layer") << "storage copy" << true;
        QTest::newRow("upload into the layer's storage") << "upload" << true;
        QTest::newRow("pass drawn into the blurred image") << "blurred image" << true;
    }
    void applicationBlursTheNewestPixels()
    {
        QFETCH(QString, change);
        QFETCH(bool, blursAgain);
        const QImage first = KelvGLTest::patternImage(64, 48).convertToFormat(QImage::Format_ARGB32);
        QImage second = first.mirrored(true, true);
        const bool layerChanged = !change.isEmpty() && change != "blurred image";
        // What a fresh tool makes of the pixels the layer ends up with.
        m_fixture->open(layerChanged ? second : first);
        QByteArray expected;
        {
            KelvTestGaussianFilter fresh;
            fresh.active(m_fixture->document());
            fresh.setBlurRadius(7);
            fresh.applyEntire(true);
            fresh.disActive();
            expected = m_fixture->pixels();
        }

        KelvLayer *layer = m_fixture->open(first);
        KelvTestGaussianFilter tool;
        tool.active(m_fixture->document());
        tool.setBlurRadius(7);
        KelvGLTexture2D *entire = layer->getEntireTexture();
        KelvGLTexture2D picture(second, GL_RGBA8, true);
        const QRectF all(0, 0, 64, 48);
        const QRectF whole(0, 0, 1, 1);
        if (change == "pass")
            KelvToolUtil::copyTextureToTexture(entire, picture.getHandle(), all, whole);
        else if (change == "storage copy")
            KelvToolUtil::copyTextureToTexture(entire, &picture, all, all);
        else if (change == "upload")
            entire->load(64, 48, reinterpret_cast<unsigned *>(second.bits()), true);
        else if (change == "blurred image")
            KelvToolUtil::copyTextureToTexture(tool.getBluredImage(), picture.getHandle(),
                                               QRectF(0, 0, tool.getBluredImage()->getWidth(),
                                                      tool.getBluredImage()->getHeight()),
                                               whole);
        const KelvGLTextureStamps::Stamp blurred = KelvGLTextureStamps::of(tool.getBluredImage());
        tool.applyEntire(true);
        QCOMPARE(KelvGLTextureStamps::of(tool.getBluredImage()) != blurred, blursAgain);
        QCOMPARE(m_fixture->pixels(), expected);
        tool.disActive();
    }
};

QTEST_MAIN(TestKelvGaussianBase)
#include "tst_kelvgaussianbase.moc"
