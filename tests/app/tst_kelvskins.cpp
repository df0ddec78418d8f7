#include "KelvAppTestSupport.h"
#include "KelvSkinSettings.h"
#include "KelvStyle.h"
#include "KelvTestDir.h"
#include "KelvWizard.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWizardPage>

#include <functional>

namespace {

QString skinFolder()
{
    return qEnvironmentVariable("KELV_APP_DIR") + QStringLiteral("/data/skin");
}

// The style sheets of the application folder, as the program finds them.
QStringList shippedSkins()
{
    QStringList skins;
    for (const QString &sheet : QDir(skinFolder()).entryList({QStringLiteral("*.qss")}, QDir::Files))
        skins << QFileInfo(sheet).completeBaseName();
    return skins;
}

bool applySkin(const QString &skin)
{
    QFile sheet(skinFolder() + QLatin1Char('/') + skin + QStringLiteral(".qss"));
    if (!sheet.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

int colourDistance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// How far the text of an area stands out from its ground: the ground is the area's most
// frequent colour, the text its pixel farthest from it.
int inkContrast(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    QRgb ground = 0;
    int most = 0;
    for (auto colour = counts.begin(); colour != counts.end(); ++colour) {
        if (colour.value() > most) {
            most = colour.value();
            ground = colour.key();
        }
    }
    int contrast = 0;
    for (auto colour = counts.begin(); colour != counts.end(); ++colour)
        contrast = std::max(contrast, colourDistance(colour.key(), ground));
    return contrast;
}

// An enabled and a disabled control of one kind, shown: the areas of their texts in the
// host's grab.
struct KelvControlPair {
    std::unique_ptr<QWidget> host;
    QRect enabled;
    QRect disabled;
};

using KelvPairMaker = std::function<KelvControlPair()>;

// Two widgets side by side in a window, the second disabled.
template <typename Widget>
KelvControlPair sideBySide(const std::function<Widget *(const QString &)> &make)
{
    KelvControlPair pair;
    pair.host = std::make_unique<QDialog>(); // on the skin's ground
    auto *row = new QHBoxLayout(pair.host.get());
    Widget *live = make(QStringLiteral("Open Save"));
    Widget *dead = make(QStringLiteral("Open Save"));
    dead->setEnabled(false);
    row->addWidget(live);
    row->addWidget(dead);
    pair.host->show();
    if (QTest::qWaitForWindowExposed(pair.host.get())) {
        pair.enabled = live->geometry();
        pair.disabled = dead->geometry();
    }
    return pair;
}

QMap<QString, KelvPairMaker> pairMakers()
{
    return {
        {QStringLiteral("menu entry"),
         [] {
             KelvControlPair pair;
             auto menu = std::make_unique<QMenu>();
             QAction *open = menu->addAction(QStringLiteral("Open Save"));
             QAction *print = menu->addAction(QStringLiteral("Open Save"));
             print->setEnabled(false);
             menu->popup(QPoint(100, 100));
             if (QTest::qWaitForWindowExposed(menu.get())) {
                 pair.enabled = menu->actionGeometry(open);
                 pair.disabled = menu->actionGeometry(print);
             }
             pair.host = std::move(menu);
             return pair;
         }},
        {QStringLiteral("push button"),
         [] { return sideBySide<QPushButton>([](const QString &text) { return new QPushButton(text); }); }},
        {QStringLiteral("tool button"),
         [] {
             return sideBySide<QToolButton>([](const QString &text) {
                 auto *button = new QToolButton;
                 button->setText(text);
                 button->setToolButtonStyle(Qt::ToolButtonTextOnly);
                 return button;
             });
         }},
        {QStringLiteral("input"),
         [] { return sideBySide<QLineEdit>([](const QString &text) { return new QLineEdit(text); }); }},
        {QStringLiteral("tab"),
         [] {
             KelvControlPair pair;
             auto tabs = std::make_unique<QTabBar>();
             tabs->addTab(QStringLiteral("Open Save"));
             tabs->addTab(QStringLiteral("Open Save"));
             tabs->addTab(QStringLiteral("Open Save"));
             tabs->setCurrentIndex(2); // neither compared tab is the selected one
             tabs->setTabEnabled(1, false);
             tabs->show();
             if (QTest::qWaitForWindowExposed(tabs.get())) {
                 pair.enabled = tabs->tabRect(0);
                 pair.disabled = tabs->tabRect(1);
             }
             pair.host = std::move(tabs);
             return pair;
         }},
    };
}

} // namespace

// The shipped skins: disabled controls drawn dimmed, the wizard's titles readable, and the
// Theme page offering the skin in use with its preview.
class TestKelvSkins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(new KelvStyle);
        QVERIFY(shippedSkins().contains(QStringLiteral("Metro")));
    }

    void cleanup() { qApp->setStyleSheet(QString()); }

    void disabledLooksDisabled_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("kind");
        for (const QString &skin : shippedSkins()) {
            for (const QString &kind : pairMakers().keys())
                QTest::addRow("%s %s", qPrintable(skin), qPrintable(kind)) << skin << kind;
        }
    }

    // A disabled control's text stands out from its ground much less than the same text
    // of an enabled one beside it.
    void disabledLooksDisabled()
    {
        QFETCH(QString, skin);
        QFETCH(QString, kind);
        QVERIFY(applySkin(skin));
        const KelvControlPair pair = pairMakers().value(kind)();
        QVERIFY(pair.host && pair.enabled.isValid() && pair.disabled.isValid());
        const QImage shot = pair.host->grab().toImage();
        saveShot(shot, QStringLiteral("skin-%1-%2.png").arg(skin, kind));
        const int live = inkContrast(shot, pair.enabled);
        const int dead = inkContrast(shot, pair.disabled);
        QVERIFY2(live > 200, qPrintable(QString::number(live)));
        QVERIFY2(dead * 10 < live * 6, qPrintable(QStringLiteral("enabled %1, disabled %2").arg(live).arg(dead)));
    }

    void wizardTitles_data()
    {
        QTest::addColumn<QString>("skin");
        for (const QString &skin : shippedSkins())
            QTest::newRow(qPrintable(skin)) << skin;
    }

    // The wizard's title and subtitle stand out from the header they are drawn on.
    void wizardTitles()
    {
        QFETCH(QString, skin);
        QVERIFY(applySkin(skin));
        KelvWizard wizard(nullptr);
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        for (int page = 0; page < 2; ++page) {
            if (page > 0)
                wizard.next();
            const QImage shot = wizard.grab().toImage();
            saveShot(shot, QStringLiteral("skin-%1-wizard%2.png").arg(skin).arg(page));
            int found = 0;
            for (const QLabel *label : wizard.findChildren<QLabel *>()) {
                const QString text = label->text();
                if (!label->isVisible()
                    || (text != wizard.currentPage()->title() && text != wizard.currentPage()->subTitle()))
                    continue;
                ++found;
                const QRect area(label->mapTo(&wizard, QPoint(0, 0)), label->size());
                const int contrast = inkContrast(shot, area);
                QVERIFY2(contrast > 300, qPrintable(QStringLiteral("\"%1\": %2").arg(text).arg(contrast)));
            }
            QCOMPARE(found, 2);
        }
    }

    // The Theme page of a fresh application folder offers the skin in use with its
    // preview, a picture of the program.
    void themePageOffersTheShippedSkin()
    {
        KelvTestDir folder;
        QVERIFY(layOutApplicationFolder(qEnvironmentVariable("KELV_APP_DIR"), folder.path(),
                                        {QStringLiteral("plugin")}));
        KelvSkinSettings page;
        auto *themes = page.findChild<QComboBox *>(QStringLiteral("skinComboBox"));
        QVERIFY(themes);
        QCOMPARE(themes->count(), 1);
        QCOMPARE(themes->currentText(), QStringLiteral("Metro"));
        page.resize(600, 400);
        saveShot(page.grab().toImage(), QStringLiteral("skin-theme-page.png"));
        const QImage preview = page.findChild<QLabel *>(QStringLiteral("skinLabel"))->pixmap().toImage();
        QCOMPARE(preview.width(), 400);
        QVERIFY(preview.height() > 200 && preview.height() <= 300);
        QSet<QRgb> colours;
        for (int y = 0; y < preview.height(); y += 4) {
            for (int x = 0; x < preview.width(); x += 4)
                colours.insert(preview.pixel(x, y));
        }
        QVERIFY2(colours.size() > 200, qPrintable(QString::number(colours.size())));
    }
};

QTEST_MAIN(TestKelvSkins)
#include "tst_kelvskins.moc"
