/*
 * Keeps a tool's parameters as a table of declarations that point at member variables, and uses it
 * for streaming, shader uniforms, defaults and panel controls. Declarations come first, then
 * attach() ties a panel to them. From there a control's change goes through a KelvFilterParamLink
 * to controlChanged(), which stores the value and applies the tool, while updatePanel() carries
 * values the other way. The panel's updating flag keeps that second path from applying the tool
 * once per control.
 */
#include "KelvFilterParams.h"

#include "KelvFilterParamLink.h"
#include "KelvFilterWidget.h"
#include "KelvToolBase.h"

#include <QDataStream>
#include <QMetaMethod>
#include <QOpenGLShaderProgram>
#include <QtDebug>

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace {

// The controls a declaration may name: the change signal, the slot that writes the
// value, the link's slot that takes it and the argument type.
struct ControlKind {
    const char *signal;
    const char *setter;
    const char *take;
    QMetaType::Type type;
};

// The first row that fits a control wins. Signatures must be in Qt's normalized form, without
// spaces, or the lookup by text fails.
const ControlKind kControlKinds[] = {
    {"valueChanged(double)", "setValue(double)", "takeDouble(double)", QMetaType::Double},
    {"valueChanged(int)", "setValue(int)", "takeInt(int)", QMetaType::Int},
    {"currentIndexChanged(int)", "setCurrentIndex(int)", "takeInt(int)", QMetaType::Int},
    {"toggled(bool)", "setChecked(bool)", "takeBool(bool)", QMetaType::Bool},
};

int controlKindOf(const QObject *control)
{
    const QMetaObject *meta = control->metaObject();
    for (int kind = 0; kind < int(std::size(kControlKinds)); ++kind) {
        const ControlKind &k = kControlKinds[kind];
        if (meta->indexOfSignal(k.signal) >= 0 && meta->indexOfMethod(k.setter) >= 0)
            return kind;
    }
    return -1;
}

QMetaMethod methodOf(const QObject *object, const char *signature)
{
    const QMetaObject *meta = object->metaObject();
    return meta->method(meta->indexOfMethod(signature));
}

// The direct call finishes before this returns, so the control's change signal is sent while
// updatePanel() still has the flag off. An int control gets the value cut toward zero, 2.9 as 2.
void writeControl(QObject *control, int kind, double value)
{
    const QMetaMethod setter = methodOf(control, kControlKinds[kind].setter);
    switch (kControlKinds[kind].type) {
    case QMetaType::Double:
        setter.invoke(control, Qt::DirectConnection, Q_ARG(double, value));
        break;
    case QMetaType::Int:
        setter.invoke(control, Qt::DirectConnection, Q_ARG(int, int(value)));
        break;
    default:
        setter.invoke(control, Qt::DirectConnection, Q_ARG(bool, value != 0));
        break;
    }
}

template <class T>
constexpr bool isScalarType = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, bool>;

} // namespace

// Declarations ----------------------------------------------------------------------------

KelvFilterParams::Param::Param(const char *name, Member member, Value fallback)
    : m_name(name)
    , m_member(member)
    , m_default(fallback)
{
}

// The limits act in setScalar(); read() and reset() store their values as they come. std::clamp
// needs a minimum no greater than the maximum.
KelvFilterParams::Param &KelvFilterParams::Param::range(double minimum, double maximum)
{
    Q_ASSERT(isScalar());
    m_ranged = true;
    m_minimum = minimum;
    m_maximum = maximum;
    return *this;
}

// A conversion works on a double, so it needs a scalar member; a custom parameter has no member to
// upload.
KelvFilterParams::Param &KelvFilterParams::Param::uniform(const char *name, Conversion convert)
{
    Q_ASSERT(!m_write && (!convert || isScalar()));
    m_uniform = name;
    m_uniformConversion = std::move(convert);
    return *this;
}

KelvFilterParams::Param &KelvFilterParams::Param::control(const char *objectName, Conversion toControl,
                                                           Conversion toParam)
{
    Q_ASSERT(isScalar());
    m_controlName = objectName;
    m_toControl = std::move(toControl);
    m_toParam = std::move(toParam);
    return *this;
}

// With a scale of 100 a member of 0.25 shows as 25, and 25 comes back as 0.25. The scale must not
// be 0, as the way back divides by it.
KelvFilterParams::Param &KelvFilterParams::Param::control(const char *objectName, double scale)
{
    return control(objectName, [scale](double value) { return value * scale; },
                   [scale](double value) { return value / scale; });
}

bool KelvFilterParams::Param::isScalar() const
{
    return !m_write && std::visit([](auto *member) { return isScalarType<std::remove_pointer_t<decltype(member)>>; },
                                  m_member);
}

double KelvFilterParams::Param::scalar() const
{
    return std::visit(
        [](auto *member) -> double {
            using T = std::remove_pointer_t<decltype(member)>;
            if constexpr (isScalarType<T>)
                return double(*member);
            else
                return 0;
        },
        m_member);
}

// Clamps before converting: with a range of 0 to 10, an int member takes 12.7 as 10 and 7.9 as 7.
// Types other than float, int and bool are left unchanged.
void KelvFilterParams::Param::setScalar(double value)
{
    if (m_ranged)
        value = std::clamp(value, m_minimum, m_maximum);
    std::visit(
        [value](auto *member) {
            using T = std::remove_pointer_t<decltype(member)>;
            if constexpr (std::is_same_v<T, bool>)
                *member = value != 0;
            else if constexpr (isScalarType<T>)
                *member = T(value);
        },
        m_member);
}

KelvFilterParams::KelvFilterParams(KelvToolBase *tool)
    : m_tool(tool)
{
}

KelvFilterParams::~KelvFilterParams() = default;

KelvFilterParams::Param &KelvFilterParams::declare(Param param)
{
    m_params.push_back(std::move(param));
    return m_params.back();
}

// The null float only fills the member's place; write(), read(), upload() and reset() test for the
// functions before touching it. So write and read must both be given, while an empty reset makes
// reset() leave the parameter alone.
KelvFilterParams::Param &KelvFilterParams::custom(const char *name, Writer write, Reader read,
                                                   std::function<void()> reset)
{
    Param &param = declare(Param(name, static_cast<float *>(nullptr), 0.0f));
    param.m_write = std::move(write);
    param.m_read = std::move(read);
    param.m_reset = std::move(reset);
    return param;
}

// Matches by address, so the caller must pass the declared variable itself, not a copy.
KelvFilterParams::Param *KelvFilterParams::find(const void *member)
{
    for (Param &param : m_params) {
        if (!param.m_write && std::visit([member](auto *p) { return static_cast<const void *>(p) == member; },
                                         param.m_member))
            return &param;
    }
    return nullptr;
}

// Bytes, uniforms, defaults ---------------------------------------------------------------

void KelvFilterParams::write(QDataStream &stream) const
{
    // Declaration order is the stream's layout, with no names or counts written, so read() must
    // meet the same declarations in the same order.
    for (const Param &param : m_params) {
        if (param.m_write)
            param.m_write(stream);
        else
            std::visit([&stream](auto *member) { stream << *member; }, param.m_member);
    }
}

void KelvFilterParams::read(QDataStream &stream)
{
    for (Param &param : m_params) {
        if (param.m_read)
            param.m_read(stream);
        else
            std::visit([&stream](auto *member) { stream >> *member; }, param.m_member);
    }
}

void KelvFilterParams::upload(QOpenGLShaderProgram &program) const
{
    for (const Param &param : m_params) {
        if (param.m_uniform.isEmpty() || param.m_write)
            continue;
        const char *name = param.m_uniform.constData();
        if (param.m_uniformConversion) {
            // A converted value goes up as a float even when the member is an int, so the shader's
            // uniform must be a float.
            program.setUniformValue(name, GLfloat(param.m_uniformConversion(param.scalar())));
            continue;
        }
        std::visit(
            [&program, name](auto *member) {
                using T = std::remove_pointer_t<decltype(member)>;
                if constexpr (std::is_same_v<T, float>)
                    program.setUniformValue(name, GLfloat(*member));
                else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>)
                    program.setUniformValue(name, GLint(*member));
                else
                    program.setUniformValue(name, *member);
            },
            param.m_member);
    }
}

void KelvFilterParams::reset()
{
    for (Param &param : m_params) {
        if (param.m_write) {
            if (param.m_reset)
                param.m_reset();
            continue;
        }
        // std::get throws when the default is held as another type than the member's, so a float
        // member needs 0.0f, not 0.
        std::visit(
            [&param](auto *member) {
                using T = std::remove_pointer_t<decltype(member)>;
                *member = std::get<T>(param.m_default);
            },
            param.m_member);
    }
}

void KelvFilterParams::set(float &member, double value)
{
    if (Param *param = find(&member))
        param->setScalar(value);
    else
        member = float(value);
}

void KelvFilterParams::set(int &member, double value)
{
    if (Param *param = find(&member))
        param->setScalar(value);
    else
        member = int(value);
}

void KelvFilterParams::set(bool &member, bool value)
{
    member = value;
}

// The panel -------------------------------------------------------------------------------

bool KelvFilterParams::attach(KelvFilterWidget *panel)
{
    // Each call adds new links, so a panel attached twice would report its changes twice.
    m_panel = panel;
    bool complete = true;
    for (int index = 0; index < int(m_params.size()); ++index) {
        Param &param = m_params[size_t(index)];
        if (param.m_controlName.isEmpty())
            continue;
        QObject *control = panel->findChild<QObject *>(QString::fromLatin1(param.m_controlName));
        const int kind = control ? controlKindOf(control) : -1;
        param.m_control = kind >= 0 ? control : nullptr;
        param.m_controlKind = kind;
        if (kind < 0) {
            qWarning("KelvFilterParams: no control \"%s\" with a known change signal for \"%s\"",
                     param.m_controlName.constData(), param.m_name.constData());
            // The remaining controls are still tied; the caller learns of the gap from the return
            // value.
            complete = false;
            continue;
        }
        auto *link = new KelvFilterParamLink(control, this, index);
        QObject::connect(control, methodOf(control, kControlKinds[kind].signal), link,
                         methodOf(link, kControlKinds[kind].take));
    }
    return complete;
}

void KelvFilterParams::updatePanel()
{
    if (!m_panel)
        return;
    // With the flag off, a control set here still reports back through controlChanged(), which
    // stores the value but does not apply the tool. It is applied once at the end, with all values
    // in place.
    m_panel->setUpdating(false);
    for (const Param &param : m_params) {
        if (param.m_control) {
            const double value = param.scalar();
            writeControl(param.m_control, param.m_controlKind, param.m_toControl ? param.m_toControl(value) : value);
        }
    }
    m_panel->setUpdating(true);
    m_tool->apply();
}

// The index is the parameter's position in m_params, kept by the link since attach(), so the order
// must not change after that.
void KelvFilterParams::controlChanged(int index, double value)
{
    Param &param = m_params[size_t(index)];
    // The conversion runs before the range, so limits are in the member's units, not the
    // control's.
    param.setScalar(param.m_toParam ? param.m_toParam(value) : value);
    if (m_panel && m_panel->isUpdating())
        m_tool->apply();
}
