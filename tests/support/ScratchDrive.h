#pragma once

#include <kivaro/platform/drives/Drives.h>
#include <kivaro/platform/drives/Network.h>

#include <QScopeGuard>
#include <QTemporaryDir>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

/// While it lives, the user's configuration, where the drive letters are kept, is the folder `Path`.
class ScratchConfig
{
    Q_DISABLE_COPY_MOVE(ScratchConfig)

public:
    explicit ScratchConfig(const QByteArray& path) : Path(path) { qputenv("XDG_CONFIG_HOME", path); }

    ~ScratchConfig()
    {
        if (FBefore)
            qputenv("XDG_CONFIG_HOME", *FBefore);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    const QByteArray Path;

private:
    std::optional<QByteArray> FBefore = qEnvironmentVariableIsSet("XDG_CONFIG_HOME")
                                            ? std::optional(qgetenv("XDG_CONFIG_HOME"))
                                            : std::nullopt;
};

/// While it lives, the machine has one drive, C:, which is the folder "c" of a temporary folder, and the
/// user's configuration is the folder "config" beside it.
class ScratchDrive
{
    Q_DISABLE_COPY_MOVE(ScratchDrive)

public:
    /// Creates `entries` on C:, as `Make` does.
    explicit ScratchDrive(const QList<QByteArray>& entries = {})
    {
        Mount("c", Kivaro::Platform::TDriveKind::Fixed);
        for (const QByteArray& entry : entries)
            Make("c/" + entry);
        Restart();
    }

    ~ScratchDrive()
    {
        Kivaro::Platform::SetMountTable({});
        Kivaro::Platform::SetNetwork({});
        for (const QByteArray& path : std::as_const(FRestricted))
            chmod(path.constData(), S_IRWXU);
        // QTemporaryDir cannot remove names that are not UTF-8.
        std::filesystem::remove_all(Path({}).toStdString());
    }

    QByteArray Path(const QByteArray& entry) const { return FTop.path().toUtf8() + '/' + entry; }

    /// As if the application started again: the drives get the letters that they had.
    void Restart()
    {
        Kivaro::Platform::SetMountTable([this] { return Mounts; });
    }

    /// Creates a file, or a folder when `entry` ends in a slash, and the folders above it.
    void Make(const QByteArray& entry) const
    {
        const std::filesystem::path path = Path(entry).toStdString();
        std::filesystem::create_directories(path.parent_path());
        if (path.has_filename())
            std::ofstream{path};
    }

    void Link(const QByteArray& entry, const char* target) const
    {
        std::filesystem::create_symlink(target, Path(entry).toStdString());
    }

    void Restrict(const QByteArray& entry, mode_t mode)
    {
        FRestricted.append(Path(entry));
        chmod(Path(entry).constData(), mode);
    }

    /// Adds a folder to the mount table.
    void Mount(const QByteArray& folder, Kivaro::Platform::TDriveKind kind, const QString& share = {},
               const QString& domain = {})
    {
        Make(folder + '/');
        Mounts.append({Path(folder), kind, share, domain});
    }

    /// Permissions do not bind root. Until the returned guard dies, this thread goes without its
    /// privileges and is merely the owner of the files. Any other user has none to lose.
    [[nodiscard]] static auto AsOrdinaryUser()
    {
        __user_cap_header_struct thisThread{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> held{};
        syscall(SYS_capget, &thisThread, held.data());
        auto dropped = held;
        for (__user_cap_data_struct& word : dropped)
            word.effective = 0;
        syscall(SYS_capset, &thisThread, dropped.data());
        return qScopeGuard([thisThread, held]() mutable { syscall(SYS_capset, &thisThread, held.data()); });
    }

    QList<Kivaro::Platform::TMount> Mounts;

private:
    QTemporaryDir FTop;
    ScratchConfig FConfig{Path("config")};
    QList<QByteArray> FRestricted;
};
