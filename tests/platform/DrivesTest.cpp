/*
 * Checks how a Unix mount table is presented as drives with letters, and what is built on that:
 * path conversion, file names, searches and the network of shares. Most tests set up folders and
 * mounts in a ScratchDrive and read the outcome through the platform's functions. Letters are
 * recorded in config/kivaro/drive-letters, so the tests about them call Restart between changes to
 * see what a later run makes of that record.
 */
#include <kivaro/platform/drives/DrivePaths.h>
#include <kivaro/platform/drives/FileNames.h>
#include <kivaro/platform/drives/Folder.h>

#include "support/ScratchDrive.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Kivaro::Platform;

namespace {

// Shows each drive as its letter and the last part of its mount point: C: on the folder c gives
// "Cc". A drive that got no letter shows the folder name alone.
QStringList Letters()
{
    QStringList letters;
    for (const TDrive& drive : Drives())
        letters.append((drive.Letter.isNull() ? "" : QString(drive.Letter)) +
                       QString(drive.Mount.MountPoint).section('/', -1));
    return letters;
}

// Walks the network depth first, each name followed by those below it; nullptr asks for the top
// level. An enumeration without a value counts as empty and ends that branch.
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
    // Besides system mounts, the table holds a second mount of a device, folders of a device
    // mounted on their own, and read-only tmpfs mounts, and none of these becomes a drive.
    // /bootleg stays although it begins like /boot, so paths have to be compared by whole parts.
    void onlyMountsWithUserFilesAreDrives()
    {
        // Mount id, parent, device, folder of the device, mount point, options, optional fields, a dash,
        // type, source and the options of the file system.
        const QList<TMount> mounts = ParseMountTable(R"(21 1 0:50 / / rw shared:1 - overlay overlay rw
22 21 0:4 / /proc rw - proc proc rw
23 21 0:20 / /tmp rw,nosuid shared:2 - tmpfs tmpfs rw
24 21 0:21 / /run/user/1000 rw - tmpfs tmpfs rw
25 21 202:1 / /boot/efi rw - vfat /dev/xvdq1 rw
26 21 202:2 / /bootleg rw - ext4 /dev/xvdq2 rw
27 21 7:3 / /snap/core/17 ro - squashfs /dev/loop3 ro
28 24 202:17 / /run/media/sato/MY\040KEY rw - vfat /dev/xvdr1 rw
29 21 11:0 / /media/cdrom0 ro - iso9660 /dev/sr0 ro
30 21 0:22 / /mnt/idle rw - autofs systemd-1 rw
31 21 202:33 / /home rw - ext4 /dev/xvds1 rw
32 31 0:23 / /home rw - nfs4 nas:/export rw
33 21 0:24 / /mnt/sales rw - cifs //tokyo/Sales\0402 rw,username=sato,domain=HQ
34 21 0:25 / /mnt/docs rw - smb3 \134\134osaka\134docs rw
35 21 0:26 / /mnt/year rw - cifs //osaka/docs/2024 rw
36 21 0:27 / /mnt/masked ro,nosuid - tmpfs none ro,size=4k
37 21 0:28 / /mnt/cover rw - tmpfs none ro
38 21 202:2 /orders /srv/orders rw - ext4 /dev/xvdq2 rw
39 21 202:2 / /mnt/bootleg rw - ext4 /dev/xvdq2 rw
40 21 0:50 /work /srv/work rw - overlay overlay rw
41 21 202:33 / /mnt/old\040home rw - ext4 /dev/xvds1 rw
42 23 0:29 / /tmp/.mount_AppXyz ro - fuse.AppXyz AppXyz ro
43 21 0:30 / /dev/shm rw - tmpfs tmpfs rw
44 24 0:31 / /run/user/1000/doc rw - fuse.portal portal rw
45 21 0:4 net:[4026532] /run/netns/guest rw - nsfs nsfs rw
46 21 0:32 / /home/sato/mnt rw - fuse.sshfs sato@far:/ rw
48 21 202:49 / /srv/secret rw - ext4 /dev/xvdt1 rw
49 48 0:34 / /srv/secret ro - tmpfs none rw
not a line of the table
47 21 0:33 / /cut short
)");
        // Indexed by the number of the TDriveKind, so the order has to follow that enumeration.
        const QStringList kinds{"removable", "fixed", "remote", "cd", "ram"};
        QStringList found;
        for (const TMount& mount : mounts) {
            const QStringList words{mount.MountPoint, kinds[int(mount.Kind)], mount.Share, mount.Domain};
            // A mount without share and domain leaves blanks at the end of the joined text, which
            // trimmed() removes.
            found.append(words.join(' ').trimmed());
        }
        // The remote mount on /home hides the disk mounted there before, so that disk is found at
        // its other place, /mnt/old home. An escape has exactly three octal digits: Sales\0402 is
        // "Sales 2". A source deeper than a share, //osaka/docs/2024, yields no share name, and a
        // share without a domain option gets WORKGROUP.
        QCOMPARE(found,
                 QStringList({"/ fixed", "/tmp ram", "/bootleg fixed", "/run/media/sato/MY KEY removable",
                              "/media/cdrom0 cd", "/home remote", R"(/mnt/sales remote \\tokyo\Sales 2 HQ)",
                              R"(/mnt/docs remote \\osaka\docs WORKGROUP)", "/mnt/year remote",
                              "/mnt/old home fixed", "/home/sato/mnt remote"}));
    }

    void theRootIsADriveEvenWithoutALineOfItsOwn()
    {
        for (const char* table : {"", "22 21 0:4 / /proc rw - proc proc rw\n",
                                  "31 21 202:33 / /home rw - ext4 /dev/xvds1 rw\n"}) {
            // value(0) gives a default mount for an empty list, so a missing root fails the
            // comparison instead of reading past the end.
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

        // The folder D: stood for is gone from the table. The new one gets F:, and D: leads
        // nowhere for the rest of the run.
        drive.Mounts[1].MountPoint = drive.Path("new");
        QCOMPARE(Letters(), QStringList({"Cc", "Estays", "Fnew"}));
        QCOMPARE(ToLocalPath("D:\\"), "");

        // G: to Z: are 20 letters, so they go to more0 up to more19. The other ten mounts get
        // none, although D: is unused.
        for (int i = 0; i < 30; ++i)
            drive.Mount("more" + QByteArray::number(i), TDriveKind::Fixed);
        QCOMPARE(MountPointOf("z:"), drive.Path("more19"));
        QVERIFY(Drives().last().Letter.isNull());
    }

    void aMountKeepsItsLetterFromOneRunToTheNext()
    {
        ScratchDrive drive;
        // A new mount may come anywhere in the table.
        const auto mount = [&](const QByteArray& name) {
            drive.Mount(name, TDriveKind::Fixed);
            // The first mount, which has C:, keeps its place; the rest are sorted by path, as if
            // the table had been read in another order.
            std::sort(drive.Mounts.begin() + 1, drive.Mounts.end(),
                      [](const TMount& a, const TMount& b) { return a.MountPoint < b.MountPoint; });
        };
        const auto unmount = [&](const QByteArray& name) {
            drive.Mounts.removeIf([&](const TMount& m) { return m.MountPoint == drive.Path(name); });
        };
        mount("orders");
        mount("usb");
        QCOMPARE(Letters(), QStringList({"Cc", "Dorders", "Eusb"}));

        // backup sorts before orders and usb, so letters dealt out anew in table order would shift
        // both of them.
        mount("backup");
        drive.Restart();
        QCOMPARE(Letters(), QStringList({"Cc", "Dorders", "Eusb", "Fbackup"}));
        QVERIFY(QFile::exists(drive.Path("config/kivaro/drive-letters")));

        // A letter waits for its mount to come back.
        unmount("orders");
        mount("archive");
        drive.Restart();
        QCOMPARE(Letters(), QStringList({"Cc", "Eusb", "Fbackup", "Garchive"}));
        mount("orders");
        drive.Restart();
        QCOMPARE(Letters(), QStringList({"Cc", "Dorders", "Eusb", "Fbackup", "Garchive"}));

        // What another application of the user gave counts as well.
        QFile file(drive.Path("config/kivaro/drive-letters"));
        // A record is a letter, a blank and the mount point with percent escapes. The line that is
        // not a record is passed over, and R: is taken by a folder that is not mounted.
        QVERIFY(file.open(QIODevice::Append));
        file.write("Q " + drive.Path("other") + "\nnot a record\nR /mnt/old%20home\n");
        file.close();
        mount("other");
        drive.Restart();
        QCOMPARE(Letters().last(), "Qother");

        // When no letter is left that no mount has had, the mount gone longest gives up its own.
        for (int i = 0; i < 17; ++i)
            mount("more" + QByteArray::number(i));
        drive.Restart();
        // H: to P: and S: to Z: are 17 letters, just enough. The names sort as text, more16 before
        // more2, so more9 comes last and gets Z:.
        QCOMPARE(Letters().last(), "Zmore9");
        unmount("usb");
        drive.Restart();
        QVERIFY(!Letters().contains("Eusb"));
        unmount("backup");
        mount("new");
        drive.Restart();
        // The folder recorded for R: was not mounted in any of these runs, so its letter goes
        // before those of usb and backup.
        QCOMPARE(MountPointOf("R:"), drive.Path("new"));
        mount("latest");
        drive.Restart();
        // usb went one restart earlier than backup, so E: is given up before F:.
        QCOMPARE(MountPointOf("E:"), drive.Path("latest"));
        mount("usb");
        drive.Restart();
        // The old letter of usb now belongs to latest, so usb is treated as new and takes the one
        // backup left.
        QCOMPARE(MountPointOf("F:"), drive.Path("usb"));

        // A mount that comes back goes before a new one, even when it is the one gone longest.
        unmount("orders");
        drive.Restart();
        QCOMPARE(MountPointOf("D:"), "");
        // aaa stands before orders in the table and D: is the only letter to be had. Known mounts
        // therefore have to be served first, and aaa goes without.
        mount("aaa");
        mount("orders");
        drive.Restart();
        QCOMPARE(MountPointOf("D:"), drive.Path("orders"));
        QVERIFY(Drives().last().Letter.isNull());
    }

    void aConfigurationThatCannotBeWrittenStillKeepsTheLetters()
    {
        ScratchDrive drive;
        drive.Mount("orders", TDriveKind::Fixed);
        QCOMPARE(Letters(), QStringList({"Cc", "Dorders"}));

        // D: has to be given before the folder is closed to writing, which is why Letters() was
        // called above.
        drive.Restrict("config/kivaro", 0555);
        // The superuser may write in spite of the mode bits, so under that account the closed
        // folder would change nothing.
        const auto user = ScratchDrive::AsOrdinaryUser();
        // A new mount, first in the table.
        drive.Mounts.insert(1, {drive.Path("archive"), TDriveKind::Fixed});
        drive.Restart();
        QCOMPARE(Letters(), QStringList({"Cc", "Dorders", "Earchive"}));
    }

    // Shares are grouped by domain and then by server, each level sorted. Server names are
    // compared without regard to case, so both spellings of tokyo come under one. The second mount
    // of \\tokyo\sales adds nothing, and its domain Guests, which has no other share, does not
    // appear.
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

        // Each pair must hold in both directions. A backslash within a stored name is shown as the
        // similar ⧵, because the real one separates folders. usb2 must not be taken for something
        // on the mount usb.
        const std::pair<QString, QByteArray> pairs[]{{"C:\\", "c/"},
                                                     {"C:\\Home\\受注\\", "c/Home/受注/"},
                                                     {"C:\\Home\\new.txt", "c/Home/new.txt"},
                                                     {"C:\\a⧵b", "c/a\\b"},
                                                     {"C:\\usb2", "c/usb2"},
                                                     {"C:\\usb\\x", "c/usb/x"}};
        for (const auto& [drivePath, entry] : pairs) {
            QCOMPARE(ToLocalPath(drivePath), drive.Path(entry));
            QCOMPARE(ToDrivePath(drive.Path(entry)), drivePath);
        }
        // An existing folder is found whatever the case and given in its stored spelling; New does
        // not exist and stays as written.
        QCOMPARE(ToLocalPath("c:\\HOME\\New"), drive.Path("c/Home/New"));
        QCOMPARE(ToLocalPath(R"(\\TOKYO\SALES\a.txt)"), drive.Path("share/a.txt"));
        // A drive of a kind that is listed names what lies on it.
        QCOMPARE(ToLocalPath("D:\\x"), drive.Path("c/usb/x"));
        QCOMPARE(ToDrivePath(drive.Path("c/usb/x"), {TDriveKind::Removable}), "D:\\x");
        QCOMPARE(ToDrivePath(drive.Path("c/usb"), {TDriveKind::Removable}), "D:\\");
        QCOMPARE(ToDrivePath(drive.Path("c/usb"), {TDriveKind::Remote}), "C:\\usb");
        QCOMPARE(ToDrivePath(drive.Path("share/a.txt"), {TDriveKind::Remote}), "E:\\a.txt");
        QCOMPARE(ToDrivePath(drive.Path("share/a.txt")), "");

        // The last entry names an existing folder whose stored bytes are not UTF-8. It has no
        // local path as text, yet Folder can reach it.
        for (const char* nowhere : {"", "Q:\\etc", "\\etc", "/etc", R"(\\tokyo)", "C:\\\uF08E\uF0F3"})
            QCOMPARE(ToLocalPath(nowhere), "");
        QVERIFY(Folder::At("C:\\\uF08E\uF0F3").Exists());
        // By its beginning the path lies on C:, but the two dots lead out of it again.
        QCOMPARE(ToDrivePath(drive.Path("c/../elsewhere")), "");
    }

    void everyStoredNameHasATextOfItsOwn()
    {
        // The pieces include those that invite confusion: ⧵ and U+F08E, which are also what a
        // backslash and the lone byte 8E turn into, as well as cut, overlong and surrogate
        // sequences. Joined pieces can complete a character, as E5 8F followed by 8E does.
        const QList<QByteArray> pieces{"a",    "\\",       "\"",           "受",     "𠮷",
                                       "⧵",    "\uF08E",   "\uFFFD",       "\uFEFF", "\uFFFF",
                                       "\x8E", "\xE5\x8F", "\xED\xA0\x80", "\xFF",   "\xC0\xAF"};
        // The fixed seed makes a failure come back on the next run.
        QRandomGenerator random(7);
        for (int round = 0; round < 3000; ++round) {
            QByteArray stored;
            for (int count = random.bounded(1, 5); count > 0; --count)
                stored += pieces[random.bounded(pieces.size())];
            const QString name = DecodeFileName(stored);
            QVERIFY(!name.contains('\\'));
            QCOMPARE(EncodeFileName(name), stored);
        }
        // A byte that is not part of valid UTF-8 becomes U+F000 plus its value, so FF is U+F0FF.
        QCOMPARE(DecodeFileName("受注\\\xFF𠮷"), "受注⧵\uF0FF𠮷");
    }

    void findFirst_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("found");

        const auto row = [](const char* pattern, int mask, const char* found) {
            // The mask is part of the row's name because some patterns occur with more than one
            // mask.
            QTest::addRow("%s with %d", pattern, mask) << pattern << mask << found;
        };
        row("*.txt", 0, "a.TXT");
        // Hidden, directory and system entries are found only when the mask admits them. It admits
        // ordinary files as well, so here .secret.txt comes ahead of a.TXT.
        row("*.txt", faHidden, ".secret.txt");
        row("readme", 0, "readme");
        row("README", 0, "README");
        // README and readme lie side by side. A name in its exact spelling finds its own file;
        // this one fits neither and gets README.
        row("ReadMe", 0, "README");
        row("re*", 0, "readme");
        row("readme.*", 0, "readme");
        row("*.*", 0, "a.TXT");
        // The character takes two UTF-16 units but has to count as one for the question mark.
        row("?.csv", 0, "𠮷.csv");
        // x!y fits the pattern too, but the file whose name equals the pattern wins.
        row("x*y", 0, "x*y");
        // Brackets are no wildcards; if they were, a.TXT would be found.
        row("[ab].txt", 0, "");
        row("sub", 0, "");
        row("sub", faDirectory, "Sub");
        // The folder part is matched without regard to case and is left out of the result. The
        // name inner also shows that *.* does not ask for a dot.
        row("SUB\\*.*", faAnyFile, "inner");
        row("empty\\*.*", faAnyFile, "");
        row("locked", 0, "locked");
        row("dangling", faDirectory, "");
        row("dangling", faSysFile, "dangling");
        row("", faAnyFile, "");
        // The folder has a file name of 200 times o. A matcher that tried every way to share them
        // among the stars would practically never finish.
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
        // Listing a folder by name takes rights to its parent only; what is inside it then comes
        // back as an empty list, not as an error.
        QCOMPARE(root.SubFolders(faDirectory), QStringList{"closed"});
        QCOMPARE(root.Child("closed").SubFolders(faAnyFile), QStringList());
        QCOMPARE(root.FindFirst("ours", 0), "ours");
        QCOMPARE(root.FindFirst("theirs", 0), "theirs");
    }
};

QTEST_GUILESS_MAIN(DrivesTest)
#include "DrivesTest.moc"
