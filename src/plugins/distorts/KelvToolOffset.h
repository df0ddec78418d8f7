#ifndef KELVTOOLOFFSET_H
#define KELVTOOLOFFSET_H

#include "KelvFilterTool.h"
#include "KelvToolOffsetWidget.h"

// Moves the picture by fractions of its width and height (-1 to 1; positive to the
// right and down). Mode 0 wraps what leaves one edge round to the other; any other
// mode repeats the edge pixels into the uncovered part.
class KelvToolOffset : public KelvFilterTool<KelvToolOffsetWidget>
{
    Q_OBJECT

public:
    enum Mode { Wrap = 0, Clamp = 1 };

    explicit KelvToolOffset(QObject *parent);

    void setToolInfo() override;

    // Both clamp to -1 ... 1 ("horizental" is the name the panel and program know).
    void setHorizental(float offset) { m_params.set(m_horizontal, offset); }
    void setVertical(float offset) { m_params.set(m_vertical, offset); }
    // Stored as given.
    void setMode(int mode) { m_params.set(m_mode, mode); }
    float horizontal() const { return m_horizontal; }
    float vertical() const { return m_vertical; }
    int mode() const { return m_mode; }

private:
    float m_horizontal = 0.0f;
    float m_vertical = 0.0f;
    int m_mode = Wrap;
};

#endif // KELVTOOLOFFSET_H
