/*
 * Keeps an ordered list of batch actions, which it owns, and saves or loads it through a stream or
 * a file. The data is a version and a count, then a type and a body for each action. A table
 * indexed by type picks the stream operators that handle the body. save() checks the whole list
 * before it writes, while load() empties the list first and appends as it reads.
 */
#include "KelvBatchActionRecord.h"

#include "KelvBatchActionFilter.h"
#include "KelvBatchActionLogo.h"
#include "KelvBatchActionResize.h"
#include "KelvBatchActionRotation.h"
#include "KelvBatchActionText.h"
#include "KelvGlobalSettings.h"
#include "KelvLog.h"
#include "KelvSafeStream.h"
#include "KelvWholeFile.h"

#include <QDataStream>
#include <QFile>

namespace {

// What the file does with one kind of action, found by its type.
struct KindOps {
    // Tells whether the object's real class fits the type it reports; write() depends on that.
    bool (*isKind)(const KelvBatchAction *);
    void (*write)(QDataStream &, const KelvBatchAction *);
    KelvBatchAction *(*read)(QDataStream &);
};

// Fills one table row for a class. The lambdas capture nothing, so they convert to plain function
// pointers.
template <typename Kind>
KindOps opsOf()
{
    return {[](const KelvBatchAction *action) {
                return dynamic_cast<const Kind *>(action) != nullptr;
            },
            [](QDataStream &stream, const KelvBatchAction *action) {
                // The cast picks this kind's stream operator. It is valid only because save() has
                // already run isKind() on the action.
                stream << static_cast<const Kind *>(action);
            },
            [](QDataStream &stream) -> KelvBatchAction * {
                Kind *action = nullptr;
                stream >> &action;
                return action;
            }};
}

// Null for a type without a body.
const KindOps *kindOps(int type)
{
    // Indexed by type.
    static const KindOps kinds[] = {opsOf<KelvBatchActionFilter>(), opsOf<KelvBatchActionResize>(),
                                    opsOf<KelvBatchActionRotation>(), opsOf<KelvBatchActionLogo>(),
                                    opsOf<KelvBatchActionText>()};
    // The range must match the table above: a new kind needs a row at the index of its type and a
    // wider upper bound here.
    const bool known = type >= KelvBatchAction::Filter && type <= KelvBatchAction::Text;
    return known ? &kinds[type] : nullptr;
}

} // namespace

KelvBatchActionRecord::KelvBatchActionRecord(QObject *parent)
    : QObject(parent)
    , m_version(KelvGlobalSettings::getInstance()->getKbaVersion())
{
}

KelvBatchActionRecord::~KelvBatchActionRecord()
{
    clear();
}

// The record owns the action from here on and clear() deletes it, so it must come from new and be
// added only once.
void KelvBatchActionRecord::addAction(KelvBatchAction *action)
{
    m_actions.append(action);
    emit actionListChanged();
}

void KelvBatchActionRecord::processAction(KelvBatchAction *action)
{
    // In any other mode the action is not taken over and stays with the caller.
    if (m_mode != 0)
        return;
    // Sent before the append, so directly connected listeners still see the list without the new
    // action.
    emit actionPrepared();
    m_actions.append(action);
    emit actionListChanged();
    emit actionAdded();
}

// Takes the action out without deleting it, so the caller has to dispose of it.
void KelvBatchActionRecord::removeAction(KelvBatchAction *action)
{
    m_actions.removeOne(action);
    emit actionListChanged();
}

void KelvBatchActionRecord::moveAction(KelvBatchAction *action, int offset)
{
    const qsizetype from = m_actions.indexOf(action);
    // With four actions, index 1 and offset 2 give 3 and the move happens; offset 3 gives 4, which
    // is out of range, and the order stays. An action not in the list has index -1 and is not
    // moved.
    const qsizetype to = from + offset;
    if (from >= 0 && to >= 0 && to < m_actions.size())
        m_actions.move(from, to);
    emit actionListChanged();
}

void KelvBatchActionRecord::resetAction(KelvBatchAction *, KelvBatchAction *)
{
    emit actionListChanged();
}

// Each pointer leaves the list before its object is deleted. No signal is sent, so a view has to
// be refreshed by the caller.
void KelvBatchActionRecord::clear()
{
    while (!m_actions.isEmpty())
        delete m_actions.takeLast();
}

bool KelvBatchActionRecord::isWritable(const KelvBatchAction *action)
{
    if (!action)
        return false;
    const KindOps *ops = kindOps(action->getType());
    return !ops || ops->isKind(action); // a type without a body is written alone
}

bool KelvBatchActionRecord::save(QDataStream &stream)
{
    // The whole list is checked before the first write, so a mismatch or a null entry leaves the
    // stream untouched.
    for (const KelvBatchAction *action : std::as_const(m_actions)) {
        if (!isWritable(action)) {
            KelvLog::Instance()->Log(
                "Batch actions not saved: an action's type does not match its kind\n");
            return false;
        }
    }
    // load() makes the same call before its first read; the two sides must use the same stream
    // settings.
    KelvSafeStream::prepare(stream);
    stream << qint32(m_version) << qint32(m_actions.size());
    for (const KelvBatchAction *action : std::as_const(m_actions)) {
        // The type is also part of the action's head. load() uses this copy to choose the reader,
        // and readHead() checks the second one against that choice.
        stream << qint32(action->getType());
        if (const KindOps *ops = kindOps(action->getType()))
            ops->write(stream, action);
    }
    return stream.status() == QDataStream::Ok;
}

bool KelvBatchActionRecord::save(QString path)
{
    return KelvWholeFile::write(path, [this](QIODevice *file) {
        QDataStream stream(file);
        return save(stream);
    });
}

bool KelvBatchActionRecord::failLoad(const char *reason)
{
    // What was read before the damage stays: a preset cut short keeps its first actions.
    m_damaged = true;
    KelvLog::Instance()->Log("Batch action file damaged after %d actions: %s\n", int(m_actions.size()), reason);
    return false;
}

bool KelvBatchActionRecord::load(QDataStream &stream)
{
    // The old list goes before anything is read, so a failed load does not bring it back.
    clear();
    m_damaged = false;
    m_newer = false;
    KelvSafeStream::prepare(stream);
    qint32 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok)
        return failLoad("no version");
    // Has to be set before any action is read, because readAlignment() asks for it to decide
    // whether alignment flags follow.
    KelvGlobalSettings::getInstance()->setKbaDocVersion(version);
    if (version > m_version) {
        // Told by the caller, who knows the file's name and what the list should keep.
        m_newer = true;
        KelvLog::Instance()->Log("Batch action file not loaded: its version %d is newer than %d\n", int(version),
                                 m_version);
        return false;
    }

    qint32 count = 0;
    // A zero or negative count runs no round and gives an empty list with success.
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return failLoad("no action count");
    // A count the file cannot hold ends where the file does: every round reads at least
    // a type or stops.
    for (qint32 i = 0; i < count; ++i) {
        qint32 type = -1;
        stream >> type;
        if (stream.status() != QDataStream::Ok)
            return failLoad("truncated");
        const KindOps *ops = kindOps(type);
        if (!ops)
            continue; // an unknown action has no body
        // The reader hands over a new object, or null if any part of the body failed.
        KelvBatchAction *action = ops->read(stream);
        if (!action)
            return failLoad("truncated or malformed action");
        m_actions.append(action);
    }
    return true;
}

bool KelvBatchActionRecord::load(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Leaves the list empty and the flags off, so an unopened file counts as neither damaged
        // nor newer.
        clear();
        m_damaged = false;
        m_newer = false;
        KelvLog::Instance()->Log("Batch action file not loaded: cannot open the file\n");
        return false;
    }
    QDataStream stream(&file);
    return load(stream);
}
