#include <kivaro/platform/drives/DrivePaths.h>
#include <kivaro/platform/drives/FileNames.h>
#include <kivaro/platform/drives/Folder.h>

#include "support/ScratchDrive.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Kivaro::Platform;

namespace {

QStringList Letters()
{
    QStringList letters;
    for (const TDrive& drive : Drives())
        letters.append(drive.Letter + QString(drive.Mount.MountPoint).section('/', -1));
    return letters;
}

QStringList NetworkBelow(const TNetResource* container)
{
    QStringList names;
    for (const TNetResource& resource : EnumerateNetwork(container).value_or(QList<TNetResource>()))
        names << resource.RemoteName << NetworkBelow(&resource);
    return names;
}

} // namespace

class DrivesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyMountsWithUserFilesAreDrives()
    {
        const QList<TMount> mounts = ParseMountTable(R"(proc /proc proc rw 0 0
tmpfs /tmp tmpfs rw 0 0
overlay / overlay rw 0 0
tmpfs /run/user/1000 tmpfs rw 0 0
/dev/xvdq1 /boot/efi vfat rw 0 0
/dev/xvdq2 /bootleg ext4 rw 0 0
/dev/loop3 /snap/core/17 squashfs ro 0 0
/dev/xvdr1 /run/media/sato/MY\040KEY vfat rw 0 0
/dev/sr0 /media/cdrom0 iso9660 ro 0 0
systemd-1 /mnt/idle autofs rw 0 0
/dev/xvds1 /home ext4 rw 0 0
nas:/export /home nfs4 rw 0 0
//tokyo/Sales\0402 /mnt/sales cifs rw,username=sato,domain=HQ 0 0
\134\134osaka\134docs /mnt/docs smb3 rw 0 0
//osaka/docs/2024 /mnt/year cifs rw 0 0
)");
        const QStringList kinds{"removable", "fixed", "remote", "cd", "ram"};
        QStringList found;
        for (const TMount& mount : mounts) {
            const QStringList words{mount.MountPoint, kinds[int(mount.Kind)], mount.Share, mount.Domain};
            found.append(words.join(' ').trimmed());
        }
        QCOMPARE(found, QStringList({"/ fixed", "/bootleg fixed", "/home remote", "/media/cdrom0 cd",
                                     R"(/mnt/docs remote \\osaka\docs WORKGROUP)",
                                     R"(/mnt/sales remote \\tokyo\Sales 2 HQ)", "/mnt/year remote",
                                     "/run/media/sato/MY KEY removable", "/tmp ram"}));
    }

    void theRootIsADriveEvenWithoutALineOfItsOwn()
    {
        for (const char* table : {"", "proc /proc proc rw 0 0\n", "/dev/xvds1 /home ext4 rw 0 0\n"}) {
            const TMount first = ParseMountTable(table).value(0);
            QCOMPARE(first.MountPoint, "/");
            QCOMPARE(first.Kind, TDriveKind::Fixed);
        }
    }

    void aLetterNeverComesToMeanAnotherDisk()
    {
        ScratchDrive drive;
        drive.Mount("old", TDriveKind::Removable);
        drive.Mount("stays", TDriveKind::Fixed);
        QCOMPARE(Letters(), QStringList({"Cc", "Dold", "Estays"}));

        drive.Mounts[1].MountPoint = drive.Path("new");
        QCOMPARE(Letters(), QStringList({"Cc", "Estays", "Fnew"}));
        QCOMPARE(ToLocalPath("D:\\"), "");

        for (int i = 0; i < 30; ++i)
            drive.Mount("more" + QByteArray::number(i), TDriveKind::Fixed);
        QCOMPARE(MountPointOf("z:"), drive.Path("more19"));
        QVERIFY(Drives().last().Letter.isNull());
    }

    void mountedSharesAreTheNetwork()
    {
        ScratchDrive drive;
        drive.Mount("1", TDriveKind::Remote, R"(\\tokyo\sales)", "HQ");
        drive.Mount("2", TDriveKind::Remote, R"(\\osaka\docs)", "Branch");
        drive.Mount("3", TDriveKind::Remote, R"(\\Tokyo\plans)", "HQ");
        drive.Mount("4", TDriveKind::Remote, R"(\\tokyo\sales)", "Guests");
        QCOMPARE(NetworkBelow(nullptr), QStringList({"Branch", R"(\\OSAKA)", R"(\\osaka\docs)", "HQ",
                                                     R"(\\TOKYO)", R"(\\Tokyo\plans)", R"(\\tokyo\sales)"}));
    }

    void pathsConvertBothWays()
    {
        ScratchDrive drive({"Home/受注/", "a\\b/", "\x8E\xF3/", "usb2/"});
        drive.Mount("c/usb", TDriveKind::Removable);
        drive.Mount("share", TDriveKind::Remote, R"(\\tokyo\sales)");

        const std::pair<QString, QByteArray> pairs[]{{"C:\\", "c/"},
                                                     {"C:\\Home\\受注\\", "c/Home/受注/"},
                                                     {"C:\\Home\\new.txt", "c/Home/new.txt"},
                                                     {"C:\\a⧵b", "c/a\\b"},
                                                     {"C:\\usb2", "c/usb2"},
                                                     {"D:\\x", "c/usb/x"}};
        for (const auto& [drivePath, entry] : pairs) {
            QCOMPARE(ToLocalPath(drivePath), drive.Path(entry));
            QCOMPARE(ToDrivePath(drive.Path(entry)), drivePath);
        }
        QCOMPARE(ToLocalPath("c:\\HOME\\New"), drive.Path("c/Home/New"));
        QCOMPARE(ToLocalPath(R"(\\TOKYO\SALES\a.txt)"), drive.Path("share/a.txt"));
        QCOMPARE(ToDrivePath(drive.Path("c/usb")), "D:\\");

        for (const char* nowhere : {"", "Q:\\etc", "\\etc", "/etc", R"(\\tokyo)", "C:\\\uF08E\uF0F3"})
            QCOMPARE(ToLocalPath(nowhere), "");
        QVERIFY(Folder::At("C:\\\uF08E\uF0F3").Exists());
        QCOMPARE(ToDrivePath(drive.Path("c/../elsewhere")), "");
    }

    void everyStoredNameHasATextOfItsOwn()
    {
        const QList<QByteArray> pieces{"a",    "\\",       "\"",           "受",     "𠮷",
                                       "⧵",    "\uF08E",   "\uFFFD",       "\uFEFF", "\uFFFF",
                                       "\x8E", "\xE5\x8F", "\xED\xA0\x80", "\xFF",   "\xC0\xAF"};
        QRandomGenerator random(7);
        for (int round = 0; round < 3000; ++round) {
            QByteArray stored;
            for (int count = random.bounded(1, 5); count > 0; --count)
                stored += pieces[random.bounded(pieces.size())];
            const QString name = DecodeFileName(stored);
            QVERIFY(!name.contains('\\'));
            QCOMPARE(EncodeFileName(name), stored);
        }
        QCOMPARE(DecodeFileName("受注\\\xFF𠮷"), "受注⧵\uF0FF𠮷");
    }

    void findFirst_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("found");

        const auto row = [](const char* pattern, int mask, const char* found) {
            QTest::addRow("%s with %d", pattern, mask) << pattern << mask << found;
        };
        row("*.txt", 0, "a.TXT");
        row("*.txt", faHidden, ".secret.txt");
        row("readme", 0, "readme");
        row("README", 0, "README");
        row("ReadMe", 0, "README");
        row("re*", 0, "readme");
        row("readme.*", 0, "readme");
        row("*.*", 0, "a.TXT");
        row("?.csv", 0, "𠮷.csv");
        row("x*y", 0, "x*y");
        row("[ab].txt", 0, "");
        row("sub", 0, "");
        row("sub", faDirectory, "Sub");
        row("SUB\\*.*", faAnyFile, "inner");
        row("empty\\*.*", faAnyFile, "");
        row("locked", 0, "locked");
        row("dangling", faDirectory, "");
        row("dangling", faSysFile, "dangling");
        row("", faAnyFile, "");
        row("*o*o*o*o*o*o*o*o*o*o*o*o*o*o*o*o*o*o*o*o*p", 0, "");
    }

    void findFirst()
    {
        QFETCH(QString, pattern);
        QFETCH(int, mask);
        ScratchDrive drive({"b.txt", "a.TXT", ".secret.txt", "README", "readme", "𠮷.csv", "x!y", "x*y",
                            "Sub/inner", "empty/", "locked", QByteArray(200, 'o')});
        drive.Restrict("c/locked", 0444);
        drive.Link("c/dangling", "nowhere");
        QTEST(Folder::Root("C:").FindFirst(pattern, mask), "found");
    }

    void permissionsAreThoseOfTheUser()
    {
        ScratchDrive drive({"closed/inner/", "theirs", "ours"});
        drive.Restrict("c/closed", 0);
        drive.Restrict("c/ours", 0666);
        // Somebody may write it, but not its owner.
        drive.Restrict("c/theirs", 0464);
        const auto user = ScratchDrive::AsOrdinaryUser();

        const Folder root = Folder::Root("C:");
        QCOMPARE(root.SubFolders(faDirectory), QStringList{"closed"});
        QCOMPARE(root.Child("closed").SubFolders(faAnyFile), QStringList());
        QCOMPARE(root.FindFirst("ours", 0), "ours");
        QCOMPARE(root.FindFirst("theirs", 0), "theirs");
    }
};

QTEST_GUILESS_MAIN(DrivesTest)
#include "DrivesTest.moc"
