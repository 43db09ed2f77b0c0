// Logging in to social networks, and sharing.
#pragma once

#include "native/android_bridge.h"
#include "native/answers.h"
#include "native/extend/mono_singleton.h"

namespace Zr {

/// It holds an access token: never log it.
class SocialUserInfo : public AnswerFields {
public:
    using AnswerFields::AnswerFields;

    std::string GetOpenId() const { return GetValue("openid"); }
    std::string GetAccessToken() const { return GetValue("accesstoken"); }
    std::string GetNickName() const { return GetValue("nickname"); }
    std::string GetHeadImgUrl() const { return GetValue("headimgUrl"); }
};

struct SocialBase : Extend::PlatformInterface {
    virtual void Login(int) {}
    virtual void GetUserInfo(int) {}
    virtual void Share(const Attributes&) {}
};

struct SocialAndroid : SocialBase {
    void Login(int type) override { callSdk("login", type); }
    void GetUserInfo(int type) override { callSdk("getUserInfo", type); }
    void Share(const Attributes& attributes) override { callSdk("share", DicToMap(attributes)); }
};

struct SocialPc : SocialBase {
    /// Answers at once with a test account.
    void GetUserInfo(int type) override;
};

/// A request made before the last of its kind was answered takes that one's place.
class SocialManager : public Extend::MonoSingleton<SocialManager, SocialBase, SocialAndroid> {
public:
    static constexpr const char* kTag = "Social";

    void Share(const Attributes& attributes) { mInterface->Share(attributes); }
    void Login(int type, engine::Callback<bool> done);
    void GetUserInfo(int type, engine::Callback<bool, const SocialUserInfo&> done);

    bool receive(Text method, Text text) override;
    void LoginCallBack(Text param) { std::exchange(loginCallFun, {})(param == "true"); }
    /// "{key=value, key=value}#true".
    void GetUserInfoCallBack(Text param);

private:
    engine::Callback<bool> loginCallFun;
    engine::Callback<bool, const SocialUserInfo&> getUserInfoCallFun;
};

}  // namespace Zr
