#ifndef IKELVUIMANAGER_H
#define IKELVUIMANAGER_H

#include <QString>
#include <QStringList>

class KelvCanvas;
class QWidget;

// The main window's services to the tools it starts with active(context, manager).
// The order of the operations is part of the binary contract.
class IKelvUIManager
{
public:
    virtual ~IKelvUIManager() = default;

    // Installs the canvas view as the main window's central widget, shows it, starts
    // its 50 ms timer and returns it.
    virtual QWidget *createCanvas() = 0;
    virtual KelvCanvas *getCanvas() = 0;
    // The paths of the pictures selected in the picture wall.
    virtual QStringList getSelectedPictureNameList() = 0;
    virtual QString getPictureWallDir() = 0;
    virtual void reserved1(QString first, QString second) = 0;
    virtual void reserved2() = 0;
    // Replaces the current document with an empty 1 x 1 "Untitled Document".
    virtual void newDocument() = 0;
    // Binds the histogram panel to the canvas view's histogram; false without a document.
    virtual bool connectHistogram() = 0;
};

#endif // IKELVUIMANAGER_H
