/*
 * Builds the form for one post: user name, picture preview, text box and a box for posting to the
 * other service too. The button slots hand the input to m_tool, or clear it, and hide the dialog.
 * The tool is used from the constructor on, so it must not be null and must outlive the form.
 */
#include "KelvSNSComposeForm.h"

#include "KelvSNSWeiboTool.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kComposePreviewSize = 220;

} // namespace

KelvSNSComposeForm::KelvSNSComposeForm(KelvSNSWeiboTool *tool)
    : m_tool(tool)
{
    m_userName = new QLabel(this);
    m_preview = new QLabel(this);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumSize(kComposePreviewSize, kComposePreviewSize);
    m_text = new QPlainTextEdit(this);
    m_crossPost = new QCheckBox(this);
    // The box offers the other service, so its label follows otherWord and not the tool's own
    // word.
    m_crossPost->setText(tool->service().otherWord == QLatin1String("qq") ? tr("Also share to Tencent Weibo")
                                                                          : tr("Also share to Sina Weibo"));

    auto *logOut = new QPushButton(tr("Log Out"), this);
    logOut->setObjectName(QStringLiteral("logOut"));
    logOut->setFlat(true);
    auto *publish = new QPushButton(tr("Publish"), this);
    publish->setObjectName(QStringLiteral("publish"));
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));

    auto *header = new QHBoxLayout;
    header->addWidget(m_userName, 1);
    header->addWidget(logOut);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_crossPost, 1);
    buttons->addWidget(publish);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(m_preview);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    // Ties the buttons to the on_..._clicked slots by object name, so it has to come after the
    // buttons are named and made children of this form.
    QMetaObject::connectSlotsByName(this);
}

void KelvSNSComposeForm::setUserName(const QString &name)
{
    // Plain text: the name comes from the server.
    m_userName->setTextFormat(Qt::PlainText);
    m_userName->setText(name);
}

QString KelvSNSComposeForm::userNameText() const
{
    return m_userName->text();
}

// Fits the picture into the square with its proportions kept: 880 x 440 becomes 220 x 110. A null
// picture empties the preview.
void KelvSNSComposeForm::setPicture(const QImage &picture)
{
    if (picture.isNull()) {
        m_preview->clear();
        return;
    }
    m_preview->setPixmap(QPixmap::fromImage(picture.scaled(kComposePreviewSize, kComposePreviewSize,
                                                           Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Hides the top-level window that holds the form, which is the form itself when it has no parent.
void KelvSNSComposeForm::closeDialog()
{
    if (QWidget *dialog = window())
        dialog->hide();
}

// The other service and the text must reach the tool before apply() is called.
void KelvSNSComposeForm::on_publish_clicked()
{
    if (m_crossPost->isChecked())
        m_tool->addPubWaitList(m_tool->service().otherWord);
    m_tool->setBlogText(m_text->toPlainText());
    closeDialog();
    m_tool->apply();
}

void KelvSNSComposeForm::on_cancel_clicked()
{
    m_tool->clear();
    closeDialog();
}

void KelvSNSComposeForm::on_logOut_clicked()
{
    closeDialog();
    m_tool->clearAccessToken();
    m_tool->userLogin();
}
