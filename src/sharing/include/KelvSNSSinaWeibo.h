#ifndef KELVSNSSINAWEIBO_H
#define KELVSNSSINAWEIBO_H

#include "KelvSNSWeiboTool.h"

// Shares the current picture to Sina Weibo; can also ask Sina to follow the product's
// account with the upload.
class KELVSNS_EXPORT KelvSNSSinaWeibo : public KelvSNSWeiboTool
{
    Q_OBJECT

public:
    explicit KelvSNSSinaWeibo(QObject *parent);

    // Written by the compose form: send the follow request with the next upload.
    void setFollowOnPublish(bool follow) { m_followOnPublish = follow; }
    bool followOnPublish() const { return m_followOnPublish; }

    static const KelvSNSService &sinaService();

protected:
    KelvSNSWeiboTool *createOtherTool() const override;
    void afterUploadSent() override;

private slots:
    void on_followFinished();

private:
    void followKelvari();

    bool m_followOnPublish = false;
    QString m_followUid;
    QString m_followScreenName;
};

#endif // KELVSNSSINAWEIBO_H
