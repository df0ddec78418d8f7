/*
 * Builds the logo editor from the rows of its placement base class plus a file row, and keeps the
 * chosen picture in memory. Browsing reads the file and stores its path and picture together. OK
 * announces the choice with a signal that carries no data, so the settings are read through the
 * getters, and hiding the editor is left to whoever listens to hideWidget().
 */
#include "KelvBatchActionLogoWidget.h"

#include "KelvColorProfileConverter.h"
#include "KelvFileFilter.h"
#include "KelvMessageSink.h"
#include "KelvPictureReader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

KelvBatchActionLogoWidget::KelvBatchActionLogoWidget(QWidget *parent)
    : KelvBatchActionPlacementWidget(parent)
{
    setWindowTitle(tr("Attach a Logo"));
    resize(435, 325);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buildPositionGroups());
    layout->addLayout(buildOpacityRow());

    layout->addWidget(new QLabel(tr("Choose an image file:"), this));
    auto *fileRow = new QHBoxLayout;
    m_fileNameEdit = new QLineEdit(this);
    m_fileNameEdit->setObjectName(QStringLiteral("fileNameEdit"));
    // Read only, so a path gets here through the file chooser alone and the shown text matches
    // m_imagePath.
    m_fileNameEdit->setReadOnly(true);
    auto *browse = new QPushButton(tr("Browse"), this);
    browse->setObjectName(QStringLiteral("browseBtn"));
    // It keeps the keyboard after its file chooser: Return must not open that again.
    browse->setAutoDefault(false);
    fileRow->addWidget(m_fileNameEdit);
    fileRow->addWidget(browse);
    layout->addLayout(fileRow);
    layout->addStretch();
    layout->addLayout(buildButtonRow());

    connect(browse, &QPushButton::clicked, this, &KelvBatchActionLogoWidget::on_browseBtn_clicked);
    // The base class keeps no pointer to its two buttons, so they are found by object name, which
    // works only after buildButtonRow() has run.
    connect(findChild<QPushButton *>(QStringLiteral("okBtn")), &QPushButton::clicked, this,
            &KelvBatchActionLogoWidget::on_okBtn_clicked);
    connect(findChild<QPushButton *>(QStringLiteral("cancelBtn")), &QPushButton::clicked, this,
            &KelvBatchActionLogoWidget::on_cancelBtn_clicked);
}

void KelvBatchActionLogoWidget::on_browseBtn_clicked()
{
    const QString path = KelvMessageSink::getOpenFileName(this, tr("Open an image"), QString(), logoImageFilter());
    if (path.isEmpty())
        return;
    // Read once and kept, in sRGB by the rule of every picture that enters: a file that
    // cannot be read is refused here.
    QImage image = KelvPictureReader::loadImage(path).convertToFormat(QImage::Format_ARGB32);
    KelvColorProfileConverter::convertFileToSRGB(image, path);
    // Tested before the fields are set, so a refused file leaves the earlier choice and its shown
    // path in place.
    if (image.isNull()) {
        KelvMessageSink::information(tr("Error"),
                                     tr("Fail to load ") + path + tr(", unknown image format, please check it."), this);
        return;
    }
    m_imagePath = path;
    m_image = image;
    m_fileNameEdit->setText(path);
}

void KelvBatchActionLogoWidget::on_okBtn_clicked()
{
    // The path is set only together with a picture that is not null, so testing the path covers
    // both.
    if (m_imagePath.isEmpty()) {
        KelvMessageSink::information(tr("Error"), tr("Please select an image as logo."), this);
        return;
    }
    emit addLogoAction();
    emit hideWidget();
}

void KelvBatchActionLogoWidget::on_cancelBtn_clicked()
{
    emit hideWidget();
}
