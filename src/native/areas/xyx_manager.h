// Cross-promotion: the lists of promoted items, whose turn it is to be shown, and what a click on one does.
#pragma once

#include "native/android_bridge.h"
#include "native/areas/push_data.h"
#include "native/extend/mono_singleton.h"

namespace Zr {

struct XyxBase : Extend::PlatformInterface {
    virtual void OpenMiniProgram(Text, Text) {}
    virtual void DownloadApp(Text) {}
    virtual std::string NativeGetConfigString() { return ""; }
    virtual void Exposure(Text, Text) {}
    virtual PushLists LoadRemoteData() { return {}; }
};

struct XyxAndroid : XyxBase {
    void OpenMiniProgram(Text userName, Text path) override { callSdk("openMiniProgram", userName, path); }
    void DownloadApp(Text url) override { callSdk("downloadApp", url); }
    std::string NativeGetConfigString() override { return callSdk<std::string>("nativeGetConfigString"); }
    void Exposure(Text reportUrl, Text icon) override { callSdk("exposure", reportUrl, icon); }
    PushLists LoadRemoteData() override;
};

struct XyxPc : XyxBase {
    /// From the built-in text "test", if there is one.
    PushLists LoadRemoteData() override;
};

class XyxManager : public Extend::MonoSingleton<XyxManager, XyxBase, XyxAndroid> {
public:
    static constexpr const char* kTag = "Xyx";

    void OpenMiniProgram(Text userName, Text path) { mInterface->OpenMiniProgram(userName, path); }
    void DownloadApp(Text url) { mInterface->DownloadApp(url); }
    /// Reports that an item was shown or clicked.
    void Exposure(Text reportUrl, Text icon);
    void handleClick(const XYXItem& item);

    /// Also starts every list's rotation afresh.
    void LoadRemoteData();
    bool IsHavePushItemByKey(Text key) const;
    bool IsHaveIconPushItem() const { return IsHavePushItemByKey(kIconList); }
    bool IsHaveHotPushItem() const { return IsHavePushItemByKey(kVideoList); }
    /// Throws when there is no such item.
    const XYXItem& GetPushData(int index, Text key) const { return pushDistributeDt.at(key).xyxItems.at(index); }
    /// The pictures and videos of every item of every list.
    std::vector<std::string> AllIcons() const;

    /// Takes an item that is not being shown: in order the first time round, then by chance. -1 when none is free.
    int GetEnablePushIndex(Text key);
    /// Gives back an item that was taken.
    void PushToEnablePushData(int index, Text key);

private:
    /// One list, and how far its rotation has come.
    struct PushDistribute {
        std::vector<XYXItem> xyxItems;
        std::vector<int> enablePushList;
        std::vector<int> unEnablePushList;
        /// Picks in order that are left.
        int enCount = 0;
    };

    void init() override { LoadRemoteData(); }

    std::map<std::string, PushDistribute> pushDistributeDt;
};

}  // namespace Zr
