/*
 * Builds and runs the frameless form where the user picks exposures, chooses the OpenCL device and
 * starts or cancels the merge. It holds no pictures itself: KelvToolHDR does, and updateFileList()
 * redraws the list from the tool whenever the tool reports a change. Clicks reach the slots by
 * object name, so building the controls has to come before connecting them. The state of OpenCL is
 * read each time the form is shown and passed on to the tool. OK and Cancel both hide the form; OK
 * then runs the merge, while Cancel drops the pictures.
 */
#include "KelvToolHDRWidget.h"

#include "KelvComputeEnvironment.h"
#include "KelvFilterContainer.h"
#include "KelvMessageSink.h"
#include "KelvOpenCLDeviceSelection.h"
#include "KelvToolHDR.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kHdrButtonMinimumWidth = 80;

// The name is more than a label: connectSlotsByName() uses it to find the slot, so "okBtn" leads
// to on_okBtn_clicked(). Renaming one without the other leaves the button dead, with no compile
// error.
QPushButton *hdrButton(const char *name, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumWidth(kHdrButtonMinimumWidth);
    return button;
}

// A column of buttons at the top, the rest of the space below them.
QVBoxLayout *hdrButtonColumn(std::initializer_list<QPushButton *> buttons)
{
    auto *column = new QVBoxLayout;
    for (QPushButton *button : buttons)
        column->addWidget(button);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return column;
}

} // namespace

KelvToolHDRWidget::KelvToolHDRWidget(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint)
{
    buildForm();
    retranslateUi();
    // Needs the children and their object names to exist, so it must stay after buildForm().
    QMetaObject::connectSlotsByName(this);
}

void KelvToolHDRWidget::buildForm()
{
    setObjectName(QStringLiteral("KelvToolHDRWidgetClass"));
    resize(527, 359);
    setMinimumSize(500, 350);
    auto *outer = new QGridLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);

    m_sourceBox = new QGroupBox(this);
    m_sourceBox->setObjectName(QStringLiteral("groupBox"));
    auto *sourceGrid = new QGridLayout(m_sourceBox);
    m_label = new QLabel(m_sourceBox);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setMaximumWidth(600);
    m_label->setWordWrap(true);
    sourceGrid->addWidget(m_label, 0, 0, 1, 2);
    m_fileList = new QListWidget(m_sourceBox);
    m_fileList->setObjectName(QStringLiteral("fileList"));
    m_fileList->setIconSize(QSize(90, 90));
    sourceGrid->addWidget(m_fileList, 1, 0);
    m_browseBtn = hdrButton("browseBtn", m_sourceBox);
    m_removeBtn = hdrButton("removeBtn", m_sourceBox);
    // They keep the keyboard after a click: Return must not choose or remove files again.
    m_browseBtn->setAutoDefault(false);
    m_removeBtn->setAutoDefault(false);
    sourceGrid->addLayout(hdrButtonColumn({m_browseBtn, m_removeBtn}), 1, 1);
    outer->addWidget(m_sourceBox, 0, 0);

    m_okBtn = hdrButton("okBtn", this);
    m_cancelBtn = hdrButton("cancelBtn", this);
    // Spans both rows, so the buttons stand beside the source box and the options box.
    outer->addLayout(hdrButtonColumn({m_okBtn, m_cancelBtn}), 0, 1, 2, 1);

    m_optionsBox = new QGroupBox(this);
    m_optionsBox->setObjectName(QStringLiteral("groupBox_2"));
    auto *optionsGrid = new QGridLayout(m_optionsBox);
    m_cudaCheck = new QCheckBox(m_optionsBox);
    m_cudaCheck->setObjectName(QStringLiteral("cudaCheck"));
    m_cudaCheck->setChecked(true);
    m_deviceButton = new QPushButton(m_optionsBox);
    m_deviceButton->setAutoDefault(false);
    m_deviceButton->setObjectName(QStringLiteral("deviceButton"));
    m_deviceButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_deviceButton->setMinimumWidth(280);
    // Lets eventFilter() see the button's resizes, so the device name can be shortened again to
    // the new width.
    m_deviceButton->installEventFilter(this);
    auto *deviceRow = new QHBoxLayout;
    deviceRow->addWidget(m_cudaCheck);
    deviceRow->addWidget(m_deviceButton);
    optionsGrid->addLayout(deviceRow, 0, 0);
    m_alignCheck = new QCheckBox(m_optionsBox);
    m_alignCheck->setObjectName(QStringLiteral("alignCheck"));
    m_alignCheck->setChecked(true);
    optionsGrid->addWidget(m_alignCheck, 1, 0);
    outer->addWidget(m_optionsBox, 1, 0);
}

// The macro only marks a string for the translation tools; the lambda does the lookup, under the
// same context name. The two must agree or the text stays untranslated. The texts are fetched
// once, from the constructor, so the translator has to be installed earlier.
void KelvToolHDRWidget::retranslateUi()
{
    auto text = [](const char *source) {
        return QCoreApplication::translate("KelvToolHDRWidgetClass", source);
    };
    setWindowTitle(text(QT_TRANSLATE_NOOP("KelvToolHDRWidgetClass", "Merge to HDR")));
    m_sourceBox->setTitle(text(QT_TRANSLATE_NOOP("KelvToolHDRWidgetClass", "Source Pictures")));
    m_label->setText(text(QT_TRANSLATE_NOOP("KelvToolHDRWidgetClass",
        "Choose two or more pictures from a set of exposures to\nmerge and create a High Dynamic "
        "Range image.")));
    m_browseBtn->setText(text(QT_TRANSLATE_NOOP("KelvToolHDRWidgetClass", "Browse...")));
    m_removeBtn->setText(text(QT_TRANSLATE_NOOP("KelvToolHDRWidgetClass", "Remove")));
    m_okBtn->setText(text(QT_TRANSLATE_NOOP("KelvToolHDRWidgetClass", "OK")));
    m_cancelBtn->setText(text(QT_TRANSLATE_NOOP("KelvToolHDRWidgetClass", "Cancel")));
    m_optionsBox->setTitle(text(QT_TRANSLATE_NOOP("KelvToolHDRWidgetClass", "Options")));
    m_cudaCheck->setText(text(QT_TRANSLATE_NOOP("KelvToolHDRWidgetClass", "Use OpenCL with")));
    // Only a first text: showDeviceName() replaces it when the form is shown.
    m_deviceButton->setText(text(QT_TRANSLATE_NOOP("KelvToolHDRWidgetClass", "Changed device")));
    m_alignCheck->setText(
        text(QT_TRANSLATE_NOOP("KelvToolHDRWidgetClass", "Attempt to automatically align source images")));
}

void KelvToolHDRWidget::setTool(KelvToolHDR *tool)
{
    m_tool = tool;
    updateFileList();
}

// Fits the picture into the thumbnail limits and keeps its proportions. The smaller ratio wins,
// and 1.0 stops small pictures from being enlarged. If both limits were 90, a 360 x 180 picture
// would get min(0.25, 0.5, 1.0) = 0.25 and become 90 x 45.
QSize KelvToolHDRWidget::thumbnailSize(const QSize &picture)
{
    if (picture.isEmpty())
        return QSize(0, 0);
    const double scale = std::min({double(kThumbnailWidth) / picture.width(),
                                   double(kThumbnailHeight) / picture.height(), 1.0});
    return QSize(int(picture.width() * scale), int(picture.height() * scale));
}

// Rebuilds the whole list, so the current selection is lost. It also works without a tool, giving
// an empty list and a disabled OK button.
void KelvToolHDRWidget::updateFileList()
{
    m_fileList->clear();
    const QList<QString> paths = m_tool ? m_tool->fileList() : QList<QString>();
    const QList<QImage *> images = m_tool ? m_tool->imageList() : QList<QImage *>();
    for (int i = 0; i < paths.size(); ++i) {
        const QImage thumbnail = images[i]->scaled(thumbnailSize(images[i]->size()), Qt::KeepAspectRatio,
                                                   Qt::FastTransformation);
        auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(thumbnail)), paths[i], m_fileList);
        // on_removeBtn_clicked() reads the path back from here, so it does not depend on the text
        // shown.
        item->setData(Qt::UserRole, paths[i]);
    }
    // A merge needs at least two exposures.
    m_okBtn->setEnabled(paths.size() >= 2);
}

// The check box is cleared when no device is listed, and nothing here checks it again.
void KelvToolHDRWidget::showEvent(QShowEvent *event)
{
    KelvComputeEnvironment *environment = KelvComputeEnvironment::getInstance();
    m_openCLAvailable = environment->isOpenCLAvailable();
    m_cudaCheck->setEnabled(m_openCLAvailable);
    m_deviceButton->setEnabled(m_openCLAvailable);
    if (!m_openCLAvailable)
        m_cudaCheck->setChecked(false);
    showDeviceName();
    // Passed on here because setChecked() does not emit clicked(), so the slot would not tell the
    // tool.
    if (m_tool)
        m_tool->setCuda(m_cudaCheck->isChecked() && m_openCLAvailable);
    QWidget::showEvent(event);
}

void KelvToolHDRWidget::on_cudaCheck_clicked()
{
    if (m_tool)
        m_tool->setCuda(m_openCLAvailable && m_cudaCheck->isChecked());
}

void KelvToolHDRWidget::on_alignCheck_clicked()
{
    if (m_tool)
        m_tool->setAlignment(m_alignCheck->isChecked());
}

void KelvToolHDRWidget::on_deviceButton_clicked()
{
    KelvOpenCLDeviceSelection::execDialog();
    // The dialog's result is not looked at; the name is simply read again, which is right whether
    // or not the choice changed.
    showDeviceName();
}

// Shortens the name to the width inside the button and puts the full name in the tool tip. With a
// content width of 270 and a margin of 6, 258 pixels remain for the text. A very narrow button
// could give a negative width, hence the lower bound of 0.
void KelvToolHDRWidget::showDeviceName()
{
    const QString name = KelvComputeEnvironment::getInstance()->getSelectedDeviceName();
    QStyleOptionButton option;
    option.initFrom(m_deviceButton);
    const int room = m_deviceButton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, m_deviceButton)
                         .width() - 2 * m_deviceButton->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, m_deviceButton);
    m_deviceButton->setText(m_deviceButton->fontMetrics().elidedText(name, Qt::ElideRight, std::max(room, 0)));
    m_deviceButton->setToolTip(name);
}

bool KelvToolHDRWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Resizes before the form is visible are skipped, since showEvent() sets the text itself. The
    // event is then passed on, not consumed.
    if (watched == m_deviceButton && event->type() == QEvent::Resize && isVisible())
        showDeviceName();
    return QWidget::eventFilter(watched, event);
}

// Builds the pattern from the formats Qt can read on this machine. With only bmp and png it would
// end in "( *.bmp *.png)".
QString KelvToolHDRWidget::imageFilter()
{
    QString filter = tr("Image files(");
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        filter += QStringLiteral(" *.") + QString::fromLatin1(format);
    return filter + QLatin1Char(')');
}

void KelvToolHDRWidget::on_browseBtn_clicked()
{
    const QStringList files = KelvMessageSink::getOpenFileNames(nullptr, tr("Open a image for HDR"),
                                                                m_tool ? m_tool->getDir() : QString(), imageFilter());
    // An empty list means the user cancelled the chooser, and the pictures stay as they are.
    if (!files.isEmpty() && m_tool)
        m_tool->addFiles(files);
}

void KelvToolHDRWidget::on_removeBtn_clicked()
{
    QListWidgetItem *item = m_fileList->currentItem();
    if (item && m_tool)
        m_tool->removeFile(item->data(Qt::UserRole).toString());
}

// Hides the container as well as the form, the counterpart of KelvToolHDR::showForm(), which shows
// both.
void KelvToolHDRWidget::hideDialog()
{
    if (m_tool && m_tool->getContainer())
        m_tool->getContainer()->hide();
    hide();
}

void KelvToolHDRWidget::on_okBtn_clicked()
{
    // Must come before apply(), which shows the form again when the user cancels the question
    // about unsaved changes; hiding afterwards would undo that.
    hideDialog();
    if (m_tool)
        m_tool->apply();
}

void KelvToolHDRWidget::keyPressEvent(QKeyEvent *event)
{
    // A plain widget does not close on Escape as a dialog does. It is treated as Cancel, so the
    // pictures are released too; with a modifier held, the key goes to the default handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        on_cancelBtn_clicked();
    else
        QWidget::keyPressEvent(event);
}

void KelvToolHDRWidget::on_cancelBtn_clicked()
{
    if (m_tool)
        m_tool->releasePictures();
    hideDialog();
}
