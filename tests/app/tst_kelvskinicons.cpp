// The skin's icons: every picture that the XML resources, the skins' style sheets and the
// code name under the skin's image folder is shipped in the application folder the build
// laid out, readable, not blank, and of the size the icon table gives it.
#include "KelvAppTestSupport.h"
#include "KelvConfig.h"
#include "KelvToolCategoryListModel.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QString kMarker = QStringLiteral("kelvari_replace_style");
const QString kSkinPrefix = QStringLiteral("data/skin/kelvari_replace_style/");
const QString kStyle = QStringLiteral("Metro");

QString appDir()
{
    return qEnvironmentVariable("KELV_APP_DIR");
}

// A named path as the key of the icon table: the part under the skin's image folder.
QString tableKey(QString path)
{
    if (path.startsWith(QLatin1String("./")))
        path.remove(0, 2);
    return path.startsWith(kSkinPrefix) ? path.mid(kSkinPrefix.size()) : QString();
}

void collectAttributes(const QDomElement &element, const QString &where, QMap<QString, QString> &named)
{
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QString value = attributes.item(i).toAttr().value();
        if (value.contains(kMarker))
            named.insert(value, where);
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        collectAttributes(child, where, named);
}

// Every attribute of the compiled-in XML resources (every language's copy) that names a
// skin picture.
QMap<QString, QString> namedByResources()
{
    QMap<QString, QString> named;
    QDirIterator files(QStringLiteral(":/KelvUI/Resources"), {QStringLiteral("*.xml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        QDomDocument document;
        if (file.open(QIODevice::ReadOnly) && document.setContent(&file))
            collectAttributes(document.documentElement(), path, named);
    }
    return named;
}

// What the sources name: whole skin paths in string literals, and a folder literal joined
// with each plain picture name of the same file ("…/icon/layer/" + "eye.png").
QMap<QString, QString> namedByCode()
{
    QMap<QString, QString> named;
    static const QRegularExpression literal(QStringLiteral("\"([^\"\\\\]*)\""));
    QDirIterator files(QStringLiteral(KELV_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        if (!text.contains(kMarker))
            continue;
        QStringList folders, pictures;
        for (auto match = literal.globalMatch(text); match.hasNext();) {
            const QString value = match.next().captured(1);
            if (value.contains(kMarker) && value.endsWith(QLatin1String(".png")))
                named.insert(value, file.fileName());
            else if (value.contains(kMarker) && value.endsWith(QLatin1Char('/')))
                folders << value;
            else if (value.endsWith(QLatin1String(".png")) && !value.startsWith(QLatin1Char(':'))
                     && !value.contains(QLatin1Char('*')))
                pictures << value;
        }
        for (const QString &folder : std::as_const(folders))
            for (const QString &picture : std::as_const(pictures))
                named.insert(folder + picture, file.fileName());
    }
    return named;
}

// Pictures the shipped style sheets name with url(...), as paths of the application folder.
QMap<QString, QString> namedBySkins()
{
    QMap<QString, QString> named;
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^\"')]+)[\"']?\\s*\\)"));
    const QDir skins(appDir() + QStringLiteral("/data/skin"));
    for (const QString &sheet : skins.entryList({QStringLiteral("*.qss")}, QDir::Files)) {
        QFile file(skins.filePath(sheet));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = url.globalMatch(text); match.hasNext();)
            named.insert(match.next().captured(1).trimmed(), file.fileName());
    }
    return named;
}

// Not blank: some pixel is visible and not every pixel is the same.
bool isBlank(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = argb.pixel(0, 0);
    bool visible = false, varied = false;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            visible = visible || qAlpha(pixel) > 0;
            varied = varied || pixel != first;
        }
    }
    return !visible || !varied;
}

QImage alphaMask(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_Alpha8);
}

// What tells an icon apart, one value a pixel, -1 where it shows only its ground: on a tile
// (whose colours are those of its whole list) where the glyph differs from the tile's colour
// of its row, 1 for white ink and 2 for coloured ink or the edge between; elsewhere the
// visible pixels' grey in eight steps (a gradient swatch's shades, a glyph's ink).
QList<int> glyphShape(const QImage &picture, bool tile)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QList<int> shape;
    shape.reserve(argb.width() * argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb ground = argb.pixel(argb.width() / 8 + 2, y); // inside the tile, left of every glyph
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            if (tile) {
                const int distance = qAbs(qRed(pixel) - qRed(ground)) + qAbs(qGreen(pixel) - qGreen(ground))
                                     + qAbs(qBlue(pixel) - qBlue(ground));
                const bool white = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >= 200;
                shape << (qAlpha(pixel) > 200 && distance > 60 ? (white ? 1 : 2) : -1);
            } else {
                shape << (qAlpha(pixel) >= 128 ? qGray(pixel) / 32 : -1);
            }
        }
    }
    return shape;
}

// How alike two shapes of one size are: of the pixels where either shows more than its
// ground, the share where both show the same (1: alike in every such pixel).
double likeness(const QList<int> &a, const QList<int> &b)
{
    int same = 0, shown = 0;
    for (int i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a.at(i) < 0 && b.at(i) < 0)
            continue;
        ++shown;
        same += a.at(i) == b.at(i);
    }
    return shown > 0 ? double(same) / shown : 1.0;
}

// The table keys of the pictures the skins name under the skin's image folder.
QSet<QString> tableKeysNamedBySkins()
{
    const QString folder = QStringLiteral("data/skin/") + kStyle + QStringLiteral("_Image/");
    QSet<QString> keys;
    for (const QString &path : namedBySkins().keys()) {
        const QString relative = path.startsWith(QLatin1String("./")) ? path.mid(2) : path;
        if (relative.startsWith(folder))
            keys.insert(relative.mid(folder.size()));
    }
    return keys;
}

// The height of a side-bar list's row in list mode, as its model gives it.
int listRowHeight()
{
    KelvToolCategoryListModel model;
    model.setViewMode(KelvToolCategoryListModel::ListMode);
    model.addTool(ToolItem{QStringLiteral("guid"), QStringLiteral("name"), QIcon(), 64, 64});
    return model.data(model.index(0), Qt::SizeHintRole).toSize().height();
}

// What a side-bar list shows of a tool's icon: in icon mode all of it, in list mode the
// middle band of a row's height, where the list centres it.
QImage shownInList(const QImage &picture, const QString &viewMode)
{
    if (viewMode != QLatin1String("List") || picture.height() <= listRowHeight())
        return picture;
    const int band = listRowHeight();
    return picture.copy(0, (picture.height() - band) / 2, picture.width(), band);
}

// The pictures of one icon in its states (the side bar's tools3, tools2 and tools1) share
// the name without its closing digits.
QString iconOfPicture(const QString &file)
{
    static const QRegularExpression state(QStringLiteral("\\d+\\.png$"));
    return QString(file).remove(state);
}

} // namespace

class TestKelvSkinIcons : public QObject
{
    Q_OBJECT

    QMap<QString, QSize> m_table; // the icon table: file under the image folder to its size
    QMap<QString, QString> m_looks; // and to its look

private slots:
    void initTestCase()
    {
        QVERIFY(!appDir().isEmpty());
        QFile table(QStringLiteral(KELV_SOURCE_DIR "/src/app/icons/icons.csv"));
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!table.atEnd()) {
            const QString line = QString::fromUtf8(table.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList fields = line.split(QLatin1Char(','));
            QCOMPARE(fields.size(), 4);
            const QStringList size = fields.at(1).split(QLatin1Char('x'));
            QCOMPARE(size.size(), 2);
            m_table.insert(fields.at(0), QSize(size.at(0).toInt(), size.at(1).toInt()));
            m_looks.insert(fields.at(0), fields.at(3));
        }
        QVERIFY(m_table.size() > 150);
    }

    // The three sources find what they should: a guard against a scan that finds nothing.
    void sourcesNameIcons()
    {
        const QMap<QString, QString> resources = namedByResources();
        QVERIFY(resources.contains(QStringLiteral("./data/skin/kelvari_replace_style/icon/toolbar/open-01.png")));
        QVERIFY(resources.contains(QStringLiteral("./data/skin/kelvari_replace_style/icon/tab/sns1.png")));
        QVERIFY(resources.contains(QStringLiteral("./data/skin/kelvari_replace_style/icon/coloreffects/movie.png")));
        const QMap<QString, QString> code = namedByCode();
        QVERIFY(code.contains(QStringLiteral("./data/skin/kelvari_replace_style/icon/layer/eye.png")));
        QVERIFY(code.contains(QStringLiteral("./data/skin/kelvari_replace_style/icon/histogram/swatch.png")));
        QVERIFY(code.contains(QStringLiteral("./data/skin/kelvari_replace_style/icon/gradient_icons/diamond-style.png")));
        QVERIFY(code.contains(QStringLiteral("data/skin/kelvari_replace_style/triangle_horz.png")));
    }

    void namedIcon_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("namedBy");
        QMap<QString, QString> named = namedByResources();
        named.insert(namedByCode());
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }

    // Each named icon is in the table, and the build shipped it as a picture of the table's size.
    void namedIcon()
    {
        QFETCH(QString, path);
        QFETCH(QString, namedBy);
        const QString key = tableKey(path);
        QVERIFY2(!key.isEmpty(), qPrintable(namedBy + QStringLiteral(" names a path outside the skin folder")));
        QVERIFY2(m_table.contains(key), qPrintable(namedBy + QStringLiteral(": not in the icon table: ") + key));
        const QString file = appDir() + QLatin1Char('/') + KelvConfig::styleImageName(kSkinPrefix + key, kStyle);
        const QImage image(file);
        QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("unreadable: ") + file));
        QCOMPARE(image.size(), m_table.value(key));
        QVERIFY2(!isBlank(image), qPrintable(QStringLiteral("blank: ") + file));
    }

    // Pictures the style sheets name are shipped and not blank; those of the skin's image
    // folder have the table's size.
    void skinPicture_data()
    {
        QTest::addColumn<QString>("path");
        const QMap<QString, QString> named = namedBySkins();
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
        if (named.isEmpty())
            QTest::newRow("no pictures named") << QString();
    }

    void skinPicture()
    {
        QFETCH(QString, path);
        if (path.isEmpty())
            return;
        QString relative = path.startsWith(QLatin1String("./")) ? path.mid(2) : path;
        const QImage image(appDir() + QLatin1Char('/') + relative);
        QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("unreadable: ") + path));
        QVERIFY2(!isBlank(image), qPrintable(QStringLiteral("blank: ") + path));
        const QString folder = QStringLiteral("data/skin/") + kStyle + QStringLiteral("_Image/");
        if (relative.startsWith(folder) && m_table.contains(relative.mid(folder.size())))
            QCOMPARE(image.size(), m_table.value(relative.mid(folder.size())));
    }

    // Every row of the table is a picture something names, so no choice is made in vain.
    void everyTableRowIsNamed()
    {
        QSet<QString> keys = tableKeysNamedBySkins();
        QMap<QString, QString> named = namedByResources();
        named.insert(namedByCode());
        for (const QString &path : named.keys())
            keys.insert(tableKey(path));
        for (auto it = m_table.cbegin(); it != m_table.cend(); ++it)
            QVERIFY2(keys.contains(it.key()), qPrintable(QStringLiteral("named by nothing: ") + it.key()));
    }

    // The tool bar's buttons differ in shape, not only in colour: Open, Save, Print, Undo and
    // the rotations must be told apart by their pictures.
    void toolBarIconsDifferInShape()
    {
        QFile file(QStringLiteral(":/KelvUI/Resources/tools_bar.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&file));
        QMap<QString, QString> named;
        collectAttributes(document.documentElement(), file.fileName(), named);
        QStringList files;
        for (const QString &path : named.keys())
            files << appDir() + QLatin1Char('/') + KelvConfig::styleImageName(path.mid(2), kStyle);
        QVERIFY(files.size() >= 20);
        for (int a = 0; a < files.size(); ++a)
            for (int b = a + 1; b < files.size(); ++b)
                QVERIFY2(alphaMask(files.at(a)) != alphaMask(files.at(b)),
                         qPrintable(files.at(a) + QStringLiteral(" has the shape of ") + files.at(b)));
    }

    void neighboursTellApartInTheList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QString tools = QStringLiteral(":/KelvUI/Resources/tools_design.xml");
        const QString beautify = QStringLiteral(":/KelvUI/Resources/beautify_design.xml");
        QTest::newRow("dodge, burn") << tools << "Dodge Tool" << "Burn Tool";
        QTest::newRow("soften skin, ruddy skin") << beautify << "Soften Skin" << "Ruddy Skin Effect";
        QTest::newRow("soften skin, skin retouching") << beautify << "Soften Skin" << "Skin Retouching Tool";
        QTest::newRow("ruddy skin, skin retouching") << beautify << "Ruddy Skin Effect" << "Skin Retouching Tool";
    }

    // Tools that stand near each other in a side-bar list and do related things tell apart
    // at a glance: what the list shows of their icons differs in most of the glyph, not
    // only in a badge or the length of a ray.
    void neighboursTellApartInTheList()
    {
        QFETCH(QString, list);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFile file(list);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&file));
        const QDomElement group = document.documentElement().firstChildElement(QStringLiteral("Group"));
        QMap<QString, QString> icons;
        for (QDomElement tool = group.firstChildElement(QStringLiteral("Tool")); !tool.isNull();
             tool = tool.nextSiblingElement(QStringLiteral("Tool")))
            icons.insert(tool.attribute(QStringLiteral("name")), tool.attribute(QStringLiteral("icon")));
        QVERIFY(icons.contains(first) && icons.contains(second));
        const QString viewMode = group.attribute(QStringLiteral("viewmode"));
        QList<QList<int>> shapes;
        for (const QString &name : {first, second}) {
            const QString key = tableKey(icons.value(name));
            const QImage picture(appDir() + QLatin1Char('/') + KelvConfig::styleImageName(kSkinPrefix + key, kStyle));
            QVERIFY2(!picture.isNull(), qPrintable(key));
            const QImage shown = shownInList(picture, viewMode);
            saveShot(shown.scaled(shown.size() * 4), QStringLiteral("list-icon-%1.png").arg(QFileInfo(key).baseName()));
            shapes << glyphShape(shown, m_looks.value(key).startsWith(QLatin1String("tile")));
        }
        if (viewMode == QLatin1String("List"))
            QCOMPARE(shownInList(QImage(64, 64, QImage::Format_ARGB32), viewMode).height(), listRowHeight());
        const double alike = likeness(shapes.at(0), shapes.at(1));
        QVERIFY2(alike < 0.5, qPrintable(QStringLiteral("%1 looks like %2 (%3)").arg(first, second).arg(alike, 0, 'f', 2)));
    }

    void iconsOfAGroupDiffer_data()
    {
        QTest::addColumn<QStringList>("files");
        QMap<QString, QStringList> groups; // a folder's pictures are shown together
        for (auto it = m_table.cbegin(); it != m_table.cend(); ++it)
            groups[QFileInfo(it.key()).path()] << it.key();
        for (auto group = groups.cbegin(); group != groups.cend(); ++group)
            QTest::newRow(qPrintable(group.key())) << group.value();
        QVERIFY(groups.contains(QStringLiteral("icon/tools")) && groups.contains(QStringLiteral("icon/adjust")));
    }

    // Every icon of a group tells apart from the others by its glyph, not by a colour alone:
    // no two tools of a list, pages of the side bar or buttons of a bar look alike.
    void iconsOfAGroupDiffer()
    {
        QFETCH(QStringList, files);
        QList<QList<int>> shapes;
        for (const QString &file : std::as_const(files)) {
            const QImage picture(appDir() + QLatin1Char('/')
                                 + KelvConfig::styleImageName(kSkinPrefix + file, kStyle));
            QVERIFY2(!picture.isNull(), qPrintable(file));
            shapes << glyphShape(picture, m_looks.value(file).startsWith(QLatin1String("tile")));
        }
        for (int a = 0; a < files.size(); ++a) {
            for (int b = a + 1; b < files.size(); ++b) {
                if (iconOfPicture(files.at(a)) == iconOfPicture(files.at(b))
                    || m_table.value(files.at(a)) != m_table.value(files.at(b)))
                    continue;
                const double alike = likeness(shapes.at(a), shapes.at(b));
                QVERIFY2(alike < 0.9, qPrintable(QStringLiteral("%1 looks like %2 (%3)")
                                                     .arg(files.at(a), files.at(b))
                                                     .arg(alike, 0, 'f', 2)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestKelvSkinIcons)
#include "tst_kelvskinicons.moc"
