#ifndef KELVFILTERPRESETPREVIEW_H
#define KELVFILTERPRESETPREVIEW_H

#include "KelvCoreGlobal.h"

#include <QPushButton>

// A push button carrying a preset's name that tells when the mouse enters or leaves it.
class KELVCORE_EXPORT KelvFilterPresetPreview : public QPushButton
{
    Q_OBJECT

public:
    KelvFilterPresetPreview(const QIcon &icon, const QString &text, QWidget *parent = nullptr);
    explicit KelvFilterPresetPreview(const QString &text, QWidget *parent = nullptr);
    explicit KelvFilterPresetPreview(QWidget *parent = nullptr);

    QString getName() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }

signals:
    void enteredIn();
    void leftOut();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_name;
};

#endif // KELVFILTERPRESETPREVIEW_H
