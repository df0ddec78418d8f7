/*
 * Fills the opening page in its constructor through the base's setUp.
 */
#include "IntroPage.h"

#include <QPixmap>

IntroPage::IntroPage(QWidget *parent)
    : KelvWizardPageBase(parent)
{
    // The second path is used only under the de_DE locale; other languages show the first picture
    // beside their translated text.
    setUp(tr("First run wizard."),
          tr("This is the first time you run Kelvari, please spend several minutes to become familiar with it."),
          tr("Follow these steps, you will learn how to open an image, how to use wheel to zoom in or zoom out the canvas, and use right button to drag the canvas, and so on. Please click next to go on."),
          localPicture(QStringLiteral(":/Resources/intro.png"),
                       QStringLiteral(":/Resources/de_DE/intro.png")));
}
