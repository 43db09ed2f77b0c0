/*
 * Writes zip archives field by field, either with stored entries or with one deflated run of
 * zeros. Both ways prepare entries and their bodies in matching order, and one function then lays
 * out the local headers with the bodies, the directory and the end record. Sizes and checksums are
 * taken from the entries as given.
 */
#include "support/zips.h"

#include <zlib.h>

#include <stdexcept>

namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50, kCentralHeader = 0x02014b50, kEndOfDirectory = 0x06054b50;
constexpr std::uint16_t kStored = 0, kDeflated = 8, kVersion = 20, kUtf8Names = 1 << 11;
constexpr std::uint32_t kChunk = 1 << 20;

// Lowest byte first, as zip files have it: 0x04034b50 in four bytes becomes 50 4B 03 04. Bytes of
// the value beyond the count are dropped.
void put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char(value >> (8 * i) & 0xFF);
}

struct Entry {
    std::string name;
    std::uint16_t method;
    std::uint32_t crc, packedSize, size;
};

/// The header of an entry, its local one or the one in the directory, which also tells where the local one is.
std::string header(const Entry& entry, std::uint32_t localAt, bool central) {
    std::string out;
    put(out, central ? kCentralHeader : kLocalHeader, 4);
    // The directory's form has one more version field ahead of those that both forms share.
    if (central) put(out, kVersion, 2);
    for (const std::uint64_t field : {std::uint64_t(kVersion), std::uint64_t(kUtf8Names), std::uint64_t(entry.method)})
        put(out, field, 2);
    put(out, 0, 4);  // The time and date.
    put(out, entry.crc, 4);
    put(out, entry.packedSize, 4);
    put(out, entry.size, 4);
    put(out, entry.name.size(), 2);
    put(out, 0, 2);  // No extra field.
    if (central) {
        for (const int bytes : {2, 2, 2, 4}) put(out, 0, bytes);  // No comment; disk 0; no attributes.
        put(out, localAt, 4);
    }
    return out + entry.name;
}

std::string archive(const std::vector<Entry>& entries, const std::vector<std::string>& bodies) {
    std::string out, directory;
    for (size_t i = 0; i < entries.size(); ++i) {
        // The directory entry comes first, while the length of the output is still the offset at
        // which the local header will begin.
        directory += header(entries[i], std::uint32_t(out.size()), true);
        out += header(entries[i], 0, false) + bodies[i];
    }
    const auto directoryAt = out.size();
    out += directory;
    put(out, kEndOfDirectory, 4);
    put(out, 0, 4);  // This disk and the directory's.
    // The field has 16 bits, so without the limit 65,536 entries would be written as 0.
    put(out, std::min<size_t>(entries.size(), 0xFFFF), 2);
    put(out, std::min<size_t>(entries.size(), 0xFFFF), 2);
    put(out, directory.size(), 4);
    put(out, directoryAt, 4);
    put(out, 0, 2);
    return out;
}

}  // namespace

std::string zipOf(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<Entry> entries;
    std::vector<std::string> bodies;
    for (const auto& [name, bytes] : files) {
        const auto crc = std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
        entries.push_back({name, kStored, crc, std::uint32_t(bytes.size()), std::uint32_t(bytes.size())});
        // Names are neither compared nor sorted, so a repeated name gives two entries, in the
        // order given.
        bodies.push_back(bytes);
    }
    return archive(entries, bodies);
}

std::string zipOfZeros(const std::string& name, std::uint32_t size) {
    // After a full flush the deflater refers to nothing before it, so each chunk of zeros packs to the same bytes.
    const std::string zeros(kChunk, '\0');
    z_stream stream{};
    // Negative window bits make a raw deflate stream, without zlib's own header and trailer, which
    // is what a zip entry holds.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("no deflater");
    std::string packedChunk(kChunk, '\0'), end(kChunk, '\0');
    const auto pack = [&](std::string& into, std::uint32_t length, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = length;
        stream.next_out = reinterpret_cast<Bytef*>(into.data());
        stream.avail_out = uInt(into.size());
        deflate(&stream, flush);
        // Cuts the buffer to what was written. The buffer must come in at full size, since its
        // size is the room offered to the deflater.
        into.resize(into.size() - stream.avail_out);
    };
    pack(packedChunk, kChunk, Z_FULL_FLUSH);
    std::string body;
    uLong crc = crc32(0, Z_NULL, 0);
    const uLong chunkCrc = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), kChunk);
    for (std::uint32_t done = kChunk; done <= size; done += kChunk) {
        body += packedChunk;
        // Gives the checksum of the joined data from two checksums and the second length, so that
        // the zeros need not be read again for each chunk.
        crc = crc32_combine(crc, chunkCrc, kChunk);
    }
    // A size of 2.5 MiB takes two whole chunks and a rest of 524,288 bytes. When the rest is 0,
    // the finishing call still has to write the block that closes the stream.
    const std::uint32_t rest = size % kChunk;
    pack(end, rest, Z_FINISH);
    body += end;
    crc = crc32(crc, reinterpret_cast<const Bytef*>(zeros.data()), rest);
    deflateEnd(&stream);
    return archive({{name, kDeflated, std::uint32_t(crc), std::uint32_t(body.size()), size}}, {body});
}
