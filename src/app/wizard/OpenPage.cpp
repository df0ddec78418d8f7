/*
 * Supplies the texts and picture for the step that teaches opening an image.
 */
#include "OpenPage.h"

#include <QPixmap>

OpenPage::OpenPage(QWidget *parent)
    : KelvWizardPracticePage(parent)
{
    // Only content is set here; the page stays incomplete until setComplete() is called on it.
    setUp(tr("Open an image to continue."),
          tr("Use <font color='#aa0088'>picture wall</font> or menu [file->open] to open an image."),
          tr("To open an image, click the menu: [file->open], or double click or drag a picture on the <font color='#aa0088'>picture wall</font>. After you open an image, the <strong>next</strong> button will be enabled."),
          localPicture(QStringLiteral(":/Resources/Open.png"),
                       QStringLiteral(":/Resources/de_DE/Open.png")));
}
