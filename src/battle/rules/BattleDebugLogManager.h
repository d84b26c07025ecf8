#pragma once

#include "core/base/SingletonClass.h"

#include <string>
#include <string_view>
#include <vector>

namespace Sorvanta {

/// Where the battle's debug texts go. It keeps and writes nothing; a developer who needs them fills these in.
class BattleDebugLogManager : public SingletonClass<BattleDebugLogManager> {
public:
    static constexpr std::string_view logFolder = "Local/";
    static constexpr std::string_view logicLogFileName = "LogicLog.txt";
    static constexpr std::string_view scriptLogFileName = "ScriptLog.txt";
    static constexpr std::string_view scriptShortLogFileName = "ScriptShortLog.txt";

    void AddScriptLog(std::string_view /*log*/, bool /*isShortLog*/) {}
    void WriteScriptLog() {}
    void AddLogicLog(std::string_view /*log*/) {}
    void WriteLogicLog() {}

private:
    std::vector<std::string> scriptLogList;
    std::vector<std::string> scriptShortLogList;
    std::vector<std::string> logicLogList;
};

} // namespace Sorvanta
