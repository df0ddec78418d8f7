/*
 * Turns a used time into a score, a bar and a ranking request. The constructor builds the widgets,
 * fills in the texts and then ends in one of three ways: missing steps leave only a note, without
 * a web view the address goes to the desktop's browser, and otherwise the embedded view loads it
 * and loadFinished() settles the label. The static helpers touch no widget, and the score and the
 * request both take their seconds from usedSeconds(), so they agree.
 */
#include "KelvBenchmarkResultInfo.h"

#include "KelvGpuVerifier.h"
#include "KelvShellSettings.h"
#include "KelvWebPage.h"
#include "KelvWebViewPolicy.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <algorithm>
#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {

constexpr int kResultPanelWidth = 450;
// Reached at ten seconds of used time: 100000 / 10 is 10000. Faster runs score higher, but their
// bar grows no further.
constexpr int kResultFullScore = 10000;
constexpr int kRankingViewHeight = 100;

// Seconds of used time; no time at all counts as one.
double usedSeconds(qint64 usedMs)
{
    const double seconds = double(usedMs) / 1000;
    // Keeps the division in scoreOf() away from zero; a negative time counts as one second too.
    return seconds > 0 ? seconds : 1;
}

// A query value as plain text: everything but the unreserved characters is encoded, so
// the query's delimiters and "+" (which servers read as a blank) stay in the value.
QString rankingQueryValue(const QString &value)
{
    // The encoded form is pure ASCII, so Latin-1 loses nothing: "A+B C" becomes "A%2BB%20C".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

KelvBenchmarkResultInfo::KelvBenchmarkResultInfo(qint64 usedMs, QWidget *parent, int missingSteps, int stepCount)
    : QWidget(parent)
{
    // Must come first: it creates the labels filled below and sets the minimum width from which
    // the bar is measured.
    buildForm();
    const QString gpu = getGpuRendererName();
    m_label->setText(tr("Graphics card:") + gpu + QLatin1Char('\n') + tr("Used time:%1 ms").arg(usedMs));
    const int score = scoreOf(usedMs);
    m_scoreLabel->setText(tr("Score") + QLatin1Char(' ') + QString::number(score));
    const int textWidth = QFontMetrics(QApplication::font()).horizontalAdvance(m_scoreLabel->text());
    // The bar is a label without text, so this minimum width is what gives it its length.
    m_columnLabel->setMinimumWidth(barWidth(score, minimumWidth(), textWidth));

    connect(m_okButton, &QPushButton::clicked, this, &KelvBenchmarkResultInfo::okClicked);
    // Returns before the address is even built. A web view made by buildForm() stays empty in this
    // case.
    if (missingSteps > 0) {
        // Not comparable with complete runs: nothing is submitted.
        m_loadLabel->setText(tr("%1 of %2 steps found no filter tool: the score is not comparable and was not sent.")
                                 .arg(missingSteps)
                                 .arg(stepCount));
        return;
    }
    const QUrl ranking =
        rankingUrl(KelvShellSettings::benchmarkServer(), usedMs, gpu, cpuBrandString(), KelvShellSettings::language());
    if (!m_webView) {
        // No web view for root: the desktop's browser shows the page.
        m_loadLabel->setText(KelvWebPage::open(ranking, this)
                                 ? tr("The ranking page has been opened in your web browser.")
                                 : tr("The ranking page could not be opened in a web browser."));
        return;
    }
    // Connected before the load starts, so that its outcome cannot be missed.
    connect(m_webView, &QWebEngineView::loadFinished, this, &KelvBenchmarkResultInfo::loadFinished);
    m_webView->load(ranking);
}

int KelvBenchmarkResultInfo::scoreOf(qint64 usedMs)
{
    // The fraction is cut off: 2500 ms gives 40000, and more than 100 seconds gives less than
    // 1000. The shortest time above zero, 1 ms, gives about a hundred million, which still fits an
    // int.
    return int(100000 / usedSeconds(usedMs));
}

int KelvBenchmarkResultInfo::barWidth(int score, int panelWidth, int textWidth)
{
    // For a panel of 450 and a text of 80 the room is 340, and a score of 5000 fills half of it,
    // 170. The score is clamped before the multiplication, which keeps the product small even for
    // very high scores.
    const int room = std::max(0, panelWidth - textWidth - 30);
    return room * std::clamp(score, 0, kResultFullScore) / kResultFullScore;
}

QUrl KelvBenchmarkResultInfo::rankingUrl(const QString &server, qint64 usedMs, const QString &gpu,
                                         const QString &cpu, const QString &language)
{
    QUrl url(server);
    // Appended to the server's own path, so an address that already points into a directory keeps
    // it.
    url.setPath(url.path() + QStringLiteral("/benchmark/submitResult.php"));
    QUrlQuery query;
    // The time goes out in seconds, with at most six significant digits: 1234567 ms is sent as
    // 1234.57. Name and email are fixed texts.
    const QList<QPair<QString, QString>> items{
        {QStringLiteral("usedTime"), QString::number(usedSeconds(usedMs))},
        {QStringLiteral("score"), QString::number(scoreOf(usedMs))},
        {QStringLiteral("gpu"), gpu},
        {QStringLiteral("cpu"), cpu},
        {QStringLiteral("name"), QStringLiteral("Unknown Name")},
        {QStringLiteral("email"), QStringLiteral("Unknown Email")},
        {QStringLiteral("lang"), language},
    };
    for (const auto &item : items)
        query.addQueryItem(item.first, rankingQueryValue(item.second));
    url.setQuery(query);
    return url;
}

void KelvBenchmarkResultInfo::loadFinished(bool ok)
{
    // On success the empty text removes the loading note from under the page.
    m_loadLabel->setText(ok ? QString() : tr("Network error"));
}

void KelvBenchmarkResultInfo::buildForm()
{
    setObjectName(QStringLiteral("KelvBenchmarkResultInfo"));
    resize(kResultPanelWidth, 219);
    // Minimum and maximum width are equal, so the panel cannot change its width and the bar's
    // length stays right; only the height is free.
    setMinimumSize(kResultPanelWidth, 0);
    setMaximumSize(kResultPanelWidth, QWIDGETSIZE_MAX);
    setWindowTitle(tr("Benchmark Result"));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    layout->addWidget(m_label);

    auto *scoreRow = new QHBoxLayout;
    scoreRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    scoreRow->setSpacing(6);
    m_columnLabel = new QLabel(this);
    m_columnLabel->setObjectName(QStringLiteral("columnLabel"));
    m_columnLabel->setStyleSheet(QStringLiteral("background-color: rgb(0, 147, 0);"));
    scoreRow->addWidget(m_columnLabel);
    m_scoreLabel = new QLabel(this);
    m_scoreLabel->setObjectName(QStringLiteral("scoreLabel"));
    scoreRow->addWidget(m_scoreLabel);
    // Takes the width left over, so that the bar and the score stay together at the left.
    scoreRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(scoreRow);

    // When web views are not allowed m_webView stays null, which the constructor and the tab order
    // below test for.
    if (KelvWebViewPolicy::webViewsAllowed()) {
        m_webView = new QWebEngineView(this);
        m_webView->setObjectName(QStringLiteral("webView"));
        // A web view asks for no height of its own: the ranking page gets all it may have.
        m_webView->setFixedHeight(kRankingViewHeight);
        m_webView->setStyleSheet(QStringLiteral("background-color: transparent;"));
        layout->addWidget(m_webView);
    }

    m_loadLabel = new QLabel(tr("Loading ranking information..."), this);
    m_loadLabel->setObjectName(QStringLiteral("loadLabel"));
    m_loadLabel->setAlignment(Qt::AlignCenter);
    m_loadLabel->setWordWrap(true);
    layout->addWidget(m_loadLabel);
    // Takes up spare height, which keeps the button row at the bottom.
    layout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    buttonRow->setSpacing(6);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_okButton = new QPushButton(tr("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setFixedWidth(100);
    buttonRow->addWidget(m_okButton);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(buttonRow);
    if (m_webView)
        setTabOrder(m_okButton, m_webView);
}

QString cpuBrandString()
{
    // Three parts of 16 bytes fill at most 48 of the 64, so zeros always follow the text. On other
    // processor families the buffer stays all zero and the result is empty.
    char brand[64] = {};
#if defined(__i386__) || defined(__x86_64__)
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    __cpuid(0x80000000u, eax, ebx, ecx, edx);
    const unsigned int highest = eax;
    // The first query returned the highest extended function in eax. A processor without the brand
    // functions skips the loop, which leaves the text empty.
    for (unsigned int function = 0x80000002u; function <= 0x80000004u && function <= highest; ++function) {
        __cpuid(function, eax, ebx, ecx, edx);
        const unsigned int words[4] = {eax, ebx, ecx, edx};
        // Each function yields the next 16 characters in the order eax, ebx, ecx, edx, so the
        // three parts land at offsets 0, 16 and 32.
        std::memcpy(brand + (function - 0x80000002u) * 16, words, sizeof(words));
    }
#endif
    return QString::fromLatin1(brand, int(qstrnlen(brand, sizeof(brand))));
}
