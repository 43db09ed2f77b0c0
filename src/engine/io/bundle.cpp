#include "engine/io/bundle.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <cerrno>
#include <fstream>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/core/device.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The end of a ZIP file, as libzip looks for it: a record of 22 bytes, a comment of up to 64 KiB after it, and before
/// it the room for a record that points to a ZIP64 directory.
constexpr std::string_view kEndSignature = "PK\x05\x06", kZip64LocatorSignature = "PK\x06\x07";
constexpr size_t kEndRecord = 22;
constexpr size_t kLongestComment = 0xFFFF;
constexpr size_t kZip64Locator = 20;
/// The fields of the end record that say where the directory is and how much of it there is.
constexpr size_t kDisksAt = 4, kEntriesOnDiskAt = 8, kEntriesAt = 10, kDirectoryBytesAt = 12, kDirectoryAt = 16;
/// A directory's record of an entry is 46 bytes with its name and extra fields; ours take less than 100.
constexpr std::uint64_t kLargestDirectoryRecord = 1024;
constexpr std::uint64_t kLargestDirectory = kMostBundleEntries * kLargestDirectoryRecord;

/// What an end record says of the directory that libzip would read for it.
struct EndRecord {
    std::uint64_t entries = 0;
    std::uint64_t directoryBytes = 0;
    bool zip64 = false;
};

std::uint64_t littleEndian(std::string_view bytes, size_t at, size_t count) {
    std::uint64_t value = 0;
    for (size_t i = count; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The end of the file, as much of it as libzip searches, and where that begins; nothing when it cannot be read, for
/// zip_open to say why.
std::optional<std::pair<std::string, std::uint64_t>> tailOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    if (size < 0) return std::nullopt;
    const auto length = std::min<std::streamoff>(size, kZip64Locator + kEndRecord + kLongestComment);
    std::string tail(size_t(length), '\0');
    in.seekg(size - length);
    if (!in.read(tail.data(), length)) return std::nullopt;
    return std::pair{std::move(tail), std::uint64_t(size - length)};
}

/// Every record in the tail that libzip would take for the end of the directory. It reads the directory of each that it
/// finds there, not only of the last, to keep the most consistent, so every one is held to the caps.
std::vector<EndRecord> endRecordsIn(std::string_view tail, std::uint64_t tailOffset) {
    std::vector<EndRecord> records;
    for (size_t at = tail.find(kEndSignature); at != std::string_view::npos && at + kEndRecord <= tail.size();
         at = tail.find(kEndSignature, at + 1)) {
        const bool zip64 = at >= kZip64Locator && tail.substr(at - kZip64Locator).starts_with(kZip64LocatorSignature);
        const std::uint64_t disks = littleEndian(tail, at + kDisksAt, 4);
        const std::uint64_t onThisDisk = littleEndian(tail, at + kEntriesOnDiskAt, 2);
        const std::uint64_t entries = littleEndian(tail, at + kEntriesAt, 2);
        const std::uint64_t bytes = littleEndian(tail, at + kDirectoryBytesAt, 4);
        const std::uint64_t offset = littleEndian(tail, at + kDirectoryAt, 4);
        // These libzip passes over: it reads no directory for them.
        if (!zip64 && (disks != 0 || onThisDisk != entries || offset + bytes > tailOffset + at)) continue;
        records.push_back({entries, bytes, zip64});
    }
    return records;
}

std::string mebibytes(std::uint64_t bytes) { return fmt::format("{} MiB", bytes >> 20); }

/// Running out of memory is no fault of the bundle's, and is reported as what it is.
int unlessOutOfMemory(int code) {
    if (code == ZIP_ER_MEMORY) throw std::bad_alloc();
    return code;
}

/// The same of an error that libzip keeps, whose inflater may be what ran out of memory.
void unlessOutOfMemory(zip_error_t* error) {
    unlessOutOfMemory(zip_error_code_zip(error));
    if (zip_error_code_zip(error) == ZIP_ER_ZLIB && zip_error_code_system(error) == Z_MEM_ERROR) throw std::bad_alloc();
}

/// A bundle that cannot be opened because the machine lets the process open no more files is no fault of the
/// bundle's, and is reported as what it is.
void unlessDeniedFiles(const std::filesystem::path& file) {
    const int opened = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const int cause = errno;
    if (opened >= 0) {
        close(opened);
        return;
    }
    if (cause == EMFILE || cause == ENFILE || cause == ENOMEM)
        throw std::system_error(cause, std::generic_category(), file.string() + ": cannot open the bundle");
}

struct BuiltIn : Service<BuiltIn> {
    Bundle bundle{Device::get().assetsFolder / "builtin.bundle"};
};

std::string describe(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

bool alreadyCompressed(const std::string& name) {
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".mp3");
}

}  // namespace

Bundle::Bundle(std::filesystem::path file) : file_(std::move(file)) {
    // libzip builds its whole directory in memory as it opens a bundle, so the directory is measured first.
    checkEndOfDirectory();
    int error = 0;
    archive_.reset(zip_open(file_.c_str(), ZIP_RDONLY, &error));
    if (!archive_ && error == ZIP_ER_OPEN) unlessDeniedFiles(file_);
    if (!archive_) refuse(fmt::format("cannot open the bundle ({})", describe(unlessOutOfMemory(error))));
    checkEntries();
}

void Bundle::Discard::operator()(zip* archive) const { zip_discard(archive); }

void Bundle::refuse(const std::string& complaint) const {
    throw ContentError(fmt::format("{}: {}", file_.string(), complaint));
}

void Bundle::refuseOverCap(const std::string& complaint) const {
    throw OverCapError(fmt::format("{}: {}", file_.string(), complaint));
}

void Bundle::checkEndOfDirectory() const {
    const auto tail = tailOf(file_);
    if (!tail) return;
    for (const EndRecord& record : endRecordsIn(tail->first, tail->second)) {
        if (record.zip64) refuseOverCap("the bundle has a ZIP64 directory, which no bundle needs");
        if (record.entries > kMostBundleEntries) {
            refuseOverCap(fmt::format("the bundle lists {} entries, more than the {} that a bundle may hold",
                                      record.entries, kMostBundleEntries));
        }
        if (record.directoryBytes > kLargestDirectory) {
            refuseOverCap(fmt::format("the bundle's directory is {} bytes, more than the {} that {} entries could need",
                                      record.directoryBytes, kLargestDirectory, kMostBundleEntries));
        }
    }
}

void Bundle::checkEntries() const {
    const zip_int64_t entries = zip_get_num_entries(archive_.get(), 0);
    if (entries > kMostBundleEntries) {
        refuseOverCap(fmt::format("the bundle lists {} entries, more than the {} that a bundle may hold", entries,
                                  kMostBundleEntries));
    }
    std::uint64_t inflated = 0;
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive_.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            refuse(fmt::format("the bundle's directory is damaged at entry {}", i));
        if (stat.size > kLargestBundleEntry) {
            refuseOverCap(fmt::format("the asset \"{}\" inflates to {} bytes, more than the {} that an asset may",
                                      (stat.valid & ZIP_STAT_NAME) ? stat.name : "", stat.size,
                                      mebibytes(kLargestBundleEntry)));
        }
        inflated += stat.size;
        if (inflated > kLargestInflatedBundle) {
            refuseOverCap(fmt::format("the bundle inflates to more than the {} that a bundle may in all",
                                      mebibytes(kLargestInflatedBundle)));
        }
    }
}

std::string Bundle::archive(const Files& files) {
    // libzip writes nothing at all for an archive without files.
    if (files.empty()) return std::string("PK\x05\x06") + std::string(18, '\0');

    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_source_keep(memory.get());
    zip_t* out = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : files) {
        constexpr zip_uint16_t kFirstOfJanuary1980 = 0x21;
        zip_source_t* content = zip_source_buffer(out, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(out, name.c_str(), content, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(out, index, alreadyCompressed(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        zip_file_set_dostime(out, index, 0, kFirstOfJanuary1980, 0);
    }
    if (zip_close(out) != 0) throw ContentError(fmt::format("cannot make a bundle ({})", zip_strerror(out)));

    zip_source_open(memory.get());
    zip_source_seek(memory.get(), 0, SEEK_END);
    std::string bytes(zip_source_tell(memory.get()), '\0');
    zip_source_seek(memory.get(), 0, SEEK_SET);
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

std::vector<std::string> Bundle::names() const {
    std::vector<std::string> found;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive_.get(), 0); ++i) {
        if (const char* name = zip_get_name(archive_.get(), i, 0)) found.emplace_back(name);
    }
    return found;
}

bool Bundle::has(const std::string& name) const { return zip_name_locate(archive_.get(), name.c_str(), 0) >= 0; }

std::uint64_t Bundle::sizeOf(const std::string& name) const {
    zip_stat_t stat;
    if (zip_stat(archive_.get(), name.c_str(), 0, &stat) != 0) refuse(fmt::format("no asset \"{}\"", name));
    return stat.size;
}

std::string Bundle::read(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), 0);
    if (index < 0) refuse(fmt::format("no asset \"{}\"", name));
    const auto damaged = [&] { refuse(fmt::format("the asset \"{}\" is damaged", name)); };

    zip_stat_t stat;
    zip_stat_index(archive_.get(), index, 0, &stat);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> asset(zip_fopen_index(archive_.get(), index, 0),
                                                                  zip_fclose);
    if (!asset) {
        unlessOutOfMemory(zip_get_error(archive_.get()));
        damaged();
    }
    // No more than the directory says, which the constructor has held to the caps. Reading one byte beyond finds an
    // asset that inflates to more, and reading on to the end is what makes libzip verify the checksum.
    std::string bytes(stat.size, '\0');
    size_t filled = 0;
    zip_int64_t count = 0;
    while (filled < bytes.size() && (count = zip_fread(asset.get(), &bytes[filled], bytes.size() - filled)) > 0)
        filled += size_t(count);
    char beyond = 0;
    if (count >= 0) count = zip_fread(asset.get(), &beyond, 1);
    if (count < 0) unlessOutOfMemory(zip_file_get_error(asset.get()));
    if (count != 0 || filled != bytes.size()) damaged();
    return bytes;
}

Bundle& builtInResources() { return BuiltIn::get().bundle; }

}  // namespace engine
