/*
 * Turns the XML text of the push configuration into the two named lists of items, giving every
 * item the same pair of report addresses from extraparam.
 */
#include "native/areas/push_data.h"

#include <pugixml.hpp>

#include "native/answers.h"

namespace Zr {

PushLists DealPushData(std::string_view config) {
    if (config.empty()) return {};
    pugi::xml_document document;
    const bool parsed = document.load_buffer(config.data(), config.size(), pugi::parse_default, pugi::encoding_utf8);
    const pugi::xml_node root = document.child("root");
    // A failed parse can still leave a partial tree with a root in it, so both conditions are
    // checked.
    if (!parsed || !root) {
        logMalformedAnswer("nativeGetConfigString");
        return {};
    }

    const pugi::xml_node reports = root.child("extraparam");
    PushLists lists;
    for (const char* name : {kIconList, kVideoList}) {
        // The subscript creates the entry, so both names are in the result even when an element is
        // missing.
        std::vector<XYXItem>& items = lists[name];
        for (const pugi::xml_node item : root.child(name)) {
            if (item.type() != pugi::node_element) continue;
            const auto value = [&](const char* attribute) { return item.attribute(attribute).value(); };
            items.push_back({value("icon"), value("image"), value("linkUrl"), value("open"), value("param"),
                             reports.child_value("adShow"), reports.child_value("adClick")});
        }
    }
    return lists;
}

}  // namespace Zr
