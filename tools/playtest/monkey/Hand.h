#pragma once

#include "platform/system/Random.h"
#include "playtest/monkey/AuditedGame.h"

namespace Playtest {

/// Touches the game at random. It prefers the controls that it has touched least, which draws it into every corner.
class Hand {
public:
    Hand(AuditedGame& game, Platform::RandomSource& random) : game(game), random(random) {}

    /// One gesture and the pause after it.
    void Fidget();
    /// Taps the widget, if it is in reach.
    bool TryTap(std::string_view path);

private:
    struct Target {
        std::string name;
        Platform::Vector2 point;
        Platform::Ref<Platform::GameObject> object;
    };

    std::optional<Target> PickControl();
    Target PickSpot();
    std::vector<Target> Candidates();

    void Touch(const Target& target);
    void Stroke(Platform::Vector2 from, Platform::Vector2 by, int frames);
    void TapBoth(const Target& first, const Target& second);
    void TypeInto(const Target& field);

    AuditedGame& game;
    Platform::RandomSource& random;
    /// How often each control's turn has come, by its path.
    std::map<std::string, int> turnCounts;
    /// The code and password of the last backup, by the name of the field that takes each.
    std::map<std::string, std::string> secrets;
};

} // namespace Playtest
