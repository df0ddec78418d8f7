#ifndef KELVTOOLBW_H
#define KELVTOOLBW_H

#include "KelvFilterTool.h"
#include "KelvToolBWWidget.h"

// Black and white: the layer's luminance, stretched about the middle grey by a contrast
// of -1 to 1 (0 keeps the plain grey). Its tool-tree icon shows the plain grey.
class KelvToolBW : public KelvFilterTool<KelvToolBWWidget>
{
    Q_OBJECT

public:
    explicit KelvToolBW(QObject *parent);

    void setToolInfo() override;
    QImage *getPreview(QImage *source) override;

    // Kept within -1 to 1; stored bytes are read as they are.
    void setContrast(float contrast);
    float getContrast() const { return m_contrast; }

private:
    float m_contrast = 0.0f;
};

#endif // KELVTOOLBW_H
