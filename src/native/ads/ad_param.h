// The SDK's answer to a rewarded video.
#pragma once

#include <optional>

#include "engine/core/strings.h"
#include "native/answers.h"

namespace Zr {

enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };

class ADParam : public AnswerFields {
public:
    using AnswerFields::AnswerFields;

    /// From "positionName#result#ecpm#sid#agentName#openType", of which any tail may be missing. Nothing when the
    /// result is neither empty nor a boolean.
    static std::optional<ADParam> parse(std::string_view answer);

    std::string GetPositionName() const { return GetValue("positionName"); }
    ADResult GetResult() const { return resultWord() == "true" ? ADResult::Success : ADResult::Failed; }
    int GetEcpm() const { return engine::parseInt(GetValue("ecpm")).value_or(0); }
    std::string GetSid() const { return GetValue("sid"); }
    std::string GetAgentName() const { return GetValue("agentName"); }
    std::string GetOpenType() const { return GetValue("openType"); }

private:
    std::string resultWord() const { return engine::toLower(engine::trim(GetValue("result"))); }
};

}  // namespace Zr
