#ifndef KELVPREVIEWLINK_H
#define KELVPREVIEWLINK_H

#include "KelvUILibGlobal.h"

#include <QObject>
#include <functional>

// What the preview check box of filter dialogs needs of the canvas view of the
// current document. Whoever owns the canvas binds it and relays the canvas's
// previewSwitched() here; while unbound there is no canvas, so the check box keeps
// its state and clicking it changes nothing.
class KELVUILIB_EXPORT KelvPreviewLink : public QObject
{
    Q_OBJECT

public:
    struct Binding {
        // True while a current document with a canvas exists.
        std::function<bool()> hasCanvas;
        // The canvas's "show the filtered picture while a filter is set" flag.
        std::function<bool()> isShowPreviewWhenApply;
        // Sets that flag, renders the current document again and repaints the canvas.
        std::function<void(bool)> setPreviewWhenApply;
    };

    static KelvPreviewLink *getInstance();

    // Replaces the binding; an empty one unbinds.
    void bind(const Binding &binding);
    bool hasCanvas() const;
    bool isShowPreviewWhenApply() const;
    void setPreviewWhenApply(bool show);

signals:
    // The canvas switched the preview by itself (Ctrl held or released under a filter).
    void previewSwitched();

private:
    KelvPreviewLink() = default;

    Binding m_binding;
};

#endif // KELVPREVIEWLINK_H
