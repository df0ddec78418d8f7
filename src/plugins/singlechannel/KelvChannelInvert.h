#ifndef KELVCHANNELINVERT_H
#define KELVCHANNELINVERT_H

#include "KelvChannelColorMappingFilter.h"

// Invert Mask: no panel, no parameters. Activation inverts the mask of the active layer
// at once, with its undo step, when the layer is editing its mask, and the tool is
// inactive again right after.
class KelvChannelInvert : public KelvChannelColorMappingFilter
{
    Q_OBJECT

public:
    explicit KelvChannelInvert(QObject *parent);

    void active(KelvContext *context) override;
    void setToolInfo() override;
};

#endif // KELVCHANNELINVERT_H
