#ifndef KELVTOOLABCOLOR_H
#define KELVTOOLABCOLOR_H

#include "KelvFilterTool.h"
#include "KelvToolABColorWidget.h"

// A two-tone style: blue is pulled toward green by a strength alpha (0 to 1), which
// turns the colours toward a red and cyan pair; alpha 0 leaves the picture as it is.
// Its tool-tree icon shows the full effect (alpha 1) whatever the strength.
class KelvToolABColor : public KelvFilterTool<KelvToolABColorWidget>
{
    Q_OBJECT

public:
    explicit KelvToolABColor(QObject *parent);

    void setToolInfo() override;
    QImage *getPreview(QImage *source) override;

    // Kept within 0 to 1; stored bytes are read as they are.
    void setAlpha(float alpha);
    float getAlpha() const { return m_alpha; }

private:
    float m_alpha = 0.5f;
};

#endif // KELVTOOLABCOLOR_H
