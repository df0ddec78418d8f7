#ifndef KELVRAW_H
#define KELVRAW_H

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

class QWidget;

// Stands in for the camera-raw library's entry until its develop dialog exists. It has
// no develop engine: activate reads the file with the toolkit's image readers and never
// shows a dialog, so only raw files the toolkit can read open. The developed picture is
// kept until grabConvertedPicture hands it over.
class KelvRaw : public QObject
{
    Q_OBJECT

public:
    static KelvRaw *getInstance();

    // Develops the file; false when it could not be read. Whether a dialog was asked for
    // is remembered for the callers' tests.
    bool activate(const QString &fileName, QWidget *parent, bool showDialog);
    // The developed 32-bit picture, now the caller's; null when there is none.
    std::unique_ptr<QImage> grabConvertedPicture();
    bool wasDialogAsked() const { return m_dialogAsked; }

private:
    KelvRaw() = default;

    std::unique_ptr<QImage> m_picture;
    bool m_dialogAsked = false;
};

#endif // KELVRAW_H
