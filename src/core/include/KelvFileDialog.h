#ifndef KELVFILEDIALOG_H
#define KELVFILEDIALOG_H

#include "KelvCoreGlobal.h"

#include <QFileDialog>
#include <QSize>

#include <functional>

class QHeaderView;

// The program's file and folder chooser: the toolkit's dialog, opened at a size where
// every column of its detail view shows whole (the name column takes what is left), or
// at the size the user last gave a chooser, which it keeps in the per-user settings. A
// chooser for saving asks before it gives the name of a file that exists, when that name
// is the one written (see setCompletion), with the program's own question
// (mayReplaceFile), never the toolkit's.
class KELVCORE_EXPORT KelvFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    KelvFileDialog(QWidget *parent, const QString &title, const QString &directory, const QString &filter);

    // The per-user setting that holds the size the user gave a chooser.
    static QString sizeKey() { return QStringLiteral("File Dialog Size"); }

    // Asks, through the message sink, over `parent`, before a name chosen for saving
    // replaces a file: the chooser's question under its title `title`. True when no file
    // is there (nothing or a folder) or the user answers Yes.
    static bool mayReplaceFile(QWidget *parent, const QString &title, const QString &fileName);

    // Turns the name the chooser returned into the file's name under the type filter the
    // user picked (a suffix appended, say); empty for a name that cannot be saved to.
    using Completion = std::function<QString(const QString &chosen, const QString &selectedFilter)>;

    // The name to save under, asked through the message sink's chooser opened on `start`:
    // the chosen name completed by `complete`, asked about by mayReplaceFile when it is not
    // the name the chooser gave (the chooser asks only about a name it gives whole). No
    // there opens the chooser again with the name as the user gave it, as No in the
    // chooser leaves it open. Either way the file asked about is the file written, and it
    // is asked about once. Empty when the user cancels the chooser.
    static QString chooseSaveName(QWidget *parent, const QString &title, const QString &start, const QString &filter,
                                  const Completion &complete, QString *selectedFilter = nullptr);

    // What a name this chooser gives becomes under the type filter chosen with it; the
    // chooser asks before replacing a file only when the name stays as it is. None: every
    // name is written as given.
    void setCompletion(const Completion &complete) { m_complete = complete; }

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void done(int result) override;

private:
    // The detail view's columns: the size, type and date as wide as their texts, the
    // name stretched over the rest.
    void fitColumns();
    // Widens the dialog until every column and every place in its side bar has its room;
    // never when the user sized it.
    void widenForColumns();
    // Gives the dialog a size of its own choosing, which is not the user's.
    void resizeOwn(const QSize &size);
    // The pixels the detail view's columns, and the places in the side bar (up to a
    // quarter of the screen), lack now.
    int missingForColumns() const;
    int missingForPlaces() const;
    // The width the size and date columns need at least, from the widest texts the
    // system's locale writes there.
    int sampleWidth(int column) const;
    QHeaderView *header() const;

    Completion m_complete;
    QSize m_openedSize;
    bool m_userSize = false;
    bool m_sizingOwn = false;
};

#endif // KELVFILEDIALOG_H
