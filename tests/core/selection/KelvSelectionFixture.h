#ifndef KELVSELECTIONFIXTURE_H
#define KELVSELECTIONFIXTURE_H

#include "KelvActionManager.h"
#include "KelvGLTextureLuminance.h"
#include "KelvSelection.h"
#include "KelvSelectionPath.h"
#include "KelvTestDir.h"

#include <QAction>
#include <QByteArray>
#include <QPolygonF>

#include <memory>

// Selections in tests: the action list the selection switches, outline builders and
// byte access. Construct one per test object, before any selection exists: it makes a
// temporary folder current, so the configuration never touches a real one.
class KelvSelectionFixture
{
public:
    KelvSelectionFixture()
    {
        QByteArray list("<Actions>\n");
        for (int group : {KelvActionManager::SelectionCommands, KelvActionManager::CopyContents}) {
            for (const QString &name : KelvActionManager::getActionNames(group))
                list += "<Action name=\"" + name.toUtf8() + "\" guid=\"{" + name.toUtf8() + "}\"/>\n";
        }
        list += "</Actions>\n";
        m_dir.write("actions.xml", list);
        KelvActionManager::getInstance(m_dir.filePath("actions.xml"));
    }

    static bool actionEnabled(const char *name)
    {
        QAction *action = KelvActionManager::getInstance()->getActionByName(QString::fromLatin1(name));
        return action && action->isEnabled();
    }

    // A rectangle outline with corners a and c (points 0 and 2 of four).
    static std::unique_ptr<KelvSelectionPath> rectangle(QPointF a, QPointF c)
    {
        auto path = std::make_unique<KelvSelectionPath>();
        path->addPoint(a);
        path->addPoint(QPointF(c.x(), a.y()));
        path->addPoint(c);
        path->addPoint(QPointF(a.x(), c.y()));
        path->setType(KelvSelectionPath::Rectangle);
        return path;
    }

    static std::unique_ptr<KelvSelectionPath> ellipse(QPointF a, QPointF b)
    {
        auto path = std::make_unique<KelvSelectionPath>();
        path->addPoint(a);
        path->addPoint(b);
        path->setType(KelvSelectionPath::Ellipse);
        return path;
    }

    static std::unique_ptr<KelvSelectionPath> polygon(const QPolygonF &points)
    {
        auto path = std::make_unique<KelvSelectionPath>();
        for (const QPointF &p : points)
            path->addPoint(p);
        return path;
    }

    static int at(KelvSelection &selection, int x, int y)
    {
        return selection.getMask()[y * selection.getPaddedWidth() + x];
    }

    static QByteArray bytesOf(KelvSelection &selection)
    {
        return QByteArray(reinterpret_cast<const char *>(selection.getMask()), int(selection.byteSize()));
    }

    // The bytes without the row padding, which the texture does not hold.
    static QByteArray visibleBytes(KelvSelection &selection) { return visible(selection, bytesOf(selection)); }

    static QByteArray visibleTexels(KelvSelection &selection)
    {
        QByteArray texels(int(selection.byteSize()), 0);
        selection.getEntireTexture()->write(reinterpret_cast<uchar *>(texels.data()));
        return visible(selection, texels);
    }

    // Sets every pixel of a rectangle (inclusive edges) to a value.
    static void fill(KelvSelection &selection, QRect rect, int value)
    {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                selection.getMask()[y * selection.getPaddedWidth() + x] = uchar(value);
        }
    }

private:
    static QByteArray visible(KelvSelection &selection, const QByteArray &padded)
    {
        QByteArray out;
        for (int row = 0; row < selection.getHeight(); ++row)
            out += padded.mid(row * selection.getPaddedWidth(), selection.getWidth());
        return out;
    }

    KelvTestDir m_dir;
};

#endif // KELVSELECTIONFIXTURE_H
