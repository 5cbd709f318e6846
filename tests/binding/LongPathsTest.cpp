/*
 * Checks that paths take the spelling under which their folders and files are stored, and that the
 * temporary folder is found and spelled likewise. The conversions run on a scratch drive whose
 * names the test makes itself. LongDirName() and LongFileName() get the same paths, since their
 * answers part where a name is missing or a backslash ends the path.
 */
#include <kivaro/binding/LongPaths.h>
#include <kivaro/platform/drives/DrivePaths.h>

#include "support/ScratchDrive.h"

#include <QTest>

using namespace Kivaro;

class LongPathsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theTemporaryFolderIsKnownFromTheStart()
    {
        QVERIFY(LongTempPath.endsWith('\\'));
        QCOMPARE(Platform::ToLocalPath(LongTempPath), QDir::tempPath() + '/');
    }

    void pathsTakeTheirStoredSpelling_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("asFolder");
        QTest::addColumn<QString>("asFile");

        const auto row = [](const char* path, const char* asFolder, const char* asFile) {
            QTest::newRow(path) << path << asFolder << asFile;
        };
        row("", "", "");
        row(R"(C:\)", R"(C:\)", R"(C:\)");
        row(R"(c:\DATA\.OLD)", R"(c:\Data\.old)", R"(c:\Data\.old)");
        // LongDirName() keeps the final backslash and LongFileName() drops it. LongFileName() also
        // drops a last name that does not exist: C:\DATA\Gone\x gives C:\Data\Gone\, with the
        // missing folder kept.
        row(R"(C:\DATA\)", R"(C:\Data\)", R"(C:\Data)");
        row(R"(C:\DATA\a:b\X.CSV)", R"(C:\Data\A:B\x.csv)", R"(C:\Data\A:B\x.csv)");
        row(R"(C:\DATA\Gone\x)", R"(C:\Data\Gone\x)", R"(C:\Data\Gone\)");
        row(R"(C:\Gone)", R"(C:\Gone)", R"(C:\)");
        row(R"(\\Tokyo\Sales\plans)", R"(\\Tokyo\Sales\Plans)", R"(\\Tokyo\Sales\Plans)");
    }

    void pathsTakeTheirStoredSpelling()
    {
        QFETCH(QString, path);
        ScratchDrive drive({"Data/.old/", "Data/A:B/x.csv"});
        drive.Mount("share", Platform::TDriveKind::Remote, R"(\\tokyo\sales)");
        drive.Make("share/Plans/");
        QTEST(LongDirName(path), "asFolder");
        QTEST(LongFileName(path), "asFile");
    }

    void theTemporaryFolderFollowsTheEnvironment()
    {
        ScratchDrive drive({"User/Temp/", "Private/Temp/"});
        // Mode 0111 lets a folder be passed through but not listed. Root is not bound by it, hence
        // the ordinary user.
        drive.Restrict("c/Private", 0111);
        const auto user = ScratchDrive::AsOrdinaryUser();
        drive.Make("on-no-drive/");
        // Puts TMPDIR back even when a failed comparison returns early.
        const auto restore = qScopeGuard([old = QDir::tempPath()] { qputenv("TMPDIR", old.toUtf8()); });
        const std::pair<QByteArray, QString> cases[]{{"c/User/Temp/", R"(C:\User\Temp\)"},
                                                     {"c/Private/Temp", R"(C:\Private\Temp\)"},
                                                     {"c", R"(C:\)"},
                                                     {"on-no-drive", ""}};
        for (const auto& [folder, expected] : cases) {
            qputenv("TMPDIR", drive.Path(folder));
            QCOMPARE(GetLongTempPath(), expected);
        }
    }
};

QTEST_GUILESS_MAIN(LongPathsTest)
#include "LongPathsTest.moc"
