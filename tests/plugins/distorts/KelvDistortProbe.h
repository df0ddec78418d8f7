#ifndef KELVDISTORTPROBE_H
#define KELVDISTORTPROBE_H

#include "KelvFilterFixture.h"
#include "KelvFilterWidget.h"
#include "KelvHistory.h"
#include "KelvParamBytes.h"
#include "KelvTextLayer.h"

#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QPushButton>
#include <QTest>
#include <QVector>

#include <vector>

// The values the bound program holds, read back from GL: every active uniform by name,
// its components as doubles (samplers and ints included).
inline QMap<QString, QVector<double>> kelvReadUniforms(QOpenGLShaderProgram &program)
{
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    const GLuint id = program.programId();
    GLint count = 0;
    gl->glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    QMap<QString, QVector<double>> uniforms;
    for (GLint i = 0; i < count; ++i) {
        char name[64] = {};
        GLint size = 0;
        GLenum type = 0;
        gl->glGetActiveUniform(id, GLuint(i), sizeof name, nullptr, &size, &type, name);
        const GLint location = gl->glGetUniformLocation(id, name);
        QVector<double> values;
        if (type == GL_FLOAT || type == GL_FLOAT_VEC2 || type == GL_FLOAT_VEC3 || type == GL_FLOAT_VEC4) {
            GLfloat f[4] = {};
            gl->glGetUniformfv(id, location, f);
            const int n = type == GL_FLOAT ? 1 : type == GL_FLOAT_VEC2 ? 2 : type == GL_FLOAT_VEC3 ? 3 : 4;
            for (int k = 0; k < n; ++k)
                values << double(f[k]);
        } else {
            GLint v = 0;
            gl->glGetUniformiv(id, location, &v);
            values << double(v);
        }
        uniforms.insert(QString::fromLatin1(name), values);
    }
    return uniforms;
}

// A filter tool that counts its preview renders and keeps the uniforms of the last
// preview and of the last full-size render.
template <class Tool>
class KelvDistortProbe : public Tool
{
public:
    using Uniforms = QMap<QString, QVector<double>>;

    KelvDistortProbe()
        : Tool(nullptr)
    {
    }

    void actuallyApply() override
    {
        if (this->m_active)
            ++previews;
        Tool::actuallyApply();
    }
    void passParamsToShader() override
    {
        Tool::passParamsToShader();
        (this->m_applyingEntire ? full : preview) = kelvReadUniforms(*this->m_program);
    }
    // A preview request waits for the next tick of the view.
    bool previewPending() const { return !this->m_previewUpToDate; }
    // No preview waits and the busy period of the last one is over: the next request
    // renders at once.
    bool idle() const { return !this->m_busy && this->m_previewUpToDate; }
    bool busy() const { return this->m_busy; }
    // The program object now built (0 for none) and the resource it is built from.
    GLuint programId() const { return this->m_program ? this->m_program->programId() : 0; }
    QString resource() const { return this->m_shaderResource; }
    KelvFilterWidget *panel() { return qobject_cast<KelvFilterWidget *>(this->getWidget()); }
    QDoubleSpinBox *spinBox(const char *control)
    {
        QWidget *slider = this->getWidget()->template findChild<QWidget *>(QLatin1String(control));
        return slider ? slider->template findChild<QDoubleSpinBox *>() : nullptr;
    }

    int previews = 0;
    Uniforms preview;
    Uniforms full;
};

// Lets the busy period of the last preview pass and gives the probe the view's tick
// (the tests run none) for a preview still waiting: the next request renders at once.
#define KELV_SETTLE(probe)                                                                   \
    do {                                                                                     \
        QTRY_VERIFY(!(probe).busy());                                                        \
        (probe).onTimeout();                                                                 \
        QTRY_VERIFY((probe).idle());                                                         \
    } while (false)

// A filter test case whose tests start probed tools on a plain picture.
class KelvProbeTestCase : public KelvFilterTestCase
{
protected:
    // Opens a picture of this size in one colour: enough where only sizes matter.
    KelvLayer *openPlain(int width, int height)
    {
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(QColor(90, 140, 200));
        return m_fixture->open(picture);
    }
    // Starts the tool on the document; it must become active.
    template <class Tool>
    void activate(KelvDistortProbe<Tool> &tool)
    {
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
    }
};

// Selects the rectangle of the document's canvas; the box the tools read is that
// rectangle (getBoundBox grows the stored box by a pixel each way).
inline void kelvSelect(KelvContext *document, const QRect &rect)
{
    const std::vector<unsigned char> mask(size_t(rect.width()) * size_t(rect.height()), 255);
    KelvSelection *selection = document->getSelection();
    selection->mode = KelvSelection::New;
    selection->addMask(mask.data(), rect.width(), rect.height(), rect.x(), rect.y());
    selection->setBoundBox(QRectF(rect.adjusted(0, 0, -1, -1)));
}

// Types `value` into the spin box as a user would.
inline void kelvType(QDoubleSpinBox *spin, const QString &value)
{
    spin->selectAll();
    QTest::keyClicks(spin, value);
}

// What does not hold of a started filter's panel as shown (empty when all does): its
// window is exposed, its title, its labels in order, its numeric controls at least 260
// wide and "okBtn" and "cancelBtn" at least 80 wide with these texts. When
// KELV_SCREENSHOT_DIR is set, a picture of its window goes there as <name>.png.
inline QString kelvPanelFault(QWidget *panel, const QString &title, const QStringList &labels,
                              const QStringList &controls, const QStringList &buttons, const QString &name)
{
    QWidget *window = panel->window();
    if (window == panel || !QTest::qWaitForWindowExposed(window))
        return QStringLiteral("no container shown");
    if (panel->windowTitle() != title)
        return QStringLiteral("title ") + panel->windowTitle();
    QStringList shown;
    for (QLabel *label : panel->findChildren<QLabel *>())
        shown << label->text();
    if (shown != labels)
        return QStringLiteral("labels ") + shown.join(QStringLiteral(", "));
    for (const QString &control : controls) {
        QWidget *widget = panel->findChild<QWidget *>(control);
        if (!widget || widget->width() < 260)
            return QStringLiteral("control ") + control;
    }
    QStringList texts;
    for (const char *button : {"okBtn", "cancelBtn"}) {
        auto *push = panel->findChild<QPushButton *>(QLatin1String(button));
        if (!push || push->width() < 80)
            return QStringLiteral("button ") + QLatin1String(button);
        texts << push->text();
    }
    if (texts != buttons)
        return QStringLiteral("buttons ") + texts.join(QStringLiteral(", "));
    const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
    if (!folder.isEmpty() && !window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")))
        return QStringLiteral("screenshot not saved");
    return QString();
}

// The layer's pixels as the fixture reads them (raw 8-bit BGRA bytes) as an image.
inline QImage kelvLayerImage(const QByteArray &bytes, int width, int height)
{
    return QImage(reinterpret_cast<const uchar *>(bytes.constData()), width, height, QImage::Format_ARGB32).copy();
}

// What does not hold of a filter's result on `picture` with `selected` chosen (empty
// when all does): no pixel outside the selection changed, and more than 20 inside did.
inline QString kelvChangedOnlyInside(const QImage &result, const QImage &picture, const QRect &selected)
{
    int changed = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool same = result.pixel(x, y) == picture.pixel(x, y);
            if (!selected.contains(x, y) && !same)
                return QString("(%1, %2) outside the selection changed").arg(x).arg(y);
            changed += same ? 0 : 1;
        }
    }
    return changed > 20 ? QString() : QString("only %1 pixels changed").arg(changed);
}

// Applies the tool to the document with these parameter bytes as OK does; a one-shot
// tool applies itself when started.
inline void kelvApplyWith(KelvContext *document, KelvToolBase *tool, const QByteArray &bytes)
{
    tool->active(document);
    if (!tool->isActive())
        return;
    tool->readParamBytes(bytes);
    tool->ok();
}

// What does not hold of a one-shot filter on the fixture's document (empty when all
// does): started on a text layer over the picture it refuses with the base's message and
// records nothing; started again on the picture's layer it changes the layer in one undo
// step, shows no panel, leaves no tool current and adds no message.
inline QString kelvOneShotFault(KelvFilterFixture &fixture, KelvToolBase &tool)
{
    KelvContext *document = fixture.document();
    auto *text = new KelvTextLayer(QStringLiteral("text"));
    text->getDoc()->setPlainText(QStringLiteral("Kelvari"));
    document->getLayerManager()->addLayer(text, false);
    document->getLayerManager()->setActiveLayer(1);
    tool.active(document);
    KelvHistory *history = document->getHistory();
    if (tool.isActive() || fixture.messages().size() != 1 || !fixture.messages().first().startsWith("Error: ")
        || history->getMemoCount() != 0)
        return QStringLiteral("a text layer was not refused");
    document->getLayerManager()->setActiveLayer(0);
    const QByteArray before = fixture.pixels();
    tool.active(document);
    if (tool.isActive() || document->getCurrentTool())
        return QStringLiteral("the tool stayed");
    if (fixture.pixels() == before || history->getMemoCount() != 1)
        return QStringLiteral("not one step that changed the layer");
    if (tool.getWidget() || fixture.messages().size() != 1)
        return QStringLiteral("a panel or a message");
    return QString();
}

#endif // KELVDISTORTPROBE_H
