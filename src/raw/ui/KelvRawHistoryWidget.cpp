/*
 * Mirrors the current context's history in a list widget whose row numbers are the memo indexes.
 * bindHistory connects to the history's signals, which then add a row, rebuild the list or move
 * the selection. Clicks go the other way, into stepTo or clear. Each action looks the history up
 * anew through the context manager, so bindHistory has to be called after the current context
 * changes for the signals to come from the same history.
 */
#include "KelvRawHistoryWidget.h"

#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
#include "KelvRawHistory.h"
#include "KelvRawHistoryMemo.h"
#include "ui_KelvRawHistoryWidget.h"

#include <QPainter>
#include <QStyleOption>

namespace {

KelvRawHistory *currentHistory()
{
    KelvRawContext *context = KelvRawContextManager::getInstance()->getCurrentContext();
    return context ? context->getHistory() : nullptr;
}

} // namespace

KelvRawHistoryWidget::KelvRawHistoryWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvRawHistoryWidgetClass>())
{
    m_ui->setupUi(this);
}

KelvRawHistoryWidget::~KelvRawHistoryWidget() = default;

QListWidget *KelvRawHistoryWidget::recordList() const
{
    return m_ui->recordList;
}

QPushButton *KelvRawHistoryWidget::clearAllButton() const
{
    return m_ui->clearAllBtn;
}

void KelvRawHistoryWidget::bindHistory()
{
    KelvRawHistory *history = currentHistory();
    if (!history)
        return;
    if (m_bound && m_bound != history)
        disconnect(m_bound, nullptr, this, nullptr);
    // Connecting again to the same history would run each slot twice per signal. m_bound is a
    // QPointer and turns null when the history is destroyed, so a deleted one is never
    // disconnected.
    if (m_bound != history) {
        connect(history, &KelvRawHistory::currentChanged, this, &KelvRawHistoryWidget::onCurrentChanged);
        connect(history, &KelvRawHistory::addOnTail, this, &KelvRawHistoryWidget::onAddOnTail);
        connect(history, &KelvRawHistory::addOnOtherPlaces, this, &KelvRawHistoryWidget::onAddOnOtherPlaces);
        m_bound = history;
    }
    refresh();
}

void KelvRawHistoryWidget::refresh()
{
    // Cleared before the lookup, so without a current context the list ends up empty.
    m_ui->recordList->clear();
    KelvRawHistory *history = currentHistory();
    if (!history)
        return;
    for (const KelvRawHistoryMemo *memo : history->getMemos())
        m_ui->recordList->addItem(memo->getName());
    // An empty history has index -1, which selects no row.
    m_ui->recordList->setCurrentRow(history->getCurrentIndex());
}

void KelvRawHistoryWidget::onCurrentChanged(int index)
{
    m_ui->recordList->setCurrentRow(index);
}

void KelvRawHistoryWidget::onAddOnTail(KelvRawHistoryMemo *memo)
{
    // One row is enough here, since this signal means that no memo was dropped.
    m_ui->recordList->addItem(memo ? memo->getName() : QString());
    m_ui->recordList->setCurrentRow(m_ui->recordList->count() - 1);
}

void KelvRawHistoryWidget::onAddOnOtherPlaces()
{
    refresh();
}

void KelvRawHistoryWidget::on_recordList_itemActivated(QListWidgetItem *item)
{
    KelvRawHistory *history = currentHistory();
    if (!history || !item)
        return;
    // On success the selection follows through currentChanged, provided this history is the bound
    // one.
    if (!history->stepTo(m_ui->recordList->row(item)))
        m_ui->recordList->setCurrentRow(history->getCurrentIndex()); // the click moved the selection
}

void KelvRawHistoryWidget::on_clearAllBtn_clicked()
{
    KelvRawHistory *history = currentHistory();
    if (!history)
        return;
    history->clear();
    // clear emits no signal, so the rows have to be removed here.
    refresh();
}

void KelvRawHistoryWidget::paintEvent(QPaintEvent *)
{
    // Needed for style sheet backgrounds on a plain QWidget subclass.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
