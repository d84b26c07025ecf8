#include "driver/LayoutCheck.h"

#include "driver/layout/Rules.h"

#include <algorithm>

namespace Harness::LayoutCheck {

namespace {

bool looksForEveryKind = false;

} // namespace

std::vector<Finding> Inspect()
{
    const Survey survey;
    Report report;
    for (const KindOfFinding& kind : kinds) {
        if (looksForEveryKind || !kind.isPending)
            kind.rule(survey, report);
    }
    return std::move(report.findings);
}

void LookForEveryKind(bool every)
{
    looksForEveryKind = every;
}

std::string Describe(const Finding& finding)
{
    return fmt::format("{} {}: {}", Platform::NameOf(finding.fault), finding.path, finding.measure);
}

std::vector<std::string> Summarize(const std::vector<Finding>& findings)
{
    std::vector<std::string> lines;
    for (auto first = findings.begin(); first != findings.end(); ++first) {
        const auto isAlike = [&](const Finding& other) {
            return other.fault == first->fault && other.path == first->path;
        };
        if (std::any_of(findings.begin(), first, isAlike))
            continue;
        const auto count = std::count_if(first, findings.end(), isAlike);
        lines.push_back(count == 1 ? Describe(*first)
                                   : fmt::format("{} (and {} more alike)", Describe(*first), count - 1));
    }
    return lines;
}

} // namespace Harness::LayoutCheck
