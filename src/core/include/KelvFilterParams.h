#ifndef KELVFILTERPARAMS_H
#define KELVFILTERPARAMS_H

// Declared filter parameters: a filter names each parameter once, bound to the plain
// member that holds it, and its bytes, uniform, default, setter range and panel control
// all follow from that one declaration.
//
// A filter is a small class, its GLSL and its form (the colour plug-in's brightness and
// contrast is a complete one):
//
//   class KelvToolTwirl : public KelvFilterTool<KelvToolTwirlWidget>  // KelvUILib
//   {
//       Q_OBJECT
//   public:
//       explicit KelvToolTwirl(QObject *parent) : KelvFilterTool(parent)
//       {
//           setToolInfo();                                  // GUID, name, tr(info), version
//           m_shaderResource = QStringLiteral(":/Resources/twirl.glsl_");
//           m_params.add("angle", &m_angle, 0.0f)           // name, member, default
//               .range(-999, 999)                           // the setter's clamp
//               .uniform("angle", degreesToRadians)         // uniform [, conversion]
//               .control("angle");                          // control [, conversion pair]
//       }
//       void setToolInfo() override;
//       void setAngle(float angle) { m_params.set(m_angle, angle); }
//   private:
//       float m_angle = 0;
//   };
//
// The panel derives from KelvFilterParamsWidget and builds its designer form (controls
// named as declared, buttons "okBtn", "resetBtn", "cancelBtn") and its controls' ranges.
// The program gets "image", "selection" and "channelMask" from the base, then the
// declared uniforms. On another base: KelvFilterTool<Panel, KelvToolGaussianBlurBased>.
// Without KelvFilterTool a tool calls write, read, upload and reset from its overrides.
//
// What follows from the declarations, in declaration order:
// - write()/read() are serializeParams/deserializeParams: each field in the data
//   stream's own form (float as an 8-byte double, int as 4 bytes, bool as 1 byte,
//   QVector3D/QVector4D as 3/4 doubles, QColor as its 11-byte record); a custom field
//   (custom()) writes and reads itself in its place, for odd layouts. read() stores
//   without clamping. Presets, undo steps and batch steps hold these bytes.
// - upload() is passParamsToShader: float as float, int and bool as int, vectors as
//   vec3/vec4, a colour as vec4 (0 to 1); with a conversion a scalar goes as a float.
// - reset() gives every member its default (initParams, on every activation and Reset).
// - set(member, value) is a plain setter's body: clamped when a range is declared.
// - attach(panel) binds each declared control, found by object name: a SliderAndSpinBox
//   or QDoubleSpinBox, a QSlider or QSpinBox, a QComboBox (its index) or a check box.
//   A change converts back (toParam), sets like set() and asks for a preview only while
//   the panel is updating. updatePanel() is updateWidget: updating off, every control
//   written through toControl (its echoed change only stores), updating on, one apply().
//   The pair must invert each other on the control's grid, or every refresh would move
//   the parameter. Integer controls and members take values truncated toward zero; a
//   bool is true for anything but 0.
// Only scalar parameters (float, int, bool) take a range, a uniform conversion or a
// control; anything else a panel shows, it writes by hand.
#include "KelvCoreGlobal.h"

#include <QByteArray>
#include <QColor>
#include <QPointer>
#include <QVector3D>
#include <QVector4D>

#include <deque>
#include <functional>
#include <type_traits>
#include <variant>

class KelvFilterWidget;
class KelvToolBase;
class QDataStream;
class QOpenGLShaderProgram;

class KELVCORE_EXPORT KelvFilterParams
{
public:
    using Conversion = std::function<double(double)>;
    using Writer = std::function<void(QDataStream &)>;
    using Reader = std::function<void(QDataStream &)>;

    // One declaration; its builder calls return it for chaining.
    class KELVCORE_EXPORT Param
    {
    public:
        // The setter's clamp, for scalars.
        Param &range(double minimum, double maximum);
        // The uniform that receives the value, for a scalar optionally converted.
        Param &uniform(const char *name, Conversion convert = {});
        // The panel control of that object name; the pair maps the parameter to the
        // control's value and back (identity when empty).
        Param &control(const char *objectName, Conversion toControl = {}, Conversion toParam = {});
        // The same with the control showing the parameter times `scale`.
        Param &control(const char *objectName, double scale);

        QByteArray name() const { return m_name; }

    private:
        friend class KelvFilterParams;
        using Member = std::variant<float *, int *, bool *, QVector3D *, QVector4D *, QColor *>;
        using Value = std::variant<float, int, bool, QVector3D, QVector4D, QColor>;

        Param(const char *name, Member member, Value fallback);
        bool isScalar() const;
        double scalar() const;
        // Stores a scalar: clamped to the range, truncated for an int.
        void setScalar(double value);

        QByteArray m_name;
        Member m_member;
        Value m_default;
        bool m_ranged = false;
        double m_minimum = 0;
        double m_maximum = 0;
        QByteArray m_uniform;
        Conversion m_uniformConversion;
        QByteArray m_controlName;
        Conversion m_toControl;
        Conversion m_toParam;
        Writer m_write;     // custom fields
        Reader m_read;
        std::function<void()> m_reset;
        QPointer<QObject> m_control; // bound by attach()
        int m_controlKind = -1;
    };

    explicit KelvFilterParams(KelvToolBase *tool);
    ~KelvFilterParams();
    KelvFilterParams(const KelvFilterParams &) = delete;
    KelvFilterParams &operator=(const KelvFilterParams &) = delete;

    // Declares `member` (a float, int, bool, QVector3D, QVector4D or QColor) with its
    // default, which converts to the member's type.
    template <class T>
    Param &add(const char *name, T *member, std::common_type_t<T> fallback)
    {
        static_assert(std::is_constructible_v<Param::Member, T *>, "not a kind of declared parameter");
        return declare(Param(name, member, fallback));
    }
    // A field with its own bytes, written and read in its place; `reset` (optional)
    // gives it its default.
    Param &custom(const char *name, Writer write, Reader read, std::function<void()> reset = {});

    void write(QDataStream &stream) const;
    void read(QDataStream &stream);
    // The uniforms on the bound program.
    void upload(QOpenGLShaderProgram &program) const;
    void reset();
    // Stores the value into a declared member, clamped to its range.
    void set(float &member, double value);
    void set(int &member, double value);
    void set(bool &member, bool value);

    // Binds the declared controls of `panel`; false when one is missing or of a kind
    // without a known change signal (the others are bound all the same).
    bool attach(KelvFilterWidget *panel);
    void updatePanel();

    KelvToolBase *tool() const { return m_tool; }

private:
    friend class KelvFilterParamLink;
    // A bound control's new value: converted back, stored, previewed while updating.
    void controlChanged(int index, double value);
    Param &declare(Param param);
    Param *find(const void *member);

    KelvToolBase *m_tool;
    std::deque<Param> m_params; // references stay valid while declarations are added
    QPointer<KelvFilterWidget> m_panel;
};

#endif // KELVFILTERPARAMS_H
