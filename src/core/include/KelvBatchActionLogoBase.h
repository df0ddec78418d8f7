#ifndef KELVBATCHACTIONLOGOBASE_H
#define KELVBATCHACTIONLOGOBASE_H

#include "KelvBatchAction.h"

#include <QPoint>

// Placement shared by logo and text steps: a margin from the chosen edges, the
// opacity and the alignment flags (1 left or 2 right, 32 top or 64 bottom).
class KELVCORE_EXPORT KelvBatchActionLogoBase : public KelvBatchAction
{
public:
    // Batch files above this version carry the two alignments.
    static constexpr int kLastVersionWithoutAlignment = 20101116;

    QPoint getMargin() const { return m_margin; }
    void setMargin(QPoint margin) { m_margin = margin; }
    bool isAccordingToLeft() const { return m_accordingToLeft; }
    // Also sets the horizontal alignment: left (1) when true, else right (2).
    void setAccordingToLeft(bool left);
    bool isAccordingToTop() const { return m_accordingToTop; }
    // Also sets the vertical alignment: top (32) when true, else bottom (64).
    void setAccordingToTop(bool top);
    float getOpacity() const { return m_opacity; }
    void setOpacity(float opacity) { m_opacity = opacity; }
    int getHAlignMent() const { return m_hAlignment; }
    void setHAlignMent(int alignment) { m_hAlignment = alignment; }
    int getVAlignMent() const { return m_vAlignment; }
    void setVAlignMent(int alignment) { m_vAlignment = alignment; }

    // Margin, the two flags and the opacity, as they follow the head in the file.
    void writePlacement(QDataStream &stream) const;
    bool readPlacement(QDataStream &stream);
    // The closing alignments, written when the global kba version is newer than
    // kLastVersionWithoutAlignment. Read likewise against the version of the file being
    // read; older files take them from the two flags.
    void writeAlignment(QDataStream &stream) const;
    bool readAlignment(QDataStream &stream);

protected:
    explicit KelvBatchActionLogoBase(int type);

private:
    QPoint m_margin;
    bool m_accordingToLeft = false;
    bool m_accordingToTop = false;
    float m_opacity = 1.0f;
    int m_hAlignment = 0;
    int m_vAlignment = 0;
};

#endif // KELVBATCHACTIONLOGOBASE_H
