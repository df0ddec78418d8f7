/*
 * Fits the designer's form for Tencent Weibo to the shared KelvSNSWeiboWidget, which gets the
 * controls and the look through setUp().
 */
#include "KelvSNSQqWeiboWidget.h"

#include "ui_KelvSNSQqWeiboWidget.h"

KelvSNSQqWeiboWidget::KelvSNSQqWeiboWidget(QWidget *parent)
    : KelvSNSWeiboWidget(parent)
    , ui(std::make_unique<Ui::KelvSNSQqWeiboWidgetClass>())
{
    // Creates the controls, so it must run before setUp() is given pointers to them.
    ui->setupUi(this);
    setUp({ui->wbHeadFrame, ui->wbUserName, ui->wbUserLogout, ui->wbImage, ui->wbFaceBtn, ui->wbTextCount, ui->wbText,
           ui->toSinaChkbox},
          {QStringLiteral(":/Resources/qq_weibo_bg.png"), QStringLiteral("#128abc"),
           QStringLiteral(":/Resources/qq_weibo_face.png"), QStringLiteral("phraseQQ"), QStringLiteral("/"),
           QStringLiteral(" "), QStringLiteral("sina")});
}

KelvSNSQqWeiboWidget::~KelvSNSQqWeiboWidget() = default;
