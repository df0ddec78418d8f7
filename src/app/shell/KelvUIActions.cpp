// The main window's own actions: their wiring and the slots no other part owns.
#include "KelvUI.h"

#include "KelvActionManager.h"
#include "KelvActionWiring.h"
#include "KelvContext.h"
#include "KelvDockWidget.h"
#include "KelvMessageSink.h"
#include "KelvRealProcDemo.h"
#include "KelvShellSettings.h"
#include "KelvTipsWidget.h"
#include "KelvToolWidget.h"
#include "KelvUpdateChecker.h"
#include "KelvDialog.h"
#include "KelvWebPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QToolBar>
#include <QUrl>

namespace {

const QString kQuickstartGuide = QStringLiteral("/data/doc/Kelvari Quickstart Guide 1.0.html");
const QString kChineseManual = QStringLiteral("/data/doc/kelvari_manual_cn.pdf");
const QString kEnglishManual = QStringLiteral("/data/doc/kelvari_manual_en.pdf");

// The manual when it is in the program folder, else the quick-start page.
QString manualOrGuide(const QString &manual)
{
    return QFile::exists(QLatin1Char('.') + manual) ? manual : kQuickstartGuide;
}

} // namespace

void KelvUI::initActions()
{
    KelvActionWiring::wire(KelvActionWiring::mainWindowRows(), {this, m_settingsFrame}, m_tickIcon);
    KelvActionWiring::createKeys(KelvActionWiring::mainWindowKeys(), this);
    // Opening a picture or a new image enables it with the other image actions.
    KelvActionManager::getInstance()->setEnabled(QStringLiteral("Clip"), false);
}

QString KelvUI::helpTarget(const QString &language)
{
    const QString code = language.toLower();
    if (code == QLatin1String("zh_cn") || code == QLatin1String("zh_tw"))
        return manualOrGuide(kChineseManual);
    if (code == QLatin1String("en"))
        return manualOrGuide(kEnglishManual);
    return kEnglishManual;
}

QUrl KelvUI::helpUrl() const
{
    // The program folder is the current folder.
    return QUrl::fromLocalFile(QDir::currentPath() + helpTarget(m_language));
}

void KelvUI::help()
{
    KelvWebPage::open(helpUrl(), this);
}

void KelvUI::onCeckedForum()
{
    const QString page = KelvShellSettings::forumPage();
    KelvWebPage::open(QUrl(QCoreApplication::translate("KelvUI", page.toUtf8().constData())), this);
}

void KelvUI::checkUpdate()
{
    KelvUpdateChecker *checker = KelvUpdateChecker::getInstance();
    if (checker->isNewest())
        KelvMessageSink::information(tr("Update Checker"), tr("Current version is already the newest one!"));
    else
        checker->check(1);
}

void KelvUI::toolUndo()
{
    KelvContext *document = currentDocument();
    if (IKelvTool *tool = document ? document->getCurrentTool() : nullptr)
        tool->toolUndo();
}

void KelvUI::showTipsWidget()
{
    if (m_tipsWidget->isVisible()) {
        m_tipsWidget->hide();
        m_tipsShown = false;
        return;
    }
    m_tipsWidget->show();
    m_tipsShown = true;
    m_tipsWidget->attachTo(nullptr);
}

void KelvUI::showMenu()
{
    if (isMouseButtonHeld())
        return;
    // The bar sits in the outer frame's title bar. F6 folds it to no height rather than
    // hiding it: the keys of its menus work only while the bar counts as shown, and they
    // must work the same with the bar out of sight. Batch mode hides the bar, keys and all.
    const bool folded = m_menuBar->maximumHeight() == 0;
    m_menuBar->setMaximumHeight(folded ? QWIDGETSIZE_MAX : 0);
}

void KelvUI::batchFinished()
{
    m_batchDock->hide();
    m_sideBar->show();
    if (m_wallShown)
        m_pictureWallDock->show();
    m_radioToolBar->show();
    m_menuBar->show();
    m_toolBar->show();
    if (m_tipsShown)
        m_tipsWidget->show();
    newDocument();

    KelvActionManager *actions = KelvActionManager::getInstance();
    actions->setEnabled(KelvActionManager::DocumentOpen, false);
    actions->setEnabled(KelvActionManager::ImageCommands, false);
    actions->setEnabled(KelvActionManager::SelectionTools, false);
    actions->setEnabled(QStringLiteral("New"), true);
    actions->setEnabled(QStringLiteral("Open"), true);
    actions->setEnabled(KelvActionManager::PaintingTools, true);
    actions->setEnabled(QStringLiteral("Full Screen"), true);
}

void KelvUI::cleanExif()
{
    m_sideBar->loadExif(QString());
}

void KelvUI::quitRealProcDemo()
{
    if (!m_realProcDemo)
        return;
    // A picture the user opened and changed during the demo is asked about; the demo's
    // own captures are not. Cancel keeps the picture and the demo.
    if (currentDocument() != m_realProcDemo->document() && !askToSaveChanges(true))
        return;
    m_realProcDemo->stop();
    delete m_realProcDemo;
    m_realProcDemo = nullptr;
    newDocument();
}
