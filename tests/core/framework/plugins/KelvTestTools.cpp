// A tool plug-in for the loader's tests. Built several times: KELV_TEST_PLUGIN names the
// deliverable (and prefixes every GUID), KELV_TEST_WITH_INTERNATIONAL and
// KELV_TEST_WITH_INSTANCE leave entry points out; KELV_TEST_THROWS names the entry point
// that throws, and KELV_TEST_CALLS_MISSING makes getInstance call a function no library
// defines. What the tools are asked to do goes
// to the application's "kelvTestJournal" property, so the test sees the order of calls.

#include "IKelvInsideTool.h"
#include "IKelvTool2.h"
#include "KelvContext.h"
#include "KelvToolPlugin.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QVariant>

#include <stdexcept>

#if KELV_TEST_CALLS_MISSING
// Left undefined on purpose: the plug-in needs a function the core does not have.
void kelvFunctionTheCoreLacks();
#endif

namespace {

const QString kPlugin = QStringLiteral(KELV_TEST_PLUGIN);

void journal(const QString &line)
{
    QCoreApplication *app = QCoreApplication::instance();
    app->setProperty("kelvTestJournal", app->property("kelvTestJournal").toStringList() << line);
}

} // namespace

// Fills the fields every test tool shares and journals its calls.
template <class Base>
class JournalTool : public Base
{
public:
    JournalTool(const QString &type, const QString &guid, const QString &name)
        : Base(nullptr)
    {
        this->m_toolType = type;
        this->m_GUID = kPlugin + QLatin1Char('-') + guid;
        this->m_name = name;
        this->m_info = guid + QStringLiteral(" info");
        this->m_version = QStringLiteral("1.0");
    }

    void active(KelvContext *context) override
    {
        journal(this->m_GUID + QStringLiteral(":active"));
        this->m_context = context;
        this->m_active = true;
    }
    void disActive() override
    {
        journal(this->m_GUID + QStringLiteral(":disActive"));
        this->m_active = false;
    }
    void init() override {}
    void release() override {}
};

class PlainTool : public JournalTool<IKelvTool>
{
    Q_OBJECT

public:
    PlainTool()
        : JournalTool(QStringLiteral("Tools"), QStringLiteral("plain"), tr("Plain Tool"))
    {
    }
};

// Activation does not take: the tool stays inactive.
class ShyTool : public JournalTool<IKelvTool>
{
    Q_OBJECT

public:
    ShyTool()
        : JournalTool(QStringLiteral("Tools"), QStringLiteral("shy"), QStringLiteral("Shy Tool"))
    {
    }
    void active(KelvContext *) override { journal(m_GUID + QStringLiteral(":active")); }
};

// Behaves as a filter tool towards the main window: cancelling ends in deactivation,
// which clears the document's current tool.
class FilterTool : public JournalTool<IKelvTool>
{
    Q_OBJECT

public:
    FilterTool()
        : JournalTool(QStringLiteral("Filter"), QStringLiteral("filter"), QStringLiteral("Filter Tool"))
    {
    }
    Q_INVOKABLE void cancel()
    {
        journal(m_GUID + QStringLiteral(":cancel"));
        disActive();
    }
    void disActive() override
    {
        if (!m_active)
            return;
        JournalTool::disActive();
        m_context->setCurrentTool(nullptr);
    }
};

class InsideTool : public JournalTool<IKelvInsideTool>
{
    Q_OBJECT

public:
    InsideTool()
        : JournalTool(QStringLiteral("inside"), QStringLiteral("inside"), QStringLiteral("Inside Tool"))
    {
    }
    using JournalTool::active;
    void active(KelvContext *, IKelvUIManager *manager) override
    {
        journal(m_GUID + (manager ? QStringLiteral(":active with services") : QStringLiteral(":active")));
    }
};

class SecondTool : public JournalTool<IKelvTool2>
{
    Q_OBJECT

public:
    SecondTool()
        : JournalTool(QStringLiteral("Common"), QStringLiteral("second"), QStringLiteral("Second Tool"))
    {
    }
    using JournalTool::active;
    void active(KelvContext *context, IKelvWidgetRegisterAble *registrar) override
    {
        journal(m_GUID + (registrar ? QStringLiteral(":active with registrar") : QStringLiteral(":active")));
        m_context = context;
        m_active = true;
    }
};

#ifndef KELV_TEST_BARE

#if KELV_TEST_WITH_INTERNATIONAL
QTranslator *setInternational(QString language)
{
#if KELV_TEST_THROWS == 1
    throw std::runtime_error("setInternational fails");
#endif
    journal(kPlugin + QStringLiteral(":setInternational:") + language);
    return kelvInstallTranslator(kPlugin, language);
}
#endif

QStringList *getInstanceNames()
{
#if KELV_TEST_THROWS == 2
    throw std::runtime_error("getInstanceNames fails");
#endif
    static QStringList names;
    names.clear();
    names << QStringLiteral("Plain Tool") << QStringLiteral("Unknown Tool") << QStringLiteral("Filter Tool")
          << QStringLiteral("Inside Tool") << QStringLiteral("Second Tool") << QStringLiteral("Shy Tool");
    return &names;
}

#if KELV_TEST_WITH_INSTANCE
IKelvTool *getInstance(QObject *parent, QString name)
{
#if KELV_TEST_CALLS_MISSING
    kelvFunctionTheCoreLacks();
#endif
#if KELV_TEST_THROWS == 3
    if (name == QLatin1String("Filter Tool"))
        throw std::runtime_error("no filter today");
#endif
    IKelvTool *tool = nullptr;
    if (name == QLatin1String("Plain Tool"))
        tool = new PlainTool;
    else if (name == QLatin1String("Filter Tool"))
        tool = new FilterTool;
    else if (name == QLatin1String("Inside Tool"))
        tool = new InsideTool;
    else if (name == QLatin1String("Second Tool"))
        tool = new SecondTool;
    else if (name == QLatin1String("Shy Tool"))
        tool = new ShyTool;
    if (tool)
        tool->setParent(parent);
    return tool;
}
#endif

#endif // KELV_TEST_BARE

#include "KelvTestTools.moc"
