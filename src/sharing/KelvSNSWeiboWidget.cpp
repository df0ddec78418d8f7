/*
 * Runs the compose form on controls handed over in setUp(), which must come before the other calls
 * because they use m_controls unchecked. The tool supplies the user name and the picture; the form
 * previews them, counts the text and offers a panel of emoticons read from an XML resource.
 * Publish, Cancel and Log Out first hide the form and then call back into the tool, if one is set.
 * Publish stores the text and the cross-post word there before apply() starts the upload.
 */
#include "KelvSNSWeiboWidget.h"

#include "KelvMessageSink.h"
#include "KelvSNSWeiboTool.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The preview's longer side, and the height the emoticon panel is placed from at least.
constexpr int kWeiboPreviewSide = 220;
constexpr int kWeiboPreviewMinHeight = 160;
constexpr int kFacesPerRow = 10;
// Ten cells of 30, nine gaps of 1 and two margins of 4 make 317, which fits the panel's width of
// 320.
constexpr int kFaceCell = 30;

// One emoticon: the phrase that goes into the text and the GIF's file name below the resource
// folder.
struct KelvFaceEntry {
    QString phrase;
    QString url;
};

} // namespace

const QString KelvSNSWeiboWidget::kFaceFile = QStringLiteral(":/Resources/face.xml");

KelvSNSWeiboWidget::KelvSNSWeiboWidget(QWidget *parent)
    : QWidget(parent)
{
}

// Loading the emoticons comes last, so a file that cannot be read still leaves a usable form, just
// without the panel.
void KelvSNSWeiboWidget::setUp(const Controls &controls, const Look &look)
{
    m_controls = controls;
    m_look = look;
    m_defaultText = tr("Share from Kelvari.");
    m_controls.wbHeadFrame->setStyleSheet(QStringLiteral("background-image:url(%1); background-position:right; "
                                                         "background-repeat:no-repeat; background-color:%2;")
                                              .arg(look.headPicture, look.headColour));
    m_controls.wbUserName->setStyleSheet(QStringLiteral("background:none;font-weight:bold;color:#ffffff;"));
    // The name comes from the server: shown as it is, never as markup.
    m_controls.wbUserName->setTextFormat(Qt::PlainText);
    // The link target "a1" merely makes the text clickable; the slot ignores it.
    m_controls.wbUserLogout->setText(
        QStringLiteral("<a href=\"a1\" style=\"color:#cccccc;text-decoration:none;\">%1</a>").arg(tr("Log Out")));
    m_controls.wbUserLogout->setStyleSheet(QStringLiteral("background:none;"));
    m_controls.wbFaceBtn->setFixedSize(60, 22);
    m_controls.wbFaceBtn->setStyleSheet(
        QStringLiteral("background-image:url(%1); background-color:none;").arg(look.faceButtonPicture));

    m_controls.wbText->setPlainText(m_defaultText);
    // Selected, so that typing replaces the suggested text.
    m_controls.wbText->selectAll();
    m_controls.wbText->setFocus();
    updateTextCount();
    loadFaces(kFaceFile);
}

void KelvSNSWeiboWidget::setUserName(const QString &name)
{
    m_controls.wbUserName->setText(tr("Hi, %1").arg(name));
}

// Limits the longer side to 220 and never enlarges: 600 x 300 becomes 220 x 110, 300 x 600 becomes
// 110 x 220. A square takes the height branch. For the 110 high preview m_previewHeight is still
// 160, the least height of the label.
void KelvSNSWeiboWidget::setPicture(const QImage &picture)
{
    QImage preview = picture;
    if (picture.width() > picture.height()) {
        if (picture.width() > kWeiboPreviewSide)
            preview = picture.scaledToWidth(kWeiboPreviewSide, Qt::SmoothTransformation);
    } else if (picture.height() > kWeiboPreviewSide) {
        preview = picture.scaledToHeight(kWeiboPreviewSide, Qt::SmoothTransformation);
    }
    m_controls.wbImage->setMaximumWidth(preview.width());
    m_controls.wbImage->setMinimumHeight(kWeiboPreviewMinHeight);
    m_controls.wbImage->setPixmap(QPixmap::fromImage(preview));
    m_previewHeight = std::max(preview.height(), kWeiboPreviewMinHeight);
    placeFacePanel();
}

// Called from setPicture() and loadFaces(), since either may come later. A preview height of 220
// puts the top at 138, the minimum of 160 puts it at 78.
void KelvSNSWeiboWidget::placeFacePanel()
{
    if (m_facePanel)
        m_facePanel->setGeometry(0, m_previewHeight - 82, 320, 160);
}

void KelvSNSWeiboWidget::updateTextCount()
{
    // Counted as a two-byte local encoding would: a Chinese character is one, two
    // Latin letters are one.
    int bytes = 0;
    for (const QChar c : m_controls.wbText->toPlainText())
        bytes += c.unicode() < 0x80 ? 1 : 2;
    // Half a character is rounded up: one Latin letter leaves 139, and "Hi" with two Chinese
    // characters is 6 bytes, so 137. A longer text makes the number negative.
    m_controls.wbTextCount->setText(tr("%1 characters left.").arg(140 - (bytes + 1) / 2));
}

// Reads the whole file before building any widget, so a parsing error leaves no half-filled panel.
bool KelvSNSWeiboWidget::loadFaces(const QString &path)
{
    // Takes the labels, movies, buttons and button group along, as they are all below the panel in
    // the object tree.
    delete m_facePanel;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        KelvMessageSink::critical(tr("Critical Error"), tr("Cannot open file %1").arg(path));
        return false;
    }
    // Root, then "faces" elements, then one element per emoticon.
    QList<KelvFaceEntry> entries;
    QXmlStreamReader xml(&file);
    // The root is at depth 1, its children at 2 and the emoticons at 3; deeper elements are
    // counted but not read.
    int depth = 0;
    bool inFaces = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // Decided anew at each second-level element, so entries under a sibling with another
            // name are skipped.
            if (depth == 2)
                inFaces = xml.name() == QLatin1String("faces");
            else if (depth == 3 && inFaces)
                entries << KelvFaceEntry{xml.attributes().value(m_look.phraseAttribute).toString(),
                                         xml.attributes().value(QLatin1String("url")).toString()};
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // An error also ends the loop above, because atEnd() is then true; what was read so far is
    // dropped.
    if (xml.hasError()) {
        KelvMessageSink::critical(tr("Critical Error"), tr("Parsing error for file %1").arg(path));
        return false;
    }

    m_facePanel = new QFrame(this);
    // Opaque: the panel opens over the preview.
    m_facePanel->setAutoFillBackground(true);
    auto *grid = new QGridLayout(m_facePanel);
    grid->setSpacing(1);
    grid->setContentsMargins(4, 4, 4, 4);
    m_faceGroup = new QButtonGroup(m_facePanel);
    for (int count = 0; count < entries.size(); ++count) {
        auto *label = new QLabel(QStringLiteral("gif"), m_facePanel);
        label->setFixedSize(kFaceCell, kFaceCell);
        label->setAlignment(Qt::AlignCenter);
        auto *movie = new QMovie(QStringLiteral(":/face/Resources/face/") + entries[count].url, "GIF", label);
        label->setMovie(movie);
        // Shows the first frame as a still; the animation starts when the panel opens.
        movie->jumpToFrame(0);
        // A see-through button over the animation takes the click.
        auto *button = new QPushButton(label);
        button->setFlat(true);
        button->setGeometry(0, 0, kFaceCell, kFaceCell);
        // More than a hint: faceButtonClicked() reads the phrase back from the tool tip.
        button->setToolTip(entries[count].phrase);
        m_faceGroup->addButton(button);
        // Fills row by row: entry 23 lands in row 2, column 3, both counted from 0.
        grid->addWidget(label, count / kFacesPerRow, count % kFacesPerRow);
    }
    m_facePanel->setStyleSheet(
        QStringLiteral("QLabel {text-align: center; background-color: #e6e6e6; border-width:1px; "
                       "border-color:#cccccc; border-style: outset;} QPushButton {background-color: none;}"));
    // Hidden explicitly, or the panel would appear together with the form.
    m_facePanel->hide();
    placeFacePanel();
    connect(m_faceGroup, &QButtonGroup::buttonClicked, this, &KelvSNSWeiboWidget::faceButtonClicked);
    return true;
}

void KelvSNSWeiboWidget::on_wbFaceBtn_clicked()
{
    if (!m_facePanel)
        return;
    // isHidden() tells whether the panel itself was hidden, whatever the state of its parents,
    // which makes this a toggle.
    showFacePanel(m_facePanel->isHidden());
    m_facePanel->raise();
}

// Animations run just while the panel is open. Callers check m_facePanel first.
void KelvSNSWeiboWidget::showFacePanel(bool shown)
{
    m_facePanel->setVisible(shown);
    for (QMovie *movie : m_facePanel->findChildren<QMovie *>()) {
        if (shown)
            movie->start();
        else
            movie->stop();
    }
}

// With "[" and "]" as the marks and "smile" as the phrase, "Hello" becomes "Hello[smile]".
void KelvSNSWeiboWidget::faceButtonClicked(QAbstractButton *button)
{
    // The code goes at the end, wherever the cursor is.
    m_controls.wbText->setPlainText(m_controls.wbText->toPlainText() + m_look.emoticonOpen + button->toolTip()
                                    + m_look.emoticonClose);
    if (m_facePanel)
        showFacePanel(false);
    m_controls.wbText->setFocus();
}

void KelvSNSWeiboWidget::on_wbText_textChanged()
{
    updateTextCount();
}

// Inside a dialog, window() is that dialog and is hidden along with the form; standing alone, the
// form is its own window.
void KelvSNSWeiboWidget::hideForm()
{
    if (window() != this)
        window()->hide();
    hide();
}

void KelvSNSWeiboWidget::on_okButton_clicked()
{
    hideForm();
    if (!m_weibo)
        return;
    // Hook that runs while the tool has not yet received the text or the cross-post word.
    beforePublish();
    if (m_controls.crossPostBox->isChecked())
        m_weibo->addPubWaitList(m_look.crossPostWord);
    // Must precede apply(), which uploads the text stored in the tool.
    m_weibo->setBlogText(m_controls.wbText->toPlainText());
    m_weibo->apply();
}

void KelvSNSWeiboWidget::on_cancelButton_clicked()
{
    hideForm();
    if (m_weibo)
        m_weibo->clear();
}

void KelvSNSWeiboWidget::on_wbUserLogout_linkActivated(const QString &)
{
    hideForm();
    if (!m_weibo)
        return;
    m_weibo->clearAccessToken();
    // Opens the login page directly; going through connectWeibo() could pick up the stored login
    // again.
    m_weibo->userLogin();
}
