#ifndef KELVTOOLSINGLECHANNELFILTER_H
#define KELVTOOLSINGLECHANNELFILTER_H

#include "KelvChannel.h"
#include "KelvToolBase.h"

#include <QPointer>

#include <memory>

// The base of filters on the active layer's mask: every preview renders the program
// over the copy of the mask taken at activation straight into the mask's texture, so
// previews never compound; OK reads the texture back into the mask's bytes. Undo steps
// are the subclasses' (a full mask memo before OK). Plug-ins derive from it: never
// reorder, insert or remove a virtual operation.
class KELVCORE_EXPORT KelvToolSingleChannelFilter : public KelvToolBase
{
    Q_OBJECT

public:
    explicit KelvToolSingleChannelFilter(QObject *parent);
    ~KelvToolSingleChannelFilter() override;

    void active(KelvContext *context) override;
    void disActive() override;
    void actuallyApply() override;
    void restoreData() override;
    void ok() override;
    // The filtered mask into the mask's bytes.
    virtual void applyEntire();
    using KelvToolBase::applyEntire;

    KelvChannel *getMask() const { return m_mask; }

protected:
    QPointer<KelvChannel> m_mask; // forgotten when its layer goes
    std::unique_ptr<KelvChannel> m_maskBackup;
};

#endif // KELVTOOLSINGLECHANNELFILTER_H
