// Tools for the main window's dispatch tests, loaded as a plug-in: two filters
// ("{SHELL-FILTER-A}", "{SHELL-FILTER-B}"), a brush with an option widget
// ("{SHELL-BRUSH}") and a tool that refuses to start ("{SHELL-REFUSING}"). Each appends
// what was called on it to its dynamic property "calls"; a filter's deactivation from
// within its cancel() shows as "disActive(cancel)", a preview render as "apply".

#include "IKelvTool.h"
#include "KelvContext.h"
#include "KelvToolBase.h"

#include <QDataStream>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QVariant>

namespace {

void note(QObject *tool, const QString &call)
{
    tool->setProperty("calls", tool->property("calls").toStringList() << call);
}

} // namespace

class KelvTestShellFilter : public KelvToolBase
{
    Q_OBJECT

public:
    KelvTestShellFilter(const QString &guid, const QString &name)
        : KelvToolBase(nullptr)
    {
        m_GUID = guid;
        m_name = name;
    }

    void active(KelvContext *context) override
    {
        note(this, QStringLiteral("active"));
        m_context = context;
        m_active = true;
    }
    void disActive() override
    {
        note(this, m_cancelling ? QStringLiteral("disActive(cancel)") : QStringLiteral("disActive"));
        if (m_active && m_context && m_context->getCurrentTool() == this)
            m_context->setCurrentTool(nullptr);
        m_active = false;
    }
    void cancel() override
    {
        note(this, QStringLiteral("cancel"));
        m_cancelling = true;
        disActive();
        m_cancelling = false;
    }
    void serializeParams(QDataStream &stream) override { stream << m_param; }
    void deserializeParams(QDataStream &stream) override
    {
        stream >> m_param;
        note(this, QStringLiteral("read(%1)").arg(m_param));
    }
    // Records the whole-layer application with the parameter it would use.
    void applyEntire(bool replay) override
    {
        note(this, QStringLiteral("applyEntire(%1, %2)").arg(replay).arg(m_param));
    }
    // A filter whose dynamic property "wheel" is set follows the wheel; its preview
    // renders show as "apply".
    bool isSupportWheel() override { return property("wheel").toBool(); }
    void apply() override { note(this, QStringLiteral("apply")); }
    // The panel's value: changing it stands for editing the panel without applying.
    Q_INVOKABLE void setParam(qint32 value) { m_param = value; }

private:
    bool m_cancelling = false;
    qint32 m_param = 42;
};

class KelvTestShellTool : public IKelvTool
{
    Q_OBJECT

public:
    KelvTestShellTool(const QString &guid, const QString &name, bool refuses)
        : IKelvTool(nullptr)
        , m_refuses(refuses)
    {
        m_GUID = guid;
        m_name = name;
        m_toolType = QStringLiteral("Tools");
        if (!refuses) {
            // An option widget with margins of its own, which the option bar removes.
            m_widget = new QWidget;
            auto *layout = new QHBoxLayout(m_widget);
            layout->setContentsMargins(9, 9, 9, 9);
            layout->addWidget(new QLabel(QStringLiteral("Brush options")));
            // A number to type and a button, as real option bars have.
            layout->addWidget(new QSpinBox);
            layout->addWidget(new QPushButton(QStringLiteral("Apply")));
        }
    }
    ~KelvTestShellTool() override { delete m_widget; }

    void active(KelvContext *context) override
    {
        note(this, QStringLiteral("active"));
        m_context = context;
        m_active = !m_refuses;
    }
    void disActive() override
    {
        note(this, QStringLiteral("disActive"));
        m_active = false;
    }
    void init() override {}
    void release() override {}
    QWidget *getWidget() override { return m_widget; }
    void toolUndo() override { note(this, QStringLiteral("toolUndo")); }

private:
    bool m_refuses;
    QWidget *m_widget = nullptr;
};

extern "C" {

Q_DECL_EXPORT QStringList *getInstanceNames()
{
    static QStringList names{QStringLiteral("filter a"), QStringLiteral("filter b"), QStringLiteral("brush"),
                             QStringLiteral("refusing")};
    return &names;
}

Q_DECL_EXPORT IKelvTool *getInstance(QObject *, QString name)
{
    if (name == QLatin1String("filter a"))
        return new KelvTestShellFilter(QStringLiteral("{SHELL-FILTER-A}"), QStringLiteral("Filter A"));
    if (name == QLatin1String("filter b"))
        return new KelvTestShellFilter(QStringLiteral("{SHELL-FILTER-B}"), QStringLiteral("Filter B"));
    if (name == QLatin1String("brush"))
        return new KelvTestShellTool(QStringLiteral("{SHELL-BRUSH}"), QStringLiteral("Brush"), false);
    if (name == QLatin1String("refusing"))
        return new KelvTestShellTool(QStringLiteral("{SHELL-REFUSING}"), QStringLiteral("Refusing"), true);
    return nullptr;
}
}

#include "KelvTestShellTools.moc"
