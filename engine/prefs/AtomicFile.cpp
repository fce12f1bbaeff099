/*
 * Replaces a file whole by way of a temporary neighbour, and moves or copies an unusable file to a
 * stamped name. Write and TempFiles build on the same suffix, so the names one creates are the
 * names the other finds. In Write the order carries the guarantee: the contents are synced before
 * the rename, or a crash could leave the file's name on data that never reached the disk. Write
 * and SetAside sync the folder last, and set error only when they fail.
 */
#include "engine/prefs/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

uint64_t syncCount = 0;

int Sync(int fd) {
    // Counted before the call, so failed syncs are included.
    ++syncCount;
    return ::fsync(fd);
}

constexpr std::string_view kTempSuffix = ".tmp";

std::string Reason(const char* what, const std::filesystem::path& path, int error) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

bool WriteAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal arrived before any byte was taken, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take less than asked: with 10 bytes left and 4 taken, the next pass starts 4
        // bytes on with 6 left.
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Makes a rename inside the folder durable. Some filesystems refuse fsync on a folder; the rename
// itself has happened by then, so that is not treated as a failed write.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    Sync(fd);
    ::close(fd);
}

std::string UtcStamp(SystemTimePoint utcNow) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utcNow);
    std::tm parts{};
    ::gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

} // namespace

std::vector<std::filesystem::path> AtomicFile::TempFiles(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> found;
    const std::string prefix = file.filename().string() + std::string(kTempSuffix);
    const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    std::error_code ec;
    // A folder that cannot be opened sets ec and ends the loop at once, giving an empty list.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For prefs.json this accepts prefs.json.tmp and prefs.json.tmp-a1b2c3, but neither
        // prefs.json.tmpx nor a bare prefs.json.tmp- with nothing after the dash.
        if (name != prefix && !(name.size() > prefix.size() + 1 && name.starts_with(prefix) && name[prefix.size()] == '-'))
            continue;
        std::error_code typeError;
        // symlink_status does not follow links, so a link to a folder is still listed.
        if (it->symlink_status(typeError).type() == std::filesystem::file_type::directory) continue;
        found.push_back(it->path());
    }
    return found;
}

size_t AtomicFile::RemoveStaleTempFiles(const std::filesystem::path& file) {
    size_t removed = 0;
    for (const std::filesystem::path& temp : TempFiles(file)) {
        std::error_code ec;
        // remove answers false for a file already gone as well as on error, so the count holds
        // real deletions only.
        if (std::filesystem::remove(temp, ec)) ++removed;
    }
    return removed;
}

uint64_t AtomicFile::SyncCount() { return syncCount; }

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view contents, std::string& error) {
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create the folder " + folder.string() + ": " + ec.message();
            return false;
        }
    }
    // mkostemp creates the name exclusively (O_EXCL), so a stale file or folder cannot be reused.
    std::string tempName = file.string();
    tempName += kTempSuffix;
    tempName += "-XXXXXX";
    const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    // Built after the call because mkostemp writes the chosen name into tempName.
    const std::filesystem::path temp(tempName);
    if (fd < 0) {
        error = Reason("cannot create", temp, errno);
        return false;
    }
    // mkostemp makes the file private to its owner; the store's file is readable like any other.
    bool written = ::fchmod(fd, 0644) == 0 && WriteAll(fd, contents);
    if (written && Sync(fd) != 0) written = false;
    // Saved now, since close and unlink may change errno.
    int failure = written ? 0 : errno;
    // close can report a late write error; an earlier failure keeps its own reason.
    if (::close(fd) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (!written) {
        error = Reason("cannot write", temp, failure);
        ::unlink(temp.c_str());
        return false;
    }
    // rename swaps the name in one step only within one filesystem, hence the temporary beside the
    // file.
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = Reason("cannot rename the new file over", file, errno);
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::filesystem::path AtomicFile::SetAside(const std::filesystem::path& file, SystemTimePoint utcNow, bool keepOriginal,
                                           std::string& error) {
    std::filesystem::path base = file;
    base += ".corrupt-" + UtcStamp(utcNow);
    std::filesystem::path target = base;
    std::error_code ec;
    // Looks at the link itself, so a dangling link also counts as a taken name.
    for (int attempt = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++attempt) {
        // Starts again from base, so a third file in the same second ends in -3 and not -2-3.
        target = base;
        target += '-';
        target += std::to_string(attempt);
    }
    if (keepOriginal)
        std::filesystem::copy_file(file, target, std::filesystem::copy_options::none, ec);
    else
        std::filesystem::rename(file, target, ec);
    // Both calls clear ec on success, so nothing is left over from the search for a free name.
    if (ec) {
        error = std::string(keepOriginal ? "cannot copy " : "cannot rename ") + file.string() + " to " +
                target.string() + ": " + ec.message();
        return {};
    }
    SyncFolder(file.parent_path());
    return target;
}

} // namespace engine
