#ifndef KELVWIZARD_H
#define KELVWIZARD_H

#include <QWizard>

// The first-run wizard: four practice pages between an introduction and a summary,
// each practice page completing when the main window reports its gesture.
class KelvWizard : public QWizard
{
    Q_OBJECT

public:
    enum PageId { Intro = 0, Open = 1, Zoom = 2, RightMouseButton = 3, RightSidebar = 4, Finish = 6 };

    explicit KelvWizard(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    static void installTranslator();
    void groundHeaderLikeDialog();
};

#endif // KELVWIZARD_H
