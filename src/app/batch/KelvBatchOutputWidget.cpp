/*
 * Holds the output rules of a batch run and turns input paths into output paths. The form's
 * signals copy each choice into plain members, and outputPathFor() builds names from those
 * members, not from the widgets. For a run, checkOutputFolder() comes first, then
 * outputPathsFor(), then checkOutputPaths(), which looks for clashes and may shorten or rename the
 * lists it is given. Files are compared by identity rather than by spelling, so links to one file
 * count as the same file.
 */
#include "KelvBatchOutputWidget.h"

#include "KelvMessageSink.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QHash>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace {

// Two paths name one file when they lead to the same device and inode, whatever links or
// other spellings they go through; a path to nothing yet is told by the real path of its
// folder and its name.
QString fileIdentity(const QString &path)
{
    // stat() follows symbolic links, so a link and its target give the same numbers.
    struct stat facts = {};
    // The leading word keeps this form apart from the one below, which is an absolute path.
    if (::stat(QFile::encodeName(path).constData(), &facts) == 0)
        return QStringLiteral("inode %1 %2").arg(quint64(facts.st_dev)).arg(quint64(facts.st_ino));
    const QFileInfo info(path);
    // canonicalFilePath() is empty for a folder that does not exist, and then the plain absolute
    // path is used. If /a/link leads to /b, a new /a/link/x.jpg becomes /b/x.jpg.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName());
}

// `path` with "_1", "_2", ... after its base name: the first that names no file and none
// of `taken`.
QString numberedPath(const QString &path, const QSet<QString> &taken)
{
    const QFileInfo info(path);
    for (int n = 1;; ++n) {
        // Only the last dot splits off the suffix: a.b.jpg becomes a.b_1.jpg. The three texts go
        // into one arg() call, so a percent sign in a file name is not taken for a place marker.
        const QString candidate = info.dir().filePath(
            QStringLiteral("%1_%2.%3").arg(info.completeBaseName(), QString::number(n), info.suffix()));
        // The disk shows files that exist now; the set adds names promised to other outputs but
        // not written yet.
        if (!QFileInfo::exists(candidate) && !taken.contains(fileIdentity(candidate)))
            return candidate;
    }
}

} // namespace

// The prefix and suffix are set before buildForm(), which copies them into the edits. The form is
// connected only after it is built, so setting the first values runs no handler: the member
// defaults (same folder, prefix, jpg, quality 100) must match what buildForm() selects.
KelvBatchOutputWidget::KelvBatchOutputWidget(QWidget *parent)
    : KelvBatchPanel(parent)
    , m_prefix(QStringLiteral("kelvari"))
    , m_suffix(QStringLiteral("kelvari"))
{
    setWindowTitle(tr("Set Where to Output"));
    resize(459, 280);
    buildForm();
    connectForm();
}

void KelvBatchOutputWidget::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(6);
    layout->addWidget(new QLabel(tr("Step 3: Set the output rules."), this));

    m_sameFolderGroup = new QGroupBox(tr("Output in the same folder"), this);
    m_sameFolderGroup->setObjectName(QStringLiteral("sameFolderGroup"));
    m_sameFolderGroup->setCheckable(true);
    m_sameFolderGroup->setChecked(true);
    auto *same = new QGridLayout(m_sameFolderGroup);
    m_prefixRadio = new QRadioButton(tr("Add prefix to the filename"), m_sameFolderGroup);
    m_prefixRadio->setObjectName(QStringLiteral("prefixRadio"));
    m_prefixRadio->setChecked(true);
    // Radio buttons with the same parent exclude each other, so no button group is needed.
    m_suffixRadio = new QRadioButton(tr("Add suffix to the filename"), m_sameFolderGroup);
    m_suffixRadio->setObjectName(QStringLiteral("suffixRadio"));
    m_prefixEdit = new QLineEdit(m_prefix, m_sameFolderGroup);
    m_prefixEdit->setObjectName(QStringLiteral("prefixEdit"));
    m_suffixEdit = new QLineEdit(m_suffix, m_sameFolderGroup);
    m_suffixEdit->setObjectName(QStringLiteral("suffixEdit"));
    for (QLineEdit *edit : {m_prefixEdit, m_suffixEdit}) {
        edit->setMaxLength(20);
        // The validator matches the whole text, so only letters, digits and underscores can be
        // typed: no dot or slash gets into the file name this way.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\w+")), edit));
    }
    same->addWidget(m_prefixRadio, 0, 0);
    same->addWidget(m_prefixEdit, 0, 1);
    same->addWidget(m_suffixRadio, 1, 0);
    same->addWidget(m_suffixEdit, 1, 1);
    layout->addWidget(m_sameFolderGroup);

    m_differentFolderGroup = new QGroupBox(tr("Output to a different folder"), this);
    m_differentFolderGroup->setObjectName(QStringLiteral("differentFolderGroup"));
    m_differentFolderGroup->setCheckable(true);
    m_differentFolderGroup->setChecked(false);
    auto *different = new QHBoxLayout(m_differentFolderGroup);
    m_folderEdit = new QLineEdit(m_differentFolderGroup);
    m_folderEdit->setObjectName(QStringLiteral("folderEdit"));
    // Read-only, so that the folder shown changes only together with m_folder, in
    // on_folderBtn_clicked().
    m_folderEdit->setReadOnly(true);
    auto *folderButton = new QPushButton(tr("Select"), m_differentFolderGroup);
    folderButton->setObjectName(QStringLiteral("folderBtn"));
    folderButton->setMinimumWidth(80);
    different->addWidget(m_folderEdit);
    different->addWidget(folderButton);
    layout->addWidget(m_differentFolderGroup);

    auto *formatGroup = new QGroupBox(tr("Format and Quality"), this);
    auto *format = new QHBoxLayout(formatGroup);
    format->addWidget(new QLabel(tr("Format:"), formatGroup));
    m_formatSelect = new QComboBox(formatGroup);
    m_formatSelect->setObjectName(QStringLiteral("formatSelect"));
    m_formatSelect->setView(new QListView(m_formatSelect));
    m_formatSelect->setMinimumWidth(80);
    // The formats are the files' suffixes, the same in every language.
    m_formatSelect->addItems({QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("bmp")});
    format->addWidget(m_formatSelect);
    m_qualityLabel = new QLabel(tr("Quality:"), formatGroup);
    m_qualityLabel->setObjectName(QStringLiteral("qualityLabel"));
    format->addWidget(m_qualityLabel);
    m_qualitySlider = new QSlider(Qt::Horizontal, formatGroup);
    m_qualitySlider->setObjectName(QStringLiteral("qualitySlider"));
    // Slider and spin box mirror each other and need the same range, or one would clamp the
    // other's value.
    m_qualitySlider->setRange(1, 100);
    m_qualitySlider->setValue(100);
    m_qualitySlider->setMinimumWidth(160);
    format->addWidget(m_qualitySlider);
    m_qualitySpin = new QSpinBox(formatGroup);
    m_qualitySpin->setObjectName(QStringLiteral("qualitySpin"));
    m_qualitySpin->setRange(1, 100);
    m_qualitySpin->setValue(100);
    m_qualitySpin->setSuffix(QStringLiteral("%"));
    format->addWidget(m_qualitySpin);
    layout->addWidget(formatGroup);
    layout->addStretch();
}

void KelvBatchOutputWidget::connectForm()
{
    connect(m_sameFolderGroup, &QGroupBox::toggled, this, &KelvBatchOutputWidget::on_sameFolderGroup_toggled);
    connect(m_differentFolderGroup, &QGroupBox::toggled, this,
            &KelvBatchOutputWidget::on_differentFolderGroup_toggled);
    connect(m_prefixRadio, &QRadioButton::toggled, this, &KelvBatchOutputWidget::on_prefixRadio_toggled);
    connect(m_suffixRadio, &QRadioButton::toggled, this, &KelvBatchOutputWidget::on_suffixRadio_toggled);
    connect(m_prefixEdit, &QLineEdit::textChanged, this, &KelvBatchOutputWidget::on_prefixEdit_textChanged);
    connect(m_suffixEdit, &QLineEdit::textChanged, this, &KelvBatchOutputWidget::on_suffixEdit_textChanged);
    connect(findChild<QPushButton *>(QStringLiteral("folderBtn")), &QPushButton::clicked, this,
            &KelvBatchOutputWidget::on_folderBtn_clicked);
    connect(m_formatSelect, &QComboBox::currentTextChanged, this,
            &KelvBatchOutputWidget::on_formatSelect_currentIndexChanged);
    // Only the slider writes m_quality; the spin box gets there through the slider. Typing 42
    // moves the slider to 42, which stores 42 and sets the spin box to the value it already has.
    // An unchanged value emits no signal, so the loop ends there.
    connect(m_qualitySlider, &QSlider::valueChanged, this, &KelvBatchOutputWidget::on_qualitySlider_valueChanged);
    connect(m_qualitySlider, &QSlider::valueChanged, m_qualitySpin, &QSpinBox::setValue);
    connect(m_qualitySpin, qOverload<int>(&QSpinBox::valueChanged), m_qualitySlider, &QSlider::setValue);
}

// The two group boxes work as a pair in which exactly one is checked. Switching this one off
// switches the other on, whose handler stores the same m_sameFolder again, finds this box already
// opposite and stops.
void KelvBatchOutputWidget::on_sameFolderGroup_toggled(bool on)
{
    m_sameFolder = on;
    if (m_differentFolderGroup->isChecked() == on)
        m_differentFolderGroup->setChecked(!on);
}

void KelvBatchOutputWidget::on_differentFolderGroup_toggled(bool on)
{
    m_sameFolder = !on;
    if (m_sameFolderGroup->isChecked() == on)
        m_sameFolderGroup->setChecked(!on);
}

// The argument is not looked at, because the order of signals decides. Qt unchecks the old button
// of the pair before it emits toggled() for the new one, so the handler of the newly checked
// button runs last and its value stays.
void KelvBatchOutputWidget::on_prefixRadio_toggled(bool)
{
    m_usePrefix = true;
}

void KelvBatchOutputWidget::on_suffixRadio_toggled(bool)
{
    m_usePrefix = false;
}

void KelvBatchOutputWidget::on_prefixEdit_textChanged(const QString &text)
{
    m_prefix = text;
}

void KelvBatchOutputWidget::on_suffixEdit_textChanged(const QString &text)
{
    m_suffix = text;
}

void KelvBatchOutputWidget::on_qualitySlider_valueChanged(int value)
{
    m_quality = value;
}

void KelvBatchOutputWidget::on_formatSelect_currentIndexChanged(const QString &text)
{
    m_format = text;
    const bool jpeg = text == QLatin1String("jpg");
    // The quality is shown for jpg only. m_quality keeps its value while hidden, so switching back
    // to jpg finds it unchanged.
    m_qualityLabel->setVisible(jpeg);
    m_qualitySlider->setVisible(jpeg);
    m_qualitySpin->setVisible(jpeg);
}

void KelvBatchOutputWidget::on_folderBtn_clicked()
{
    const QString folder =
        KelvMessageSink::getExistingDirectory(this, tr("Output to a folder without changing names"), QString());
    // A cancelled dialog keeps the folder chosen before.
    if (folder.isEmpty())
        return;
    m_folder = folder;
    m_folderEdit->setText(folder);
}

void KelvBatchOutputWidget::onDemoPictureLoaded(const QString &path)
{
    // The last three characters are compared without regard to case: IMG.PNG selects png, while
    // scan.tiff gives "iff", which is not found and leaves the format as it is. Selecting an entry
    // updates m_format through the combo box's signal.
    const int index = m_formatSelect->findText(path.right(3), Qt::MatchFixedString);
    if (index >= 0)
        m_formatSelect->setCurrentIndex(index);
}

bool KelvBatchOutputWidget::checkOutputFolder()
{
    // The same-folder rule takes each input's own folder and needs no choice.
    if (m_sameFolder || !m_folder.isEmpty())
        return true;
    KelvMessageSink::information(
        tr("Alert"), tr("You have checked to output processed images to another folder, but you haven't chosen the "
                        "folder. Please click the [Browse] button in step 3 to set it."));
    return false;
}

bool KelvBatchOutputWidget::checkOutputPaths(QStringList &inputs, QStringList &outputs)
{
    // The two lists are parallel: outputs[i] belongs to inputs[i] in everything below.
    if (outputs.size() != inputs.size())
        return false;
    // All inputs are entered before the first output is looked at, so an output that would
    // overwrite a later input is found too.
    QHash<QString, QString> taken; // file identity -> the input that holds it
    for (const QString &input : std::as_const(inputs))
        taken.insert(fileIdentity(input), input);
    QHash<QString, QString> written; // output identity -> its input
    QList<int> existing;             // outputs that replace a file that is no input
    for (int i = 0; i < inputs.size(); ++i) {
        const QString identity = fileIdentity(outputs[i]);
        // An empty result means no clash. With the default rules a.png and a.jpg in one folder
        // both give kelvari_a.jpg, so the second is refused and the message names the first.
        const QString clash = taken.contains(identity) ? taken.value(identity) : written.value(identity);
        if (!clash.isEmpty()) {
            KelvMessageSink::information(tr("Alert"), tr("The output %1 of %2 would overwrite %3. Please change the "
                                                         "output rules in step 3.")
                                                          .arg(QDir::toNativeSeparators(outputs[i]),
                                                               QDir::toNativeSeparators(inputs[i]),
                                                               QDir::toNativeSeparators(clash)));
            return false;
        }
        // Stored only after the clash check, or each output would clash with itself.
        written.insert(identity, inputs[i]);
        if (QFileInfo::exists(outputs[i]))
            existing << i;
    }
    // The question is asked only once every output is free of clashes, so neither list has been
    // changed when a clash returns false. The identities of all inputs and outputs go along,
    // because a numbered name must miss both.
    return existing.isEmpty() || settleExistingOutputs(existing, inputs, outputs, taken.keys() + written.keys());
}

// One question for the whole run, never a silent replacement.
bool KelvBatchOutputWidget::settleExistingOutputs(const QList<int> &existing, QStringList &inputs,
                                                  QStringList &outputs, const QStringList &identities)
{
    KelvMessageSink::Message question;
    question.kind = KelvMessageSink::Question;
    question.title = tr("Files Exist");
    // The path is filled in last, so a percent sign in it cannot be taken for one of the other
    // place markers.
    question.text = tr("Files exist already at %1 of the %2 output paths, the first at %3.\nReplace them, skip "
                       "their pictures, or write the new files under numbered names?")
                        .arg(existing.size())
                        .arg(outputs.size())
                        .arg(QDir::toNativeSeparators(outputs[existing.first()]));
    question.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Save | QMessageBox::Cancel;
    question.defaultButton = QMessageBox::Save;
    question.buttonTexts = {{QMessageBox::Yes, tr("Replace")},
                            {QMessageBox::No, tr("Skip")},
                            {QMessageBox::Save, tr("Numbered Names")}};
    question.parent = this;
    switch (KelvMessageSink::getInstance()->show(question)) {
    case QMessageBox::Yes:
        return true;
    case QMessageBox::No:
        // The indices are in rising order and are removed from the back, so those still to come
        // stay valid. With 1 and 3, removing 1 first would move picture 3 to place 2, and the
        // wrong one would go next.
        for (auto i = existing.crbegin(); i != existing.crend(); ++i) {
            inputs.removeAt(*i);
            outputs.removeAt(*i);
        }
        if (inputs.isEmpty())
            KelvMessageSink::information(tr("Alert"), tr("Every output file exists already and is skipped: "
                                                         "nothing is written."));
        // With no inputs left there is nothing to run, so the caller is told not to start.
        return !inputs.isEmpty();
    case QMessageBox::Save: {
        QSet<QString> taken(identities.cbegin(), identities.cend());
        // If a.jpg exists in the output folder and a_1.jpg is the planned output of another input,
        // a.jpg becomes a_2.jpg. Each new name joins the set so that later ones avoid it.
        for (int i : existing) {
            outputs[i] = numberedPath(outputs[i], taken);
            taken.insert(fileIdentity(outputs[i]));
        }
        return true;
    }
    // Cancel lands here, as does any other answer: the run does not start and the lists stay as
    // they were.
    default:
        return false;
    }
}

// By default /p/cat.v2.png becomes /p/kelvari_cat.v2.jpg, and with the suffix rule
// /p/cat.v2_kelvari.jpg. With /out as the different folder it becomes /out/cat.v2.jpg.
QString KelvBatchOutputWidget::outputPathFor(const QString &input) const
{
    const QFileInfo info(input);
    const QString base = info.completeBaseName();
    QString name = base;
    if (m_sameFolder)
        name = m_usePrefix ? m_prefix + QLatin1Char('_') + base : base + QLatin1Char('_') + m_suffix;
    name += QLatin1Char('.') + m_format;
    // With no different folder chosen yet the input's own folder stands in, though the name then
    // gets no prefix or suffix. checkOutputFolder() returns false in that state.
    const QDir folder(m_sameFolder || m_folder.isEmpty() ? info.absolutePath() : m_folder);
    return folder.absoluteFilePath(name);
}

// Gives one output per input in the same order, the pairing that checkOutputPaths() relies on.
QStringList KelvBatchOutputWidget::outputPathsFor(const QStringList &inputs) const
{
    QStringList outputs;
    outputs.reserve(inputs.size());
    for (const QString &input : inputs)
        outputs << outputPathFor(input);
    return outputs;
}
