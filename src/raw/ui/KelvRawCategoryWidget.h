#ifndef KELVRAWCATEGORYWIDGET_H
#define KELVRAWCATEGORYWIDGET_H

#include "KelvRawGlobal.h"

#include <QWidget>

class QVBoxLayout;

// The page of one tool category in the develop dialog's tabs: the category's tool panels
// stacked top down, centred, with no margin or spacing. Style sheets select it by its
// "class" property.
class KELVRAW_EXPORT KelvRawCategoryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvRawCategoryWidget(QWidget *parent = nullptr);

    // Appends the panel, which becomes a child of this page.
    void addWidget(QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_layout;
};

#endif // KELVRAWCATEGORYWIDGET_H
