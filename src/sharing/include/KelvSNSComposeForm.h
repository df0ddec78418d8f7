#ifndef KELVSNSCOMPOSEFORM_H
#define KELVSNSCOMPOSEFORM_H

#include "KelvSNSGlobal.h"

#include <QWidget>

class KelvSNSWeiboTool;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The compose form a sharing tool shows once its login is confirmed: who is signed
// in, a preview of the picture, the text, the cross-post choice, Publish, Cancel and
// Log Out. It belongs to the tool's dialog.
class KELVSNS_EXPORT KelvSNSComposeForm : public QWidget
{
    Q_OBJECT

public:
    explicit KelvSNSComposeForm(KelvSNSWeiboTool *tool);

    void setUserName(const QString &name);
    void setPicture(const QImage &picture);
    QString userNameText() const;

private slots:
    void on_publish_clicked();
    void on_cancel_clicked();
    void on_logOut_clicked();

private:
    void closeDialog();

    KelvSNSWeiboTool *m_tool;
    QLabel *m_userName = nullptr;
    QLabel *m_preview = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QCheckBox *m_crossPost = nullptr;
};

#endif // KELVSNSCOMPOSEFORM_H
