/*
 * Gathers the sources into named files in memory, grouped by bundle, and writes the bundles at the
 * end. The pack methods store text in `bundles_` directly, but for pictures and sounds they only
 * queue a job that fills the entry later. The converter holds pointers to those entries, so they
 * must stay in place until `converter_.run()` returns, and only then can `write` archive them.
 */
#include "pack/packer.h"

#include "engine/core/strings.h"
#include "engine/io/bundle.h"
#include "engine/io/files.h"
#include "framework/update/logo.h"
#include "pack/converter.h"
#include "pack/pictures/sheets.h"
#include "pack/pieces.h"
#include "pack/sounds/recipe.h"
#include "pack/sources.h"

namespace pack {
namespace fs = std::filesystem;
using engine::Element;
using Files = engine::Bundle::Files;
namespace {

/// Every XML file under a folder, with its pieces expanded, by its path from there.
std::map<fs::path, Element> readExpanded(const fs::path& folder) {
    std::map<fs::path, Element> roots;
    Pieces pieces;
    for (const fs::path& file : filesIn(folder, ".xml")) {
        Element root = readXml(file);
        pieces.collect(root);
        if (root.tag != "pieces") roots[file.lexically_relative(folder)] = std::move(root);
    }
    // Expansion waits until every file has been collected, so a file can use a piece from one that
    // is read after it.
    for (auto& [file, root] : roots) root = pieces.expand(root);
    return roots;
}

/// What an element says, without where it says it: moving a recipe down a line does not change its sound.
std::string meaningOf(const Element& element) {
    // Attributes are taken in the order in which they are held, so swapping two of them changes
    // the cache key and renders the sound again.
    std::string meaning = "<" + element.tag;
    for (const auto& attribute : element.attributes) meaning += " " + attribute.name + "=" + attribute.value;
    for (const Element& child : element.children) meaning += meaningOf(child);
    return meaning + ">";
}

class Packer {
public:
    explicit Packer(const Folders& folders) : folders_(folders), converter_(folders.cache) {}

    void run() {
        packSounds();  // First, because the music takes longest.
        packTables();
        packLevels();
        packInterface();
        packScenes();
        converter_.run();
        write();
    }

private:
    /// An update can replace the bundles in the platform's folder, and no others.
    Files& bundle(const std::string& name, const fs::path& folder = kPlatformFolder) {
        // Made on first use. The file name is in lower case: "Shop_res" becomes shop_res.bundle.
        // An empty folder puts it straight into the output folder.
        return bundles_[folders_.output / folder / (engine::toLower(name) + ".bundle")];
    }

    std::vector<Drawing> drawingsOf(const fs::path& name) const {
        return readSheets(folders_.content / "art" / name, folders_.content / "art/defs");
    }

    static std::string& place(Files& files, const std::string& name, const Element& source) {
        // Names often come from file stems, so sources in different subfolders can clash; the
        // later one gets the blame.
        if (files.contains(name)) source.fail("there is already a \"" + name + "\"");
        return files[name];
    }

    void packTables() {
        for (const fs::path& file : filesIn(folders_.content / "tables", ".csv")) {
            bundle("csv")[file.filename()] = readSource(file);
        }
    }

    void packLevels() {
        for (const auto& [file, level] : readExpanded(folders_.content / "levels")) {
            place(bundle("level"), file.stem().string() + ".asset", level) = level.serialise();
        }
    }

    void packSounds() {
        for (const auto& [file, recipe] : readExpanded(folders_.content / "sounds")) {
            // The recipe is copied into the job, because the job runs after this loop's map is
            // gone. The version is part of the key, so changing it makes the cached sounds unused.
            converter_.add(place(bundle("sounds"), file.stem().string() + ".mp3", recipe),
                           VERSION_OF_sounds + meaningOf(recipe), [recipe = recipe] { return renderMp3(recipe); });
        }
    }

    void packInterface() {
        std::map<std::string, Element> packages;
        for (const auto& [file, root] : readExpanded(folders_.content / "ui")) {
            const std::string name = *file.begin();
            // The first file of a package creates its element, and later ones only append their
            // children: "shop/bag.xml" and "shop/main.xml" become one "shop" package, in that
            // order.
            Element& package =
                packages.try_emplace(name, Element{"package", {{"name", name}}, {}, root.source}).first->second;
            package.children.insert(package.children.end(), root.children.begin(), root.children.end());
        }
        for (const auto& [name, package] : packages) {
            const fs::path folder = name == logo::kPackage ? "" : kPlatformFolder;
            bundle(name + "_des", folder)["package.xml"] = package.serialise();
            Files& pictures = bundle(name + "_res", folder);
            for (const Drawing& drawing : drawingsOf(name)) addPicture(pictures, drawing);
        }
    }

    void packScenes() {
        Files& builtIn = bundle("builtin", "");
        for (const Drawing& drawing : drawingsOf("builtin")) addPicture(builtIn, drawing);
        // Has to be set before the first addTemplate, which searches it for the pictures that a
        // template names.
        scenePictures_ = drawingsOf("scene");

        for (const auto& [file, root] : readExpanded(folders_.content / "scenes")) {
            if (!file.has_parent_path()) {
                addTemplate(builtIn, file.stem().string() + ".scene", root);
                continue;
            }
            for (const Element& node : root.children) {
                const std::string name = node.text("name");
                if (*file.begin() == "builtin") {
                    // A node "Ball" in builtin/ui/a.xml becomes ui/Ball.prefab. For a file
                    // directly in builtin the relative folder is ".", which lexically_normal
                    // removes.
                    const fs::path folder = file.parent_path().lexically_relative("builtin");
                    addTemplate(builtIn, (folder / (name + ".prefab")).lexically_normal(), node);
                } else {
                    addTemplate(bundle(name), name + ".prefab", node);
                }
            }
        }
    }

    void addTemplate(Files& files, const std::string& name, const Element& root) {
        place(files, name, root) = root.serialise();
        addPicturesNamedIn(files, root);
    }

    void addPicturesNamedIn(Files& files, const Element& element) {
        const std::string name = element.text("picture", "");
        // In the builtin bundle the pictures of art/builtin are in place already, so a PNG from
        // there wins over one of the same name in art/scene.
        if (!name.empty() && !files.contains(name + ".png")) {
            const auto drawing = std::ranges::find(scenePictures_, name, &Drawing::name);
            if (drawing == scenePictures_.end()) element.fail("there is no picture \"" + name + "\" in art/scene");
            addPicture(files, *drawing);
        }
        for (const Element& child : element.children) addPicturesNamedIn(files, child);
    }

    void addPicture(Files& files, const Drawing& drawing) {
        files[drawing.name + ".picture"] = drawing.measures.serialise();
        // Bundles that hold the same picture each get an entry, but equal SVG text makes one job
        // of them. That text still carries data-format, which keeps PNG and JPEG results apart in
        // the cache.
        converter_.add(files[drawing.file()], VERSION_OF_pictures + drawing.svg, [drawing] { return render(drawing); });
    }

    void write() const {
        for (const auto& [file, files] : bundles_) {
            const std::string bytes = engine::Bundle::archive(files);
            // A bundle with the same bytes is left untouched. A missing file reads as an empty
            // optional, which differs from any bytes, so it is written.
            if (engine::readFile(file) != bytes) engine::writeFile(file, bytes);
        }
        // Deletes every bundle file that this run did not make, so the output folder must not hold
        // bundles from elsewhere.
        for (const fs::path& file : filesIn(folders_.output, ".bundle")) {
            if (!bundles_.contains(file)) fs::remove(file);
        }
    }

    Folders folders_;
    Converter converter_;
    std::map<fs::path, Files> bundles_;
    std::vector<Drawing> scenePictures_;
};

}  // namespace

void packContent(const Folders& folders) { Packer(folders).run(); }

}  // namespace pack
