/*
 * Fills the closing page once, in its constructor, through the base's setUp.
 */
#include "FinishPage.h"

#include <QPixmap>

FinishPage::FinishPage(QWidget *parent)
    : KelvWizardPageBase(parent)
{
    // The label detects the text as rich text by its tags, so translations must keep them. The
    // whole English string is the lookup key: editing it loses existing translations. With no
    // second path, German users get the same picture.
    setUp(tr("Finished!"),
          tr("Thank you, you have finished the basic learning for Kelvari!"),
          tr("Please remind these shortkeys: <br><br><font color='#aa0088'>Wheel</font> to <font color='#aa0088'>Zoom</font><br> <font color='#aa0088'>Right Button</font> to Move<br> <font color='#aa0088'>Shift+Wheel</font> to change <font color='#aa0088'>Radius</font> for painting tools<br> <font color='#aa0088'>Alt+Wheel</font> to change <font color='#aa0088'>hardness</font> of round brushes<br> <font color='#aa0088'>Ctrl</font> or <font color='#aa0088'>Alt</font> can activate <font color='#aa0088'>Add</font> or <font color='#aa0088'>Substract</font> mode for selections<br> F1 to view the quickguide for Kelvari."),
          localPicture(QStringLiteral(":/Resources/Finish.png")));
}
