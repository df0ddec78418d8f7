#ifndef KELVBENCHMARKRESULTINFO_H
#define KELVBENCHMARKRESULTINFO_H

#include <QString>
#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;
class QWebEngineView;

// The benchmark's result panel: the graphics card and the used time, the score with its
// bar, and the ranking page that receives the result. A run in which some steps found
// no tool is not comparable: the panel says so and sends nothing. A program running as
// root makes no web view (KelvWebViewPolicy): the desktop's browser shows the page.
class KelvBenchmarkResultInfo : public QWidget
{
    Q_OBJECT

public:
    // missingSteps of stepCount steps had no tool to run.
    explicit KelvBenchmarkResultInfo(qint64 usedMs, QWidget *parent = nullptr, int missingSteps = 0,
                                     int stepCount = 0);

    // 100000 per second of used time; no time at all counts as one second.
    static int scoreOf(qint64 usedMs);
    // The bar's length for a score in a panel of that width, beside a score text of that
    // width: full from a score of 10000 on, never negative.
    static int barWidth(int score, int panelWidth, int textWidth);
    // The ranking address on the configured server, the values as plain text in its query.
    static QUrl rankingUrl(const QString &server, qint64 usedMs, const QString &gpu, const QString &cpu,
                           const QString &language);

signals:
    void okClicked();

public slots:
    void loadFinished(bool ok);

private:
    void buildForm();

    QLabel *m_label = nullptr;
    QLabel *m_columnLabel = nullptr;
    QLabel *m_scoreLabel = nullptr;
    QWebEngineView *m_webView = nullptr; // none for root
    QLabel *m_loadLabel = nullptr;
    QPushButton *m_okButton = nullptr;
};

// The processor's brand string as the processor reports it (leading blanks kept); empty
// when it has none.
QString cpuBrandString();

#endif // KELVBENCHMARKRESULTINFO_H
