/*
 * Builds the feedback form in code and runs it inside a modal dialog that the form creates and
 * deletes itself. execDialog hands control to the message sink, and the OK and Cancel slots record
 * the outcome before hiding the dialog, which ends the run. The caller then reads the outcome
 * through the getters.
 */
#include "KelvFeedbackwidget.h"

#include "KelvDialog.h"
#include "KelvMessageSink.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The form's texts are translated in the context of its object name.
QString feedbackText(const char *text)
{
    // The lookup happens at run time, so the context here must match the one in the
    // QT_TRANSLATE_NOOP marks. Without a translation the English source text comes back.
    return QCoreApplication::translate("KelvFeedBackWidgetClass", text);
}

} // namespace

KelvFeedbackwidget::KelvFeedbackwidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    m_dialog = new KelvDialog(this, KelvTitleWidget::TitleButtonFlag(0), true, nullptr, false);
}

KelvFeedbackwidget::~KelvFeedbackwidget()
{
    // The dialog holds the form as its content: take the form out before the dialog goes.
    setParent(nullptr);
    // A QWidget deletes its children, so a form still parented to the dialog would be deleted
    // again from inside its own destructor.
    delete m_dialog;
}

void KelvFeedbackwidget::buildForm()
{
    setObjectName(QStringLiteral("KelvFeedBackWidgetClass"));
    resize(400, 300);
    setMinimumSize(400, 300);
    // With a Fixed policy a surrounding layout gives the form its size hint, raised to the 400 by
    // 300 minimum where the hint is smaller.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(feedbackText(QT_TRANSLATE_NOOP("KelvFeedBackWidgetClass", "Feedback")));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_titleLabel = new QLabel(feedbackText(QT_TRANSLATE_NOOP("KelvFeedBackWidgetClass",
                                  "Your feedback is very important for us to improve Kelvari.")),
        this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    verticalLayout->addWidget(m_titleLabel);
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    verticalLayout->addWidget(m_textEdit);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_okButton = new QPushButton(feedbackText(QT_TRANSLATE_NOOP("KelvFeedBackWidgetClass", "OK")), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setMinimumWidth(80);
    m_cancelButton = new QPushButton(feedbackText(QT_TRANSLATE_NOOP("KelvFeedBackWidgetClass", "Cancel")), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setMinimumWidth(80);
    horizontalLayout->addStretch();
    horizontalLayout->addWidget(m_okButton);
    horizontalLayout->addStretch();
    horizontalLayout->addWidget(m_cancelButton);
    horizontalLayout->addStretch();
    verticalLayout->addLayout(horizontalLayout);

    connect(m_okButton, &QPushButton::clicked, this, &KelvFeedbackwidget::on_ok);
    connect(m_cancelButton, &QPushButton::clicked, this, &KelvFeedbackwidget::on_cancel);
}

void KelvFeedbackwidget::execDialog()
{
    setVisible(true);
    KelvMessageSink::getInstance()->execDialog(m_dialog);
}

void KelvFeedbackwidget::closeDialog()
{
    m_dialog->hide();
}

void KelvFeedbackwidget::on_ok()
{
    m_accepted = true;
    // Copied before the dialog hides, so the text is ready when execDialog returns; on_cancel
    // leaves m_text as it was.
    m_text = m_textEdit->toPlainText();
    closeDialog();
}

void KelvFeedbackwidget::on_cancel()
{
    m_accepted = false;
    closeDialog();
}
