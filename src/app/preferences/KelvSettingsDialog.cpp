/*
 * Builds a frameless dialog in which a list of rows picks the page of a stack. Rows and pages are
 * added in the same order, so a row number serves as a page index. Showing the dialog reloads four
 * of the pages, and hiding it emits closed() unless the window system did the hiding. The pages
 * store their own changes, so closing has nothing to apply.
 */
#include "KelvSettingsDialog.h"

#include "KelvGeneralSettings.h"
#include "KelvInteractionSettings.h"
#include "KelvPerformanceSettings.h"
#include "KelvRawSettings.h"
#include "KelvResourceTranslator.h"
#include "KelvSkinSettings.h"
#include "KelvStartupSettings.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

KelvSettingsDialog::KelvSettingsDialog(QWidget *parent)
    : QDialog(parent)
{
    // tr() looks a text up at the moment of the call, so the translator goes in before the pages
    // and labels are built.
    installTranslator();
    setMinimumSize(600, 450);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    m_list = new QListWidget(this);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setObjectName(QStringLiteral("KelvSetting"));
    m_list->setMinimumSize(120, 290);
    m_list->setMaximumWidth(150);
    m_list->setViewMode(QListView::ListMode);
    m_list->setMovement(QListView::Static);
    m_list->setSpacing(2);

    m_stack = new QStackedWidget(this);
    m_general = new KelvGeneralSettings(m_stack);
    m_interaction = new KelvInteractionSettings(m_stack);
    m_performance = new KelvPerformanceSettings(m_stack);
    m_raw = new KelvRawSettings(m_stack);
    m_startup = new KelvStartupSettings(m_stack);
    m_skin = new KelvSkinSettings(m_stack);
    // This order must match the texts in addPageRows(): the startup page at index 4, for example,
    // belongs to the row "UI Settings".
    for (QWidget *page : {static_cast<QWidget *>(m_general), static_cast<QWidget *>(m_interaction),
                          static_cast<QWidget *>(m_performance), static_cast<QWidget *>(m_raw),
                          static_cast<QWidget *>(m_startup), static_cast<QWidget *>(m_skin)})
        m_stack->addWidget(page);

    auto *closeButton = new QPushButton(tr("Close"), this);
    closeButton->setMinimumWidth(80);

    addPageRows();
    // Connected before a row is chosen, so that selecting row 0 already runs changePage().
    connect(m_list, &QListWidget::currentItemChanged, this, &KelvSettingsDialog::changePage);
    m_list->setCurrentRow(0);
    connect(closeButton, &QPushButton::clicked, this, &KelvSettingsDialog::onCloseBtnClicked);

    auto *pages = new QHBoxLayout;
    pages->addWidget(m_list, 0);
    pages->addWidget(m_stack, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pages);
    layout->addLayout(buttons);

    setWindowTitle(tr("Kelvari Settings"));
}

void KelvSettingsDialog::installTranslator()
{
    // Installed once, with the dialog the main window builds; it stays for the process.
    installResourceTranslator(QStringLiteral("kelvsettings"), QLocale().name());
}

void KelvSettingsDialog::addPageRows()
{
    const QStringList rows = {tr("General Settings"),     tr("Interaction Settings"), tr("Performance Settings"),
                              tr("Raw Settings"),         tr("UI Settings"),          tr("Theme Settings")};
    for (const QString &text : rows)
        new QListWidgetItem(text, m_list);
    // The list holds only these rows, so the index of the last text, 6 - 1 = 5, is also its row.
    QListWidgetItem *theme = m_list->item(rows.size() - 1);
    theme->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    theme->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void KelvSettingsDialog::changePage(QListWidgetItem *current, QListWidgetItem *previous)
{
    // Without a current item the page of the previous one stays up; with neither, the stack is
    // left alone.
    QListWidgetItem *item = current ? current : previous;
    if (item)
        m_stack->setCurrentIndex(m_list->row(item));
}

void KelvSettingsDialog::onCloseBtnClicked()
{
    // With a parent it is the parent that goes, since hiding the dialog alone would leave its
    // frame standing.
    if (parentWidget())
        parentWidget()->hide();
    else
        hide();
}

void KelvSettingsDialog::showEvent(QShowEvent *event)
{
    // Loading moves controls, and their slots may write to the settings: the performance page can
    // store a limit it had to clamp. The skin page is not reloaded, as it fills itself once in its
    // constructor.
    m_raw->refresh();
    m_startup->refresh();
    m_interaction->refresh();
    m_performance->refresh();
    QDialog::showEvent(event);
}

void KelvSettingsDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Hidden with its frame; a minimised window is not closed.
    if (!event->spontaneous())
        emit closed();
}
