#ifndef KELVTOOLTEXTUREPICTUREFRAMEWIDGET_H
#define KELVTOOLTEXTUREPICTUREFRAMEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <QVector4D>

#include <memory>

class KelvToolTexturePictureFrame;
class QListWidget;

namespace Ui {
class KelvToolTexturePictureFrameWidget;
}

// The textured frame's borders, 2 to 300 pixels a side, and its textures: whole frames
// stretched over the picture on the first page, pieces repeated along the sides on the
// second. Nothing reaches the tool until the user changes a border or picks a texture;
// then the borders, the texture and whether it is tiled go over together and preview
// while the panel is updating.
class KelvToolTexturePictureFrameWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolTexturePictureFrameWidget(QWidget *parent = nullptr);
    ~KelvToolTexturePictureFrameWidget() override;

    // The spins' borders as the program takes them: (left, top, right, bottom).
    QVector4D borders() const;
    QListWidget *textureList(bool tiled) const;

private:
    KelvToolTexturePictureFrame *tool() const;
    void fillList(QListWidget *list, bool tiled);
    // Hands the panel's choice to the tool and previews while updating.
    void sendChoice();

    std::unique_ptr<Ui::KelvToolTexturePictureFrameWidget> m_ui;
};

#endif // KELVTOOLTEXTUREPICTUREFRAMEWIDGET_H
