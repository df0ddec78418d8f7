#ifndef KELVPROGRESSINDICATOR_H
#define KELVPROGRESSINDICATOR_H

#include "KelvUILibGlobal.h"

#include <QColor>
#include <QDialog>
#include <QString>

class QThread;

// The modal busy indicator of long operations: twelve turning spokes on a dark panel,
// with an optional line of text, which it widens for (and, past the screen's width,
// grows taller for the lines it wraps into). Escape does not dismiss it; it ends when
// its worker closes it, or by itself after a minute of animation.
//
// Workers run through runWorker(), which returns only once the worker thread has
// finished, so its caller may then read the result and delete the thread.
class KELVUILIB_EXPORT KelvProgressIndicator : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    static constexpr int kDefaultTimeLimit = 60000;

    explicit KelvProgressIndicator(const QSize &size = QSize(60, 60), QWidget *parent = nullptr);

    int animationDelay() const { return m_delay; }
    bool isAnimated() const { return m_timerId != -1; }
    bool isDisplayedWhenStopped() const { return m_displayedWhenStopped; }
    QColor color() const { return m_color; }
    QString info() const { return m_info; }
    // Milliseconds of animation after which the indicator closes itself.
    int timeLimit() const { return m_timeLimit; }
    void setTimeLimit(int milliseconds) { m_timeLimit = milliseconds; }

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

    // Runs a worker thread behind this indicator: starts the animation and the thread,
    // runs modally and returns the last run's result once the thread has finished. The
    // run ends when the thread finishes or posts postClose(); a run that ended on the
    // time limit while the thread still works is followed by another.
    int runWorker(QThread *worker);
    // A worker's last step: ends the indicator's modal run (safe from any thread).
    static void postClose(QObject *indicator);

signals:
    // The time limit ended a run.
    void timedOut();

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool displayed);
    void setColor(const QColor &color);
    void setInfo(const QString &info);
    void reject() override;

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QFont textFont() const;
    void fitText();

    int m_angle = 0;
    int m_timerId = -1;
    int m_delay = 60;
    bool m_displayedWhenStopped = false;
    QColor m_color = Qt::white;
    int m_ticks = 0;
    QString m_info;
    int m_timeLimit = kDefaultTimeLimit;
};

#endif // KELVPROGRESSINDICATOR_H
