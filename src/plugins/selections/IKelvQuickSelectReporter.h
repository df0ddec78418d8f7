#ifndef IKELVQUICKSELECTREPORTER_H
#define IKELVQUICKSELECTREPORTER_H

#include <QString>

// What the quick-select phases tell the window while they run on the worker thread.
// The worker forwards each call as a queued signal, so an implementation must not
// touch widgets itself; tests record the calls instead.
class IKelvQuickSelectReporter
{
public:
    virtual ~IKelvQuickSelectReporter();

    virtual void progress(const QString &text, int value) = 0;
    // Off while a phase holds the working data, so that no stroke changes the marks.
    virtual void setPainting(bool on) = 0;
    virtual void setMessage(const QString &text) = 0;
    // The whole view is composed again from the working data.
    virtual void refreshView() = 0;
    // "View Matte" becomes the selected view.
    virtual void selectMatteView() = 0;
};

#endif // IKELVQUICKSELECTREPORTER_H
