/*
 * Builds small bundles, changes single fields of their ZIP records and checks that opening or
 * reading them ends in the right refusal. The caps on entries, directory and sizes are enforced on
 * opening, from what the directory says; an asset whose bytes do not match its declared size is
 * refused when it is read. The helpers rely on the offsets of the ZIP layout and on an archive
 * without a comment.
 */
#include "engine/io/bundle.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/io/files.h"
#include "support/failure.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// Where the fields are that a test changes: the end record is the last 22 bytes of a bundle without a comment.
constexpr size_t kEndRecord = 22;
// Offsets from the start of the end record; the two entry counts are two bytes wide, the
// directory's size and offset four.
constexpr size_t kEntriesOnDisk = 8, kEntries = 10, kDirectoryBytes = 12, kDirectoryOffset = 16;
// The uncompressed size stands at 24 in a directory record but at 22 in the header before the
// asset's data.
constexpr size_t kDeclaredSizeInDirectory = 24, kDeclaredSizeInHeader = 22;
constexpr std::uint32_t kMebibyte = 1 << 20;

// Writes the lowest byte first, as ZIP does: 60000 in two bytes becomes 0x60, 0xEA. The field must
// lie inside the string.
void setField(std::string& bytes, size_t at, std::uint32_t value, size_t length = 4) {
    for (size_t i = 0; i < length; ++i) bytes[at + i] = char(value >> (8 * i));
}

size_t endOf(const std::string& bundle) { return bundle.size() - kEndRecord; }

/// Every record of an entry in the directory, where the directory lies about the size that it inflates to.
void declareSizes(std::string& bundle, std::uint32_t size) {
    // Finds the records by their signature, so no name or content may hold those four bytes.
    for (size_t at = bundle.find("PK\x01\x02"); at != std::string::npos; at = bundle.find("PK\x01\x02", at + 1))
        setField(bundle, at + kDeclaredSizeInDirectory, size);
}

std::string manyEntries(int count) {
    Bundle::Files files;
    for (int i = 0; i < count; ++i) files[std::to_string(i)] = "";
    return Bundle::archive(files);
}

/// The bytes of a small sound bundle, changed as `spoil` does.
std::string spoilt(const std::function<void(std::string&)>& spoil) {
    std::string bundle = Bundle::archive({{"a.xml", "<a/>"}, {"b.xml", "<b/>"}});
    spoil(bundle);
    return bundle;
}

class Bundles : public testing::Test {
protected:
    // Leaves the bytes in file_, where a test can open them again; the result is empty when the
    // bundle opens.
    std::string refusalOf(const std::string& bytes) const {
        writeFile(file_, bytes);
        return fatalMessageOf([&] { const Bundle opened(file_); });
    }

    const TemporaryFolder folder_;
    const std::filesystem::path file_ = folder_.path() / "hostile.bundle";
};

TEST_F(Bundles, RefuseFromTheirDirectoryWhatGoesOverACap) {
    const struct {
        const char* what;
        std::string bytes;
        const char* complaint;
    } cases[] = {
        {"more entries than the cap", manyEntries(kMostBundleEntries + 1),
         "lists 4097 entries, more than the 4096 that a bundle may hold"},
        {"an end record that lists more than it holds", spoilt([](std::string& bundle) {
             for (const size_t field : {kEntriesOnDisk, kEntries}) setField(bundle, endOf(bundle) + field, 60'000, 2);
         }),
         "lists 60000 entries"},
        {"an end record before the last, which libzip reads too", spoilt([](std::string& bundle) {
             // The false record goes in before the true one, which stays last and unchanged.
             std::string first = bundle.substr(endOf(bundle));
             for (const size_t field : {kEntriesOnDisk, kEntries}) setField(first, field, 60'000, 2);
             bundle.insert(endOf(bundle), first);
         }),
         "lists 60000 entries"},
        {"a ZIP64 directory", spoilt([](std::string& bundle) {
             // The signature and 16 zero bytes make up the 20 bytes of a ZIP64 locator, which
             // belongs right before the end record.
             bundle.insert(endOf(bundle), std::string("PK\x06\x07", 4) + std::string(16, '\0'));
         }),
         "ZIP64"},
        {"a directory larger than its entries could need",
         [] {
             std::string bundle = Bundle::archive({{"large.png", std::string(size_t{5} * kMebibyte, 'x')}});
             // With offset 0 and a size that reaches to the end record, the directory seems to
             // take in the large asset too.
             setField(bundle, endOf(bundle) + kDirectoryOffset, 0);
             setField(bundle, endOf(bundle) + kDirectoryBytes, std::uint32_t(endOf(bundle)));
             return bundle;
         }(),
         "more than the 4194304 that 4096 entries could need"},
        {"an entry over the cap", spoilt([](std::string& bundle) { declareSizes(bundle, 16 * kMebibyte + 1); }),
         "the asset \"a.xml\" inflates to 16777217 bytes, more than the 16 MiB that an asset may"},
        {"entries over the cap in all",
         [] {
             std::string bundle = manyEntries(5);
             // Five times 13 MiB is 65 MiB, one over the total, while each entry stays under its
             // own cap of 16 MiB.
             declareSizes(bundle, 13 * kMebibyte);
             return bundle;
         }(),
         "inflates to more than the 64 MiB that a bundle may in all"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(refusalOf(c.bytes), AllOf(StartsWith(file_.string() + ": "), HasSubstr(c.complaint))) << c.what;
    }
}

TEST_F(Bundles, ReadNoMoreThanTheDirectoryGivesAnAsset) {
    const std::string text(kMebibyte, 'x');
    std::string bytes = Bundle::archive({{"a.xml", text}});
    ASSERT_EQ(refusalOf(bytes), "");
    EXPECT_EQ(Bundle(file_).read("a.xml"), text);

    // One size is too small and one a byte too large for the text. Both are under the cap, so the
    // bundle opens and it is read that refuses them.
    for (const std::uint32_t declared : {1000u, kMebibyte + 1}) {
        declareSizes(bytes, declared);
        setField(bytes, kDeclaredSizeInHeader, declared);
        writeFile(file_, bytes);
        const Bundle bundle(file_);
        EXPECT_EQ(fatalMessageOf([&] { bundle.read("a.xml"); }), file_.string() + ": the asset \"a.xml\" is damaged")
            << declared;
    }
}

}  // namespace
}  // namespace engine
