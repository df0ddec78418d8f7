#ifndef KELVSNSWEIBOWIDGET_H
#define KELVSNSWEIBOWIDGET_H

#include "KelvSNSGlobal.h"

#include <QButtonGroup>
#include <QFrame>
#include <QPointer>
#include <QWidget>

class KelvSNSWeiboTool;
class QAbstractButton;
class QCheckBox;
class QImage;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// What the two compose forms share: who is signed in, the picture's preview, the text
// with its counter, the emoticon panel, the cross-post box, Publish, Cancel and Log Out.
// Each service's form lays out its designer objects and says how it looks.
class KELVSNS_EXPORT KelvSNSWeiboWidget : public QWidget
{
    Q_OBJECT

public:
    // The emoticons the forms offer.
    static const QString kFaceFile;

    void setWeibo(KelvSNSWeiboTool *tool) { m_weibo = tool; }
    KelvSNSWeiboTool *weibo() const { return m_weibo; }
    // Shows "Hi, " and the name in the header.
    void setUserName(const QString &name);
    // Shows the picture at most 220 pixels wide and high, and places the emoticon panel
    // below the preview.
    void setPicture(const QImage &picture);
    // Builds the emoticon panel anew from the file; when it cannot be read the user is
    // told, and there is no panel.
    bool loadFaces(const QString &path);

    QFrame *facePanel() const { return m_facePanel; }
    QButtonGroup *faceGroup() const { return m_faceGroup; }
    int previewHeight() const { return m_previewHeight; }

protected:
    // How one service's form differs.
    struct Look {
        QString headPicture;
        QString headColour;
        QString faceButtonPicture;
        // The face file's attribute with the code text of the service.
        QString phraseAttribute;
        // What frames the code text in the editor.
        QString emoticonOpen;
        QString emoticonClose;
        // The other service's word for the tool's wait list.
        QString crossPostWord;
    };
    // The designer objects the shared behaviour works on.
    struct Controls {
        QFrame *wbHeadFrame;
        QLabel *wbUserName;
        QLabel *wbUserLogout;
        QLabel *wbImage;
        QPushButton *wbFaceBtn;
        QLabel *wbTextCount;
        QPlainTextEdit *wbText;
        QCheckBox *crossPostBox;
    };

    explicit KelvSNSWeiboWidget(QWidget *parent);
    // Run by the form right after its designer set-up: styles, texts, counter, emoticons.
    void setUp(const Controls &controls, const Look &look);
    // Hands the form's own choices to the tool before the upload.
    virtual void beforePublish() {}

private slots:
    void on_okButton_clicked();
    void on_cancelButton_clicked();
    void on_wbUserLogout_linkActivated(const QString &link);
    void on_wbFaceBtn_clicked();
    void on_wbText_textChanged();
    void faceButtonClicked(QAbstractButton *button);

private:
    void updateTextCount();
    void placeFacePanel();
    // Shows or hides the emoticon panel; its animations play only while it shows.
    void showFacePanel(bool shown);
    // Hides the dialog that frames the form, then the form.
    void hideForm();

    QPointer<KelvSNSWeiboTool> m_weibo;
    Controls m_controls{};
    Look m_look;
    QPointer<QFrame> m_facePanel;
    QPointer<QButtonGroup> m_faceGroup; // belongs to the panel
    QString m_defaultText;
    int m_previewHeight = 160;
};

#endif // KELVSNSWEIBOWIDGET_H
