// The settings store as existing users have it on disk: values go through
// editorsettings.h under their keys into ~/.config/Velmora/<application>.conf,
// read back here from the file itself.
#include "document/editorsettings.h"

#include <QStandardPaths>
#include <QTest>

namespace {

// The file as an earlier version of the editor wrote it, read on its own.
QVariant onDisk(const QString& settingsApp, const QString& key) {
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/Velmora/") + settingsApp + QStringLiteral(".conf");
    return QSettings(file, QSettings::IniFormat).value(key);
}

} // namespace

class TestEditorSettings : public QObject {
    Q_OBJECT

private slots:
    void valuesLandInTheUsersFile() {
        setEditorSetting(QStringLiteral("timeout"), 45);
        setEditorSetting(QStringLiteral("window/geometry"), QRect(10, 20, 800, 600));
        settingsStore(QStringLiteral("Other")).setValue(QStringLiteral("accent"), "#2F6FED");

        QCOMPARE(onDisk(kEditorSettingsApp, "timeout").toInt(), 45);
        QCOMPARE(onDisk(kEditorSettingsApp, "window/geometry").toRect(), QRect(10, 20, 800, 600));
        QCOMPARE(onDisk(QStringLiteral("Other"), "accent").toString(), QStringLiteral("#2F6FED"));
        QVERIFY(!onDisk(kEditorSettingsApp, "accent").isValid());
        QCOMPARE(editorSetting(QStringLiteral("timeout")).toInt(), 45);
        QCOMPARE(editorSetting(QStringLiteral("missing"), 7).toInt(), 7);
    }

    void removingOneKeyKeepsTheOthers() {
        setEditorSetting(kLegacyTokenKey, "left-in-clear-text");
        setEditorSetting(QStringLiteral("accent"), "#107C41");
        QCOMPARE(onDisk(kEditorSettingsApp, "token").toString(),
                 QStringLiteral("left-in-clear-text"));
        removeEditorSetting(kLegacyTokenKey);
        QVERIFY(!onDisk(kEditorSettingsApp, "token").isValid());
        QCOMPARE(onDisk(kEditorSettingsApp, "accent").toString(), QStringLiteral("#107C41"));
    }
};

QTEST_GUILESS_MAIN(TestEditorSettings)
#include "tst_editorsettings.moc"
