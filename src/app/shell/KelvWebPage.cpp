#include "KelvWebPage.h"

#include "KelvMessageSink.h"

bool KelvWebPage::open(const QUrl &url, QWidget *parent)
{
    if (KelvMessageSink::openUrl(url))
        return true;
    // Shown as text: the address comes from the settings, and a link would lead nowhere.
    KelvMessageSink::showAsText(KelvMessageSink::Warning, tr("Cannot Open Page"),
                                tr("No web browser could be started to show this page. Open this address in a "
                                   "web browser yourself:\n%1")
                                    .arg(url.toDisplayString()),
                                parent);
    return false;
}
