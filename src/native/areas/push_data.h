// The SDK's push configuration: what there is to promote.
//
//     <root>
//       <extraparam><adShow>report URL</adShow><adClick>report URL</adClick></extraparam>
//       <adlist><item icon="..." image="..." linkUrl="..." open="url" param=""/></adlist>
//       <videolist>...</videolist>
//     </root>
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Zr {

struct XYXItem {
    /// The address of a picture or a video.
    std::string icon;
    std::string image;
    std::string linkUrl;
    /// What a click does with the link: image, url, miniProgram, market, download or marketplus.
    std::string open;
    std::string param;
    std::string adShowUrl;
    std::string adClickUrl;
};

inline constexpr const char* kIconList = "adlist";
inline constexpr const char* kVideoList = "videolist";
using PushLists = std::map<std::string, std::vector<XYXItem>>;

/// A text that is not such a document gives no lists; whatever else is missing is empty.
PushLists DealPushData(std::string_view config);

}  // namespace Zr
