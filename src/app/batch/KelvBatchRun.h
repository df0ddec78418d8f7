#ifndef KELVBATCHRUN_H
#define KELVBATCHRUN_H

#include "KelvBatchImageStep.h"
#include "KelvBatchPhoto.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QThreadPool>

#include <deque>
#include <future>
#include <memory>
#include <optional>

class KelvBatchAction;

// The engine of a batch run: the inputs go through the per-image step one after the
// other, in order, while the next ones are read on worker threads and the one filtered
// last is written on another, so that the GL thread only waits where the next photo
// needs it. Each advance() first reports the photo written last (its lines and
// photoDone), then filters the next photo and starts writing it; the progress panel
// therefore sees every photo's lines in the same order as a run one photo at a time.
class KelvBatchRun : public QObject
{
    Q_OBJECT

public:
    // Photos read ahead of the one being filtered.
    static constexpr int kReadAhead = 2;
    // While a run goes on, the texture pool keeps at least this many storages: each
    // photo size comes with a handful (the picture, the result, the resize rows, the
    // filters' render target), and photos of a few sizes take turns.
    static constexpr int kPooledTextures = 24;

    // The step does the work and is not owned.
    explicit KelvBatchRun(KelvBatchImageStep *step, QObject *parent = nullptr);
    // Waits for the workers: a photo being written is finished.
    ~KelvBatchRun() override;

    // A new run; the lists have the same length, and the actions stay the caller's.
    void start(const QStringList &inputs, const QStringList &outputs, QList<KelvBatchAction *> *actions);
    // Reports the photo being written; then, unless held or done, filters the next photo
    // and starts writing it.
    void advance();
    // Reports the photo being written, if any, once it is written.
    void reportWritten();
    // While held, advance() only reports: Pause lets the photo being written finish and
    // starts no other.
    void setHeld(bool held) { m_held = held; }
    bool isHeld() const { return m_held; }
    // Every photo filtered and reported.
    bool isDone() const;

    int count() const { return int(m_inputs.size()); }
    // The stages' time summed over the photos reported so far.
    const KelvBatchPhoto::Timings &getTimings() const { return m_timings; }

signals:
    // The photo at index was reported: written, or not (unreadable, an action that could
    // not be applied, an output that could not be written); damaged when its file was
    // damaged or cut short and only what could be read of it went on.
    void photoDone(int index, bool written, bool damaged);

private:
    struct Job {
        int index = 0;
        std::shared_ptr<KelvBatchPhoto> photo;
        std::future<void> done;
    };

    // Keeps up to kReadAhead photos being read beyond the next one.
    void readAhead();
    Job submit(QThreadPool *pool, int index, std::shared_ptr<KelvBatchPhoto> photo,
               std::function<void(KelvBatchPhoto *)> work);
    // Waits for the job; the GL thread's wait counts as read or write time.
    void wait(Job &job);
    void finish(const Job &job, bool written);
    void dropPending();
    // The step and the texture pool as they were before the run.
    void endRun();

    KelvBatchImageStep *m_step;
    QThreadPool m_readers;
    QThreadPool m_writers;
    QStringList m_inputs;
    QStringList m_outputs;
    QList<KelvBatchAction *> *m_actions = nullptr;
    KelvBatchImageStep::Limits m_limits;
    int m_quality = 100;
    int m_next = 0;     // the next photo to filter
    int m_readFrom = 0; // the next photo to start reading
    bool m_held = false;
    bool m_running = false;
    int m_poolCount = 0; // the pool's limit before the run
    std::deque<Job> m_reading;
    std::optional<Job> m_writing;
    KelvBatchPhoto::Timings m_timings;
};

#endif // KELVBATCHRUN_H
