#ifndef KELVBATCHACTIONLOGOWIDGET_H
#define KELVBATCHACTIONLOGOWIDGET_H

#include "KelvBatchActionPlacementWidget.h"

#include <QImage>
#include <QString>

class QLineEdit;

// The editor of a logo action: a picture file that the picture reader can read, its
// placement and its opacity. OK emits addLogoAction(); the settings stay for the next use.
class KelvBatchActionLogoWidget : public KelvBatchActionPlacementWidget
{
    Q_OBJECT

public:
    explicit KelvBatchActionLogoWidget(QWidget *parent = nullptr);

    QString getImagePath() const { return m_imagePath; }
    // The chosen picture as read when it was chosen (ARGB32).
    QImage getImage() const { return m_image; }

signals:
    void addLogoAction();
    void hideWidget();

public slots:
    void on_browseBtn_clicked();
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    QString m_imagePath;
    QImage m_image;
    QLineEdit *m_fileNameEdit;
};

#endif // KELVBATCHACTIONLOGOWIDGET_H
