#include "KelvProgressIndicator.h"

#include "KelvKeyboardOwner.h"
#include "KelvLog.h"
#include "KelvWindowGeometry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <limits>

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 110;
constexpr int kSpokes = 12;
constexpr int kSpokeAngle = 360 / kSpokes;
constexpr int kTextPixelSize = 20;
constexpr int kTextPadding = 40;
// The text's room: from 80 pixels down to 10 above the foot, 20 in from each side.
constexpr int kTextTop = 80;
constexpr int kTextBottom = 10;
constexpr int kTextSide = 20;
constexpr int kMinTextPanel = 200;
constexpr int kSpokeCentreWithText = 40;
// How long a run that ended on the worker's close waits for the thread to return.
constexpr unsigned long kFinishWaitMs = 100;

} // namespace

KelvProgressIndicator::KelvProgressIndicator(const QSize &size, QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus);
    resize(size);
}

void KelvProgressIndicator::startAnimation()
{
    m_angle = 0;
    m_ticks = 0;
    if (m_timerId == -1)
        m_timerId = startTimer(m_delay);
}

void KelvProgressIndicator::stopAnimation()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = -1;
    hide();
    update();
}

void KelvProgressIndicator::setAnimationDelay(int delay)
{
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = startTimer(delay);
    }
    m_delay = delay;
}

void KelvProgressIndicator::setDisplayedWhenStopped(bool displayed)
{
    m_displayedWhenStopped = displayed;
    update();
}

void KelvProgressIndicator::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void KelvProgressIndicator::setInfo(const QString &info)
{
    m_info = info;
    fitText();
    update();
}

QFont KelvProgressIndicator::textFont() const
{
    QFont text = font();
    text.setPixelSize(kTextPixelSize);
    return text;
}

// 300 by 110 unless the text needs more: as wide as its line, within the screen, and taller
// by the lines that a text wider than that wraps into. A shown indicator keeps its centre.
void KelvProgressIndicator::fitText()
{
    const QFontMetrics metrics(textFont());
    const int screenWidth = screen() ? screen()->availableGeometry().width() : kWidth;
    const int line = metrics.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, kHeight), Qt::AlignLeft, m_info).width();
    const int width = qMax(kWidth, qMin(line + 2 * kTextSide, screenWidth));
    const QRect lines = metrics.boundingRect(QRect(0, 0, width - 2 * kTextSide, QWIDGETSIZE_MAX),
                                             Qt::AlignHCenter | Qt::TextWordWrap, m_info);
    const QSize size(width, kHeight + qMax(0, lines.height() - metrics.height()));
    if (size == this->size())
        return;
    const QRect before = geometry();
    setFixedSize(size);
    if (isVisible())
        move(KelvWindowGeometry::centredOver(before, size, screen() ? screen()->availableGeometry() : QRect()));
}

QSize KelvProgressIndicator::sizeHint() const
{
    if (m_info.isEmpty())
        return QSize(100, 100);
    return QSize(qMin(10 * int(m_info.size()) + 100, 400), 100);
}

int KelvProgressIndicator::heightForWidth(int width) const
{
    return width;
}

void KelvProgressIndicator::reject()
{
    // Escape and other rejections leave a running operation's indicator up.
}

int KelvProgressIndicator::runWorker(QThread *worker)
{
    const QMetaObject::Connection finished =
        connect(worker, &QThread::finished, this, &QWidget::close);
    startAnimation();
    worker->start();
    int result = exec();
    // The time limit may end a run while the worker still works; its results and the
    // thread object are only safe to touch once it has finished.
    while (!worker->wait(kFinishWaitMs)) {
        KelvLog::Instance()->Log("Busy indicator: the worker is still running, waiting on\n");
        startAnimation();
        result = exec();
    }
    // Deliver what the finished worker posted here, so that it cannot end a later run.
    QCoreApplication::sendPostedEvents(this);
    disconnect(finished);
    stopAnimation();
    // The modal indicator had the keyboard: it goes back to the window the work was for.
    KelvKeyboardOwner::takeBack(parentWidget());
    return result;
}

void KelvProgressIndicator::postClose(QObject *indicator)
{
    QCoreApplication::postEvent(indicator, new QCloseEvent, std::numeric_limits<int>::max());
}

void KelvProgressIndicator::timerEvent(QTimerEvent *)
{
    m_angle = (m_angle + kSpokeAngle) % 360;
    ++m_ticks;
    repaint();
    if (qint64(m_delay) * m_ticks > m_timeLimit) {
        killTimer(m_timerId);
        m_timerId = -1;
        emit timedOut();
        close();
    }
}

void KelvProgressIndicator::paintEvent(QPaintEvent *)
{
    if (!isAnimated() && !m_displayedWhenStopped)
        return;
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    int panelWidth = h;
    if (!m_info.isEmpty()) {
        painter.setFont(textFont());
        panelWidth = qBound(kMinTextPanel,
                            painter.fontMetrics().horizontalAdvance(m_info) + kTextPadding, w);
    }
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawRoundedRect(QRectF((w - panelWidth) / 2, 0, panelWidth, h), 15, 15);

    const int centreY = m_info.isEmpty() ? h / 2 : kSpokeCentreWithText;
    for (int i = 0; i < kSpokes; ++i) {
        QColor spoke = m_color;
        spoke.setAlphaF(1.0f - float(i) / kSpokes);
        painter.save();
        painter.translate((w - 1) / 2 + 1, centreY);
        painter.rotate(m_angle - kSpokeAngle * i);
        painter.setBrush(spoke);
        painter.drawRoundedRect(QRectF(-2, -29, 4, 18), 2, 2);
        painter.restore();
    }

    if (!m_info.isEmpty()) {
        painter.setPen(Qt::white);
        painter.drawText(QRect(kTextSide, kTextTop, w - 2 * kTextSide, h - kTextTop - kTextBottom),
                         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, m_info);
    }
}

void KelvProgressIndicator::closeEvent(QCloseEvent *event)
{
    // Hiding ends a modal run; the dialog's own handling would only reject, which this
    // indicator ignores.
    hide();
    QDialog::closeEvent(event);
}
