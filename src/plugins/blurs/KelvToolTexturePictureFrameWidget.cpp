/*
 * Offers the frame textures in two lists and sends the panel's state to the tool as one set. Each
 * border change or list click ends in sendChoice, which reads the spins and the list on the
 * visible page afresh. List rows double as indexes into KelvFrameTextures, so both must keep the
 * same order.
 */
#include "KelvToolTexturePictureFrameWidget.h"

#include "KelvFilterParams.h"
#include "KelvFrameTextures.h"
#include "KelvToolTexturePictureFrame.h"
#include "ui_KelvToolTexturePictureFrameWidget.h"

#include <QListWidget>
#include <QPixmap>

KelvToolTexturePictureFrameWidget::KelvToolTexturePictureFrameWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolTexturePictureFrameWidget>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    fillList(m_ui->stretchedList, false);
    fillList(m_ui->tiledList, true);
    // Connected after setupUi, so values the form sets while loading send nothing.
    for (QSpinBox *spin : {m_ui->leftSpin, m_ui->rightSpin, m_ui->topSpin, m_ui->bottomSpin})
        connect(spin, &QSpinBox::valueChanged, this, &KelvToolTexturePictureFrameWidget::sendChoice);
    // itemClicked comes from a user's click, not from filling the list or selecting a row in code.
    for (QListWidget *list : {m_ui->stretchedList, m_ui->tiledList})
        connect(list, &QListWidget::itemClicked, this, &KelvToolTexturePictureFrameWidget::sendChoice);
}

KelvToolTexturePictureFrameWidget::~KelvToolTexturePictureFrameWidget() = default;

KelvToolTexturePictureFrame *KelvToolTexturePictureFrameWidget::tool() const
{
    return params() ? static_cast<KelvToolTexturePictureFrame *>(params()->tool()) : nullptr;
}

QListWidget *KelvToolTexturePictureFrameWidget::textureList(bool tiled) const
{
    return tiled ? m_ui->tiledList : m_ui->stretchedList;
}

void KelvToolTexturePictureFrameWidget::fillList(QListWidget *list, bool tiled)
{
    const QVector<KelvFrameTextures::Texture> &textures =
        tiled ? KelvFrameTextures::tiled() : KelvFrameTextures::stretched();
    // Appended in the order of the vector, since sendChoice looks the texture up by row.
    for (const KelvFrameTextures::Texture &texture : textures)
        list->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(texture.image)), texture.name));
}

QVector4D KelvToolTexturePictureFrameWidget::borders() const
{
    return QVector4D(float(m_ui->leftSpin->value()), float(m_ui->topSpin->value()), float(m_ui->rightSpin->value()),
                     float(m_ui->bottomSpin->value()));
}

void KelvToolTexturePictureFrameWidget::sendChoice()
{
    KelvToolTexturePictureFrame *frame = tool();
    if (!frame)
        return;
    frame->setBorders(borders());
    // The chosen texture of the page shown; none chosen there keeps the tool's.
    const bool tiled = m_ui->textureTabWidget->currentIndex() == 1;
    // currentRow is -1 when nothing is current. Row 2 on the second page sends tiled()[2] with the
    // tiled flag set.
    const int row = textureList(tiled)->currentRow();
    const QVector<KelvFrameTextures::Texture> &textures =
        tiled ? KelvFrameTextures::tiled() : KelvFrameTextures::stretched();
    if (row >= 0 && row < textures.size()) {
        frame->setTexture(textures[row].image);
        frame->setTiled(tiled);
    }
    // The tool already holds the new values here; the flag decides only whether they are rendered
    // now.
    if (isUpdating())
        frame->apply();
}
