/*
 * Recolours pixels by luminance, through the shader for the layer and through filterPixel() for
 * the icon. The preset name given at construction decides the tool's identity, and ownPreset()
 * later finds the matching settings among those read from the ini resource. The working values
 * live in the member fields: initParams() fills them from a Model, the panel overwrites them
 * through the setters, and passParamsToShader() sends them out. The icon ignores these fields and
 * is drawn from the preset, or from the Model defaults.
 */
#include "KelvToolDigitalColorFilter.h"

#include "KelvPixelPreview.h"

#include <QOpenGLShaderProgram>
#include <QSettings>

#include <algorithm>
#include <iterator>

namespace {

const QString kPlainGuid = QStringLiteral("42DE8C84-4877-4d44-A45A-4221366981CA");
const QString kPlainName = QStringLiteral("Digital Color Filter");

// Ties a preset to a fixed GUID. The preset text must match the ini section name exactly, because
// ownPreset() compares the same string with both.
struct PresetIdentity {
    const char *preset;
    const char *guid;
};

const PresetIdentity kIdentities[] = {
    {"Simulated hackers", "FDBA0BB2-A6E0-480d-8E74-5EEB3B0B50CE"},
    {"Old photograph", "317E1B50-D0ED-4378-9CB2-DE1F709365E6"},
    {"Old portrait", "85554430-12E9-46f4-AB7D-EFDE215DE910"},
    {"Green strengthen", "2436C8CE-3090-4f7d-829E-06FBCE1B4DD4"},
    {"Buff filter", "1A8188B9-A8C2-4203-9C08-1FB65B4408B2"},
    {"Salmon pink", "0B4C3D1D-3AD5-4e65-9E5B-93AF0FF5A4C0"},
    {"Yellow green", "7B96E08B-AACE-4b2c-8998-32C6D0F1F44D"},
    {"Blue outline", "E6F206E8-C896-4c51-B556-CB6A14A84463"},
};

// Null means the name is not in the table. Such an instance takes the plain GUID and name, and
// ownPreset() gives it no preset even if the ini has a section of that name.
const PresetIdentity *identityOf(const QString &preset)
{
    const auto found = std::find_if(std::begin(kIdentities), std::end(kIdentities),
                                    [&preset](const PresetIdentity &identity) { return preset == identity.preset; });
    return found == std::end(kIdentities) ? nullptr : found;
}

QVector3D colorUniform(const QColor &color)
{
    // A colour that is not valid reads as black.
    const QColor rgb = color.isValid() ? color.toRgb() : QColor(0, 0, 0);
    // Dividing by 256 sends 128 as exactly 0.5 and 255 as about 0.996, so full white stays just
    // below 1. Calling filterPixel() with a unit of 256 gives the same components.
    return QVector3D(rgb.red() / 256.0f, rgb.green() / 256.0f, rgb.blue() / 256.0f);
}

} // namespace

KelvToolDigitalColorFilter::KelvToolDigitalColorFilter(QObject *parent, const QString &presetName)
    : KelvFilterTool(parent)
    , m_presetName(presetName)
{
    // Reads m_presetName, so the name has to be stored first, as the initialiser list does.
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/colorFilter.glsl_");
    // The field holds a percentage and the shader receives a fraction: 50 goes as 0.5.
    m_params.add("transparent", &m_transparent, 50.0f).uniform("transparent", [](double percent) {
        return percent / 100;
    });
    m_params.add("mono", &m_mono, false).uniform("mono");
    m_params.add("method", &m_method, 0).uniform("method");
    m_params.add("type", &m_type, 1).uniform("type");
    // The colours are registered without a uniform, and passParamsToShader() sends them by name.
    // They start invalid and stay so until initParams() or a setter fills them.
    m_params.add("dark", &m_dark, QColor());
    m_params.add("middle", &m_middle, QColor());
    m_params.add("bright", &m_bright, QColor());
    loadPresets();
}

void KelvToolDigitalColorFilter::setToolInfo()
{
    const PresetIdentity *identity = identityOf(m_presetName);
    m_GUID = identity ? QString::fromLatin1(identity->guid) : kPlainGuid;
    m_name = identity ? kPlainName + QLatin1Char(':') + m_presetName : kPlainName;
    m_info = tr("Digital color filter, select a filter or configure an custom filter");
    m_version = QStringLiteral("1.1");
}

void KelvToolDigitalColorFilter::loadPresets()
{
    QSettings ini(QStringLiteral(":/Resources/digital_color_filter.ini"), QSettings::IniFormat);
    for (const QString &section : ini.childGroups()) {
        ini.beginGroup(section);
        // A fresh preset for each section, whose own initial values serve as the fallbacks, so a
        // missing key does not inherit the previous section's setting.
        ColorFilterPreset preset;
        preset.name = section;
        preset.transparent = ini.value(QStringLiteral("Transparent"), preset.transparent).toInt();
        preset.method = ini.value(QStringLiteral("Method"), preset.method).toInt();
        preset.type = ini.value(QStringLiteral("Type"), preset.type).toInt();
        preset.mono = ini.value(QStringLiteral("Mono"), preset.mono).toBool();
        preset.c1 = QColor(ini.value(QStringLiteral("c1")).toString());
        preset.c2 = QColor(ini.value(QStringLiteral("c2")).toString());
        preset.c3 = QColor(ini.value(QStringLiteral("c3")).toString());
        ini.endGroup();
        m_presets.append(preset);
    }
}

// The pointer refers to an element of m_presets, which is filled once during construction;
// appending to the list later could leave it dangling.
const ColorFilterPreset *KelvToolDigitalColorFilter::ownPreset() const
{
    if (!identityOf(m_presetName))
        return nullptr;
    for (const ColorFilterPreset &preset : m_presets) {
        if (preset.name == m_presetName)
            return &preset;
    }
    return nullptr;
}

void KelvToolDigitalColorFilter::initParamWidget()
{
    KelvFilterTool::initParamWidget();
    // The base call comes first because panel() is used here without a null check. Until the panel
    // has its tool, its pushParams() and preview() do nothing.
    panel()->setTool(this);
}

// A preset instance whose section is absent from the ini also takes the plain branch, since
// ownPreset() is null for it.
void KelvToolDigitalColorFilter::initParams()
{
    const ColorFilterPreset *preset = ownPreset();
    if (!preset) {
        // The reset keeps the transparency and the middle colour.
        Model reset;
        reset.transparent = m_transparent;
        reset.middle = m_middle;
        // The panel, if there is one, then pushes its own controls and colours over these values
        // and previews once, so this branch needs no apply().
        takeModel(reset);
        if (panel())
            panel()->resetControls();
        return;
    }
    takeModel(modelOf(*preset));
    if (panel()) {
        // updateWidget() refreshes the controls with their slots muted, so the single preview has
        // to be asked for afterwards.
        panel()->updateWidget();
        apply();
    }
}

KelvToolDigitalColorFilter::Model KelvToolDigitalColorFilter::modelOf(const ColorFilterPreset &preset)
{
    Model model;
    model.transparent = float(preset.transparent);
    model.mono = preset.mono;
    model.method = preset.method;
    model.type = preset.type;
    model.dark = preset.c1;
    model.middle = preset.c2;
    model.bright = preset.c3;
    return model;
}

// Writes the fields directly and leaves the panel as it was; initParams() brings the two into step
// afterwards.
void KelvToolDigitalColorFilter::takeModel(const Model &model)
{
    m_transparent = model.transparent;
    m_mono = model.mono;
    m_method = model.method;
    m_type = model.type;
    m_dark = model.dark;
    m_middle = model.middle;
    m_bright = model.bright;
}

void KelvToolDigitalColorFilter::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    m_program->setUniformValue("darkcolor", colorUniform(m_dark));
    m_program->setUniformValue("middlecolor", colorUniform(m_middle));
    m_program->setUniformValue("brightcolor", colorUniform(m_bright));
}

// Works in place. With the default model, a unit of 255 and a mid grey of 0.5, the luminance is
// 0.5, halfway between dark and bright. Red blends to 1, overlay keeps it at 1, and the 50 percent
// mix with 0.5 gives 0.75.
void KelvToolDigitalColorFilter::filterPixel(const Model &model, double unit, double rgb[3])
{
    const auto component = [unit](const QColor &color, int i) {
        const QColor c = color.isValid() ? color.toRgb() : QColor(0, 0, 0);
        return (i == 0 ? c.red() : i == 1 ? c.green() : c.blue()) / unit;
    };
    // Taken before the loop, because the loop overwrites rgb channel by channel and later channels
    // must see the original luminance.
    const double luminance = 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2];
    for (int i = 0; i < 3; ++i) {
        const double dark = component(model.dark, i), middle = component(model.middle, i),
                     bright = component(model.bright, i);
        // The ramps meet the flat parts exactly: with two colours, luminance 0.4 gives dark and
        // 0.6 gives bright. Each ramp is 0.2 wide, hence the division. With three colours, middle
        // holds from 0.43 to 0.57.
        double t;
        if (model.type == 0)
            t = luminance * dark;
        else if (model.type == 1)
            t = luminance < 0.4   ? dark
                : luminance < 0.6 ? (bright * (luminance - 0.4) + dark * (0.6 - luminance)) / 0.2
                                  : bright;
        else
            t = luminance < 0.23   ? dark
                : luminance < 0.43 ? (middle * (luminance - 0.23) + dark * (0.43 - luminance)) / 0.2
                : luminance < 0.57 ? middle
                : luminance < 0.77 ? (bright * (luminance - 0.57) + middle * (0.77 - luminance)) / 0.2
                                   : bright;
        const double s = model.mono ? luminance : rgb[i];
        // The two overlay halves both give t at s = 0.5, so there is no step. Method 1 matches
        // neither test and leaves the filter colour as it is.
        if (model.method == 0)
            t = s <= 0.5 ? 2 * s * t : 1 - 2 * (1 - t) * (1 - s);
        else if (model.method == 2)
            t = s * t;
        // At 100 the result is the filtered colour alone. With mono on, the remainder is the grey
        // luminance, not the pixel's original colour.
        const double weight = model.transparent / 100.0;
        rgb[i] = weight * t + (1 - weight) * s;
    }
}

QImage *KelvToolDigitalColorFilter::getPreview(QImage *source)
{
    const ColorFilterPreset *preset = ownPreset();
    const Model model = preset ? modelOf(*preset) : Model();
    // Bytes are in blue, green, red order, so index 2 - i puts red back at 2. The filter colours
    // are divided by 255 to match the pixel's scale.
    return kelvPixelPreview(source, [&model](const uchar *in, uchar *out) {
        double rgb[3] = {in[2] / 255.0, in[1] / 255.0, in[0] / 255.0};
        filterPixel(model, 255, rgb);
        for (int i = 0; i < 3; ++i)
            out[2 - i] = uchar(std::clamp(rgb[i] * 255, 0.0, 255.0));
    });
}

void KelvToolDigitalColorFilter::setTransparent(float transparent)
{
    m_params.set(m_transparent, transparent);
}

void KelvToolDigitalColorFilter::setMono(bool mono)
{
    m_params.set(m_mono, mono);
}

void KelvToolDigitalColorFilter::setMethod(int method)
{
    m_params.set(m_method, method);
}

void KelvToolDigitalColorFilter::setType(int type)
{
    m_params.set(m_type, type);
}

// The colour setters only store the value; the change reaches the picture at the caller's next
// apply(), which the panel makes after pushParams().
void KelvToolDigitalColorFilter::setDarkColor(const QColor &color)
{
    m_dark = color;
}

void KelvToolDigitalColorFilter::setMiddleColor(const QColor &color)
{
    m_middle = color;
}

void KelvToolDigitalColorFilter::setBrightColor(const QColor &color)
{
    m_bright = color;
}
