#ifndef KELVPICTUREWALL_H
#define KELVPICTUREWALL_H

#include <QGraphicsView>
#include <QImage>
#include <QString>
#include <QStringList>

// Stands in for the picture wall until its library exists: an empty strip that keeps
// the folder it is given and selects nothing.
class KelvPictureWall : public QGraphicsView
{
    Q_OBJECT

public:
    explicit KelvPictureWall(QWidget *parent = nullptr);

    // Opens the remembered folder; the stand-in remembers none.
    void loadDefaultPath() {}
    QString getCurrentDir() const { return m_currentDir; }
    QStringList getSelectedPictureNameList() const { return QStringList(); }

public slots:
    void setPath(const QString &path) { m_currentDir = path; }
    // Asks for a folder and shows it.
    void openDirectory();

signals:
    void openFile(QString path);
    void updateThumbnail(QString path, QImage thumbnail);
    void refreshDirectory();

protected:
    // The wall's backdrop: a vertical gradient over the visible height.
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    QString m_currentDir;
};

#endif // KELVPICTUREWALL_H
