/*
 * Fits the designer's form for Sina Weibo to the shared KelvSNSWeiboWidget, and adds the box for
 * following an account.
 */
#include "KelvSNSSinaWeiboWidget.h"

#include "KelvSNSSinaWeibo.h"
#include "ui_KelvSNSSinaWeiboWidget.h"

KelvSNSSinaWeiboWidget::KelvSNSSinaWeiboWidget(QWidget *parent)
    : KelvSNSWeiboWidget(parent)
    , ui(std::make_unique<Ui::KelvSNSSinaWeiboWidgetClass>())
{
    // The pointers passed to setUp() exist only after this call.
    ui->setupUi(this);
    setUp({ui->wbHeadFrame, ui->wbUserName, ui->wbUserLogout, ui->wbImage, ui->wbFaceBtn, ui->wbTextCount, ui->wbText,
           ui->toQqChkbox},
          {QStringLiteral(":/Resources/sina_weibo_bg.png"), QStringLiteral("#4f96be"),
           QStringLiteral(":/Resources/sina_weibo_face.png"), QStringLiteral("phrase"), QStringLiteral("["),
           QStringLiteral("]"), QStringLiteral("qq")});
}

KelvSNSSinaWeiboWidget::~KelvSNSSinaWeiboWidget() = default;

// The tool looks at this choice in afterUploadSent(), so it has to be set before the upload. With
// a tool of another type nothing happens.
void KelvSNSSinaWeiboWidget::beforePublish()
{
    // An unticked box also withdraws an earlier choice.
    if (auto *sina = qobject_cast<KelvSNSSinaWeibo *>(weibo()))
        sina->setFollowOnPublish(ui->followCheckBox->isChecked());
}
