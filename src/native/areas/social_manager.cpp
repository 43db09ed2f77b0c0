/*
 * Carries login and user-info requests to the platform interface and returns the answers. A
 * request stores its callback before it calls the interface. An SDK answer enters through receive,
 * which picks the handler by name, and the handler passes the result to the stored callback.
 */
#include "native/areas/social_manager.h"

#include "engine/core/strings.h"

namespace Zr {
using namespace engine;

void SocialPc::GetUserInfo(int /*type*/) {
    SocialManager::Instance()->GetUserInfoCallBack("{openid = test-id, nickname = Tester, accesstoken = test}#true");
}

void SocialManager::Login(int type, Callback<bool> done) {
    loginCallFun = std::move(done);
    mInterface->Login(type);
}

void SocialManager::GetUserInfo(int type, Callback<bool, const SocialUserInfo&> done) {
    // Stored before the request goes out, because SocialPc answers inside the call and would
    // otherwise find no callback.
    getUserInfoCallFun = std::move(done);
    mInterface->GetUserInfo(type);
}

bool SocialManager::receive(Text method, Text text) {
    return route(method, text,
                 {{"LoginCallBack", &SocialManager::LoginCallBack},
                  {"GetUserInfoCallBack", &SocialManager::GetUserInfoCallBack}});
}

void SocialManager::GetUserInfoCallBack(Text param) {
    if (!getUserInfoCallFun) return;
    const auto parts = split(param, '#');
    const std::string_view braced = trim(parts[0]);
    if (parts.size() < 2 || !braced.starts_with('{') || !braced.ends_with('}'))
        return logMalformedAnswer("GetUserInfoCallBack");

    JavaMap fields;
    for (const std::string& piece : split(braced.substr(1, braced.size() - 2), ',')) {
        const auto sides = split(piece, '=');
        if (sides.size() >= 2) fields.emplace_back(trim(sides[0]), trim(sides[1]));
    }
    // The member is emptied before the callback runs, so a new request made inside the callback is
    // not wiped out. "{openid = a}#true" arrives as openid "a" and true.
    std::exchange(getUserInfoCallFun, {})(parts[1] == "true", SocialUserInfo(std::move(fields)));
}

}  // namespace Zr
