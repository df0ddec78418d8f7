/*
 * Builds the start-up dialog in code and routes its buttons to the main window or to a web
 * browser. The buttons and check box get object names in buildForm, and Qt's by-name connection
 * ties those names to the slots. The main window arrives through setMainWindow after construction;
 * while it is null, the buttons only close the screen.
 */
#include "KelvWelcomeScreen.h"

#include "KelvActionManager.h"
#include "KelvDialog.h"
#include "KelvNamedWidget.h"
#include "KelvShellSettings.h"
#include "KelvUI.h"
#include "KelvWebPage.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char kNewGuid[] = "39709A72-FCA3-4fd3-A800-162DE03F5835";

QPushButton *button(const QString &text, const char *name)
{
    auto *widget = kelvNamed(new QPushButton(text), name);
    widget->setMinimumSize(300, 28);
    return widget;
}

QSpacerItem *spacer(int height)
{
    // With an expanding vertical policy the height is a preference, so the gaps take up spare room
    // when the dialog grows.
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

} // namespace

KelvWelcomeScreen::KelvWelcomeScreen(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    // Must follow buildForm, because it searches the existing children: a child named openBtn gets
    // its clicked signal tied to on_openBtn_clicked. Renaming either side alone breaks the button
    // without a compile error.
    QMetaObject::connectSlotsByName(this);
}

void KelvWelcomeScreen::buildForm()
{
    setObjectName(QStringLiteral("KelvWelcomeScreen"));
    setWindowTitle(tr("Welcome Screen"));
    resize(366, 348);
    auto *layout = kelvNamed(new QVBoxLayout(this), "verticalLayout");
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->addWidget(button(tr("Open an image"), "openBtn"));
    layout->addWidget(button(tr("Create an image"), "createBtn"));
    layout->addItem(spacer(10));
    layout->addWidget(button(tr("Get started in 1 minute"), "wizardBtn"));
    layout->addWidget(button(tr("Document"), "documentBtn"));
    layout->addWidget(button(tr("Online tutorials"), "tutorialBtn"));
    layout->addItem(spacer(10));
    layout->addItem(spacer(20));
    m_startShowCheck = kelvNamed(new QCheckBox(tr("Show this dialog when start")), "startShowCheck");
    m_startShowCheck->setChecked(true);
    layout->addWidget(m_startShowCheck);
}

QUrl KelvWelcomeScreen::tutorialUrl(const QString &language)
{
    // Lower case makes zh_CN and zh_cn equal; zh_HK, for instance, matches neither code and gets
    // the general host.
    const QString code = language.toLower();
    const bool chinese = code == QLatin1String("zh_cn") || code == QLatin1String("zh_tw");
    return QUrl((chinese ? KelvShellSettings::chineseTutorialHost() : KelvShellSettings::tutorialHost())
                + QStringLiteral("/tutorial"));
}

void KelvWelcomeScreen::closeScreen()
{
    // When the screen sits inside a frame, hiding the screen alone would leave the empty frame
    // visible.
    hide();
    if (auto *frame = qobject_cast<KelvDialog *>(parentWidget()))
        frame->hide();
    else if (window() != this)
        window()->hide();
}

void KelvWelcomeScreen::on_openBtn_clicked()
{
    closeScreen();
    if (m_window)
        m_window->open();
}

void KelvWelcomeScreen::on_createBtn_clicked()
{
    closeScreen();
    if (!m_window)
        return;
    if (QAction *create = KelvActionManager::getInstance()->getAction(QString::fromLatin1(kNewGuid)))
        create->trigger();
}

void KelvWelcomeScreen::on_wizardBtn_clicked()
{
    // Closed first because onWizard returns only when the wizard ends.
    closeScreen();
    if (m_window)
        m_window->onWizard();
}

void KelvWelcomeScreen::openPage(const QUrl &url)
{
    // Opened before closing, since the failure box needs this screen as its parent.
    if (KelvWebPage::open(url, this))
        closeScreen();
}

void KelvWelcomeScreen::on_documentBtn_clicked()
{
    if (m_window)
        openPage(m_window->helpUrl());
    else
        closeScreen();
}

void KelvWelcomeScreen::on_tutorialBtn_clicked()
{
    if (m_window)
        openPage(tutorialUrl(m_window->language()));
    else
        closeScreen();
}

void KelvWelcomeScreen::on_startShowCheck_clicked()
{
    // The relative path depends on the working directory. The box has already toggled when clicked
    // arrives, so isChecked gives the new choice.
    QSettings settings(QStringLiteral("./settings/config.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Startup/Show_Wizard_When_Start"),
                      m_startShowCheck->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
}
