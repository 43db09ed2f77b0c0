#include "engine/io/bundle.h"

#include <fmt/core.h>
#include <zip.h>

#include "engine/core/device.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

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
    int error = 0;
    archive_ = zip_open(file_.c_str(), ZIP_RDONLY, &error);
    if (!archive_) throw ContentError(fmt::format("{}: cannot open the bundle ({})", file_.string(), describe(error)));
}

Bundle::~Bundle() { zip_discard(archive_); }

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
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive_, 0); ++i) {
        if (const char* name = zip_get_name(archive_, i, 0)) found.emplace_back(name);
    }
    return found;
}

bool Bundle::has(const std::string& name) const { return zip_name_locate(archive_, name.c_str(), 0) >= 0; }

std::string Bundle::read(const std::string& name) const {
    if (!has(name)) throw ContentError(fmt::format("{}: no asset \"{}\"", file_.string(), name));

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> asset(zip_fopen(archive_, name.c_str(), 0), zip_fclose);
    std::string bytes;
    char chunk[1 << 15];
    zip_int64_t count = -1;
    // Reading on to the end is what makes libzip verify the checksum.
    while (asset && (count = zip_fread(asset.get(), chunk, sizeof chunk)) > 0) bytes.append(chunk, count);
    if (count < 0) throw ContentError(fmt::format("{}: the asset \"{}\" is damaged", file_.string(), name));
    return bytes;
}

Bundle& builtInResources() { return BuiltIn::get().bundle; }

}  // namespace engine
