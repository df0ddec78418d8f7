#ifndef KELVTIPSBUILDER_H
#define KELVTIPSBUILDER_H

#include <QMap>
#include <QObject>
#include <QString>

// Reads tips_design.xml into a table from tool GUID to its tips, several separated by
// ";". The file writes its orange highlights as raw font tags inside the attributes;
// exactly those two spellings are escaped before parsing.
class KelvTipsBuilder : public QObject
{
    Q_OBJECT

public:
    explicit KelvTipsBuilder(QObject *parent = nullptr);

    // The table the reader fills; without one it reads and parses but stores nothing.
    void setTipsMap(QMap<QString, QString> *map) { m_map = map; }
    // False (after a critical box) when the file cannot be opened or does not parse.
    bool loadTips(const QString &path);

private:
    QMap<QString, QString> *m_map = nullptr;
};

#endif // KELVTIPSBUILDER_H
