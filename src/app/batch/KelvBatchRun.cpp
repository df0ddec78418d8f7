/*
 * Moves photos through three stages: reading on m_readers, filtering in the thread that calls
 * advance(), and writing on m_writers. Each advance() settles the previous write, takes the front
 * of m_reading, tops the queue up and leaves a new write in m_writing. The last photo therefore
 * needs one more advance() or reportWritten() before isDone() turns true.
 */
#include "KelvBatchRun.h"

#include "KelvGLTexturePool.h"

#include <QElapsedTimer>

#include <utility>

KelvBatchRun::KelvBatchRun(KelvBatchImageStep *step, QObject *parent)
    : QObject(parent)
    , m_step(step)
{
    // One writer keeps the outputs in input order; the readers may overlap.
    m_readers.setMaxThreadCount(kReadAhead);
    m_writers.setMaxThreadCount(1);
}

KelvBatchRun::~KelvBatchRun()
{
    dropPending();
    endRun();
}

void KelvBatchRun::endRun()
{
    if (!m_running)
        return;
    m_running = false;
    m_step->setReusesLayer(false);
    KelvGLTexturePool *pool = KelvGLTexturePool::getInstance();
    pool->setLimits(m_poolCount, pool->getMaxBytes());
}

void KelvBatchRun::dropPending()
{
    // Both pools are emptied before the jobs go, so no worker of an old run still reads or writes
    // once a new one begins. The dropped photos get no photoDone.
    m_readers.waitForDone();
    m_writers.waitForDone();
    m_reading.clear();
    m_writing.reset();
}

void KelvBatchRun::start(const QStringList &inputs, const QStringList &outputs, QList<KelvBatchAction *> *actions)
{
    dropPending();
    m_inputs = inputs;
    m_outputs = outputs;
    m_actions = actions;
    m_limits = KelvBatchImageStep::Limits::current();
    m_quality = m_step->getQuality();
    m_next = 0;
    m_readFrom = 0;
    m_held = false;
    m_timings = KelvBatchPhoto::Timings();
    // A start during a run skips this, so m_poolCount keeps the limit from before the first start
    // and not the raised one.
    if (!m_running) {
        KelvGLTexturePool *pool = KelvGLTexturePool::getInstance();
        m_poolCount = pool->getMaxCount();
        pool->setLimits(qMax(m_poolCount, kPooledTextures), pool->getMaxBytes());
        m_step->setReusesLayer(true);
        m_running = true;
    }
    readAhead();
    // With no inputs finish() is never reached, so the run is closed here.
    if (isDone())
        endRun();
}

KelvBatchRun::Job KelvBatchRun::submit(QThreadPool *pool, int index, std::shared_ptr<KelvBatchPhoto> photo,
                                       std::function<void(KelvBatchPhoto *)> work)
{
    // A packaged_task can only be moved, while the pool's function must be copyable; hence the
    // shared pointer.
    auto task = std::make_shared<std::packaged_task<void()>>(
        [photo, work = std::move(work)] { work(photo.get()); });
    Job job{index, std::move(photo), task->get_future()};
    pool->start([task] { (*task)(); });
    return job;
}

void KelvBatchRun::readAhead()
{
    const int count = int(m_inputs.size());
    // With m_next at 0 this queues photos 0, 1 and 2; each later advance() makes room for one
    // more.
    while (m_readFrom < count && m_readFrom <= m_next + kReadAhead) {
        auto photo = std::make_shared<KelvBatchPhoto>(m_inputs[m_readFrom], m_outputs.value(m_readFrom));
        const KelvBatchImageStep::Limits limits = m_limits;
        m_reading.push_back(submit(&m_readers, m_readFrom, std::move(photo),
                                   [limits](KelvBatchPhoto *read) { KelvBatchImageStep::readPhoto(read, limits); }));
        ++m_readFrom;
    }
}

void KelvBatchRun::wait(Job &job)
{
    QElapsedTimer clock;
    clock.start();
    job.done.wait();
    m_step->addReadWriteMs(clock.elapsed());
}

void KelvBatchRun::finish(const Job &job, bool written)
{
    m_timings += job.photo->timings;
    // The run is closed before the signal, so a slot called for the last photo finds the pool
    // limit restored.
    if (isDone())
        endRun();
    emit photoDone(job.index, written, job.photo->damaged);
}

void KelvBatchRun::reportWritten()
{
    if (!m_writing)
        return;
    // Taken out of m_writing first, because isDone() inside finish() counts a job still there as
    // unfinished.
    Job job = std::move(*m_writing);
    m_writing.reset();
    wait(job);
    m_step->reportWritten(*job.photo);
    finish(job, job.photo->written);
}

void KelvBatchRun::advance()
{
    reportWritten();
    if (m_held || m_next >= count() || m_reading.empty())
        return;
    Job job = std::move(m_reading.front());
    m_reading.pop_front();
    // Counted up before the wait, so that the replacement read starts while this photo is still
    // awaited.
    ++m_next;
    readAhead();
    wait(job);
    if (!m_step->filterPhoto(job.photo.get(), m_actions)) {
        finish(job, false);
        return;
    }
    const int quality = m_quality;
    m_writing = submit(&m_writers, job.index, std::move(job.photo),
                       [quality](KelvBatchPhoto *photo) { KelvBatchImageStep::writePhoto(photo, quality); });
}

bool KelvBatchRun::isDone() const
{
    return m_next >= count() && !m_writing;
}
