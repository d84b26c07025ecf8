#include "content-check/rules/Rules.h"

#include "platform/base/Log.h"

namespace Sorvanta::ContentCheck {

std::vector<std::string> FindProblems()
{
    Report report;
    // Some assets, such as sounds, log what is wrong with them and then load all the same.
    Log::Sink previous = Log::Redirect([&](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info)
            report.Add(std::string(line));
    });
    if (CheckTables(report)) {
        for (auto check : {CheckAssetKeys, CheckPictures, CheckCameraWorks, CheckStories, CheckLayouts, CheckTexts})
            check(report);
    }
    Log::Redirect(std::move(previous));
    return report.Problems();
}

} // namespace Sorvanta::ContentCheck
