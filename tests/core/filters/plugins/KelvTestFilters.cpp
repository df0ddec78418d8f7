// Filters for the filter base's tests: an invert with one parameter ("amount", 0 to 1)
// with an option panel in a filter container, and a filter whose program does not
// compile. Their GUIDs are "{TEST-INVERT}" and "{TEST-BROKEN}".

#include "KelvFilterContainer.h"
#include "KelvFilterWidget.h"
#include "KelvToolBase.h"
#include "KelvToolPlugin.h"

#include <QDataStream>
#include <QOpenGLShaderProgram>
#include <QSlider>
#include <QVBoxLayout>

#include <memory>

// The panel calls the filter and the filter creates the panel, so the panel's function bodies
// stand after both classes.
class KelvTestInvertFilter;

// A slider for the amount, in hundredths.
class KelvTestInvertPanel : public KelvFilterWidget
{
    Q_OBJECT

public:
    KelvTestInvertPanel(KelvTestInvertFilter *tool);
    void updateWidget() override;
    QSlider *slider() const { return m_slider; }

private:
    KelvTestInvertFilter *m_tool;
    QSlider *m_slider;
};

class KelvTestInvertFilter : public KelvToolBase
{
    Q_OBJECT

public:
    KelvTestInvertFilter()
        : KelvToolBase(nullptr)
    {
        setToolInfo();
        m_shaderResource = QStringLiteral(":/Resources/testInvert.glsl_");
    }
    ~KelvTestInvertFilter() override { deleteWidget(); }

    void setToolInfo() override
    {
        m_name = QStringLiteral("Test Invert");
        m_GUID = QStringLiteral("{TEST-INVERT}");
        m_info = QStringLiteral("Inverts the colours");
        m_version = QStringLiteral("1.0");
    }
    QWidget *getWidget() override { return m_panel; }
    void initParamWidget() override
    {
        m_panel = new KelvTestInvertPanel(this);
        // The container takes the panel over, so m_panel is just a borrowed pointer from here on.
        m_container = std::make_unique<KelvFilterContainer>(m_panel, KelvTitleWidget::TitleButtonClose, false,
                                                            nullptr, true);
    }
    void initParams() override
    {
        m_amount = 1.0;
        // The amount is set first because updateWidget reads it back to place the slider.
        if (m_panel)
            m_panel->updateWidget();
    }
    void showWidget() override
    {
        if (m_container)
            m_container->show();
    }
    void hideWidget() override
    {
        if (m_container)
            m_container->hide();
    }
    void deleteWidget() override
    {
        hideWidget();
        m_container.reset(); // the panel goes with it
        // Cleared so that initParams and setAmount, which test it, do not reach a deleted panel.
        m_panel = nullptr;
    }
    void passParamsToShader() override { m_program->setUniformValue("amount", GLfloat(m_amount)); }
    void serializeParams(QDataStream &stream) override { stream << m_amount; }
    // Writes the member directly, so neither the slider nor apply() follows.
    void deserializeParams(QDataStream &stream) override { stream >> m_amount; }

    double amount() const { return m_amount; }
    void setAmount(double amount)
    {
        m_amount = amount;
        // A slider move reaches apply() through here. Without a panel, or while updateWidget has
        // switched updating off, the amount is just stored.
        if (m_panel && m_panel->isUpdating())
            apply();
    }

private:
    double m_amount = 1.0;
    KelvTestInvertPanel *m_panel = nullptr;
    std::unique_ptr<KelvFilterContainer> m_container;
};

KelvTestInvertPanel::KelvTestInvertPanel(KelvTestInvertFilter *tool)
    : KelvFilterWidget(nullptr)
    , m_tool(tool)
    , m_slider(new QSlider(Qt::Horizontal))
{
    m_slider->setRange(0, 100);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_slider);
    // Dividing by 100.0 keeps the fraction: slider value 25 gives 0.25, where an integer division
    // would give 0.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) { m_tool->setAmount(value / 100.0); });
}

void KelvTestInvertPanel::updateWidget()
{
    // setValue emits valueChanged at once, which calls setAmount, so updating is off meanwhile.
    // Afterwards it goes back to what it was, not simply to true.
    const bool updating = isUpdating();
    setUpdating(false);
    // Adding 0.5 rounds to the nearest hundredth: 0.29 * 100 comes out just under 29 in floating
    // point, and plain truncation would put the slider at 28.
    m_slider->setValue(int(m_tool->amount() * 100 + 0.5));
    setUpdating(updating);
}

class KelvTestBrokenFilter : public KelvToolBase
{
    Q_OBJECT

public:
    KelvTestBrokenFilter()
        : KelvToolBase(nullptr)
    {
        setToolInfo();
        m_shaderResource = QStringLiteral(":/Resources/testBroken.glsl_");
    }
    void setToolInfo() override
    {
        m_name = QStringLiteral("Test Broken");
        m_GUID = QStringLiteral("{TEST-BROKEN}");
    }
};

extern "C" {

Q_DECL_EXPORT QStringList *getInstanceNames()
{
    static QStringList names;
    // The list is assigned, not appended to, so repeated calls give the same two names. The caller
    // gets a pointer to a static object and must not delete it.
    names = QStringList{QStringLiteral("invert"), QStringLiteral("broken")};
    return &names;
}

// Takes the names listed by getInstanceNames, so the two must be changed together. A known name
// gives a new object without a parent, an unknown one null.
Q_DECL_EXPORT IKelvTool *getInstance(QObject *, QString name)
{
    if (name == QLatin1String("invert"))
        return new KelvTestInvertFilter;
    if (name == QLatin1String("broken"))
        return new KelvTestBrokenFilter;
    return nullptr;
}
}

#include "KelvTestFilters.moc"
