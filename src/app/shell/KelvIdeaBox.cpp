/*
 * Builds the crash report form and keeps the user's answer. OK and Cancel end the box, whose
 * finished() signal passes the result on to the frame around it, and on_ok() or on_cancel() stores
 * the answer for the getters. The caller runs the frame modally and reads comment() and
 * isAccepted() after that.
 */
#include "KelvIdeaBox.h"

#include "KelvDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kButtonMinimumWidth = 80;

QSpacerItem *buttonSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

KelvIdeaBox::KelvIdeaBox(QWidget *parent)
    : QDialog(parent)
{
    // The form comes first because the connections below need its two buttons.
    buildForm();
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The frame must outlive its modal run: the answer is read from the box after the frame has
    // closed, so closing may not delete it.
    m_frame = new KelvDialog(this, KelvTitleWidget::TitleButtonFlag(0), true, nullptr);
    m_frame->setAttribute(Qt::WA_DeleteOnClose, false);
    // The box sits inside the frame: ending the box ends the frame's modal run.
    connect(this, &QDialog::finished, m_frame, &QDialog::done);

    // A box that is rejected without a click on Cancel, for example with Escape, never reaches
    // on_cancel() and keeps this value.
    m_accepted = false;
    // Slots run in the order they were connected, so accept() has already told the frame to end
    // when on_ok() runs. Both still run within the same click, before the frame's modal loop
    // returns to its caller.
    connect(m_okButton, &QPushButton::clicked, this, &KelvIdeaBox::on_ok);
    connect(m_cancelButton, &QPushButton::clicked, this, &KelvIdeaBox::on_cancel);
}

void KelvIdeaBox::buildForm()
{
    setObjectName(QStringLiteral("KelvIdeaBox"));
    setWindowTitle(tr("Crash Report"));
    resize(400, 335);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(400, 300);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    auto *label = new QLabel(tr("We're Sorry"), this);
    label->setObjectName(QStringLiteral("label"));
    verticalLayout->addWidget(label);

    auto *label3 = new QLabel(this);
    label3->setObjectName(QStringLiteral("label_3"));
    label3->setTextFormat(Qt::RichText);
    label3->setWordWrap(true);
    const QString paragraph = QStringLiteral("<p style=\"font-size:8pt;\">%1</p>");
    label3->setText(paragraph.arg(tr("Kelvari had a problem and crashed. "))
                    + paragraph.arg(tr("To help us diagnose and fix the problem, you can send us a crash report."))
                    + paragraph.arg(QString()) + paragraph.arg(tr("You can add your comment here.")));
    verticalLayout->addWidget(label3);

    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setAcceptRichText(false);
    verticalLayout->addWidget(m_textEdit);

    auto *label2 = new QLabel(tr("Click \"OK\" to submit this crash report."), this);
    label2->setObjectName(QStringLiteral("label_2"));
    verticalLayout->addWidget(label2);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setMinimumWidth(kButtonMinimumWidth);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setMinimumWidth(kButtonMinimumWidth);
    horizontalLayout->addItem(buttonSpacer());
    horizontalLayout->addWidget(m_okButton);
    horizontalLayout->addItem(buttonSpacer());
    horizontalLayout->addWidget(m_cancelButton);
    horizontalLayout->addItem(buttonSpacer());
    verticalLayout->addLayout(horizontalLayout);
}

void KelvIdeaBox::on_ok()
{
    // The text is copied only on OK; after a cancel comment() does not hold what was typed.
    m_comment = m_textEdit->toPlainText();
    m_accepted = true;
}

void KelvIdeaBox::on_cancel()
{
    m_accepted = false;
}
