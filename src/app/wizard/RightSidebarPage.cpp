/*
 * Supplies the texts and picture for the step that teaches choosing a filter in the side bar.
 */
#include "RightSidebarPage.h"

#include <QPixmap>

RightSidebarPage::RightSidebarPage(QWidget *parent)
    : KelvWizardPracticePage(parent)
{
    // The markup sits inside the translated strings, so translations have to carry it too.
    setUp(tr("Choose Filters to continue"),
          tr("Click an item to activate a filter."),
          tr("Click the <font color='#aa0088'>tab on right side bar</font>, and then click an item to activate a filter. After you click a tab button on the sidebar, the <strong>next</strong> button will be enabled."),
          localPicture(QStringLiteral(":/Resources/rightsidebar.png"),
                       QStringLiteral(":/Resources/de_DE/rightsidebar.png")));
}
