#ifndef THREAD_H
#define THREAD_H

#include <QString>
#include <QThread>

#include <functional>
#include <memory>

class IKelvQuickSelectReporter;
struct KelvQuickSelectData;

// The quick-select window's worker: runs one phase on the window's working data.
// Mode 0 builds the regions and their graph, mode 1 cuts the graph, mode 2 extracts
// the soft alpha. It touches no widget: everything it has to say reaches the window
// through its signals, which are delivered queued.
class Thread : public QThread
{
    Q_OBJECT

public:
    // A phase on the working data; false when it stopped early or had nothing to do.
    using Phase = std::function<bool(KelvQuickSelectData &)>;

    explicit Thread(KelvQuickSelectData *data);
    ~Thread() override;

    int getMode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    // Replaces the function a mode runs (tests put slow stand-ins here).
    void setPhase(int mode, Phase phase);

signals:
    void progress(QString text, int value);
    void setPainting(bool on);
    void setMessage(QString text);
    void refreshView();
    void selectMatteView();

protected:
    void run() override;

private:
    KelvQuickSelectData *m_data;
    std::unique_ptr<IKelvQuickSelectReporter> m_reporter;
    Phase m_phases[3];
    int m_mode = 0;
};

#endif // THREAD_H
